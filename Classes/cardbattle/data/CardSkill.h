#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cardbattle/data/CardSkillCondition.h"

class TiXmlElement;

namespace cardbattle {

class PrototypeSkill;

// Read-only definition of a card skill, from "CardSkill.xml"; looked up by id.
class CardSkill {
 public:
  static constexpr int kMaxId = 99999;

  CardSkill() = default;
  explicit CardSkill(const TiXmlElement* element);

  static bool LoadXml(const std::string& path);
  static void Release();
  // The definition, or null (logged) when there is none.
  static const CardSkill* GetCardSkill(int id);
  // A new battle skill of the definition's class, or null without definition or for an unknown prototype.
  static PrototypeSkill* CreateSkill(int id);

  // Replaces the conditions by those of a text such as "a1203,d3" (letter = type from 'a', then the value).
  void initCondition(const char* text);

  int m_id = 0;
  int m_prototype = 0;
  std::string m_name;
  std::string m_description;
  std::vector<int> m_params;
  std::vector<CardSkillCondition> m_conditions;
  bool m_summon = false;
  int m_effect = -1;
  int m_effectActive = -1;

 private:
  static std::map<int, std::unique_ptr<CardSkill>> m_CardSkills;
  static bool s_bLoaded;
};

}  // namespace cardbattle
