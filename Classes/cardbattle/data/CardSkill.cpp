/*
 * Parses skill definitions into a map keyed by id and builds battle skills from them. The
 * condition text of a skill is split into letter and number pairs, which CardSkillCondition
 * accepts or rejects. LoadXml must come before GetCardSkill and CreateSkill. The map owns the
 * definitions and a created skill points back at its own, so Release or a reload must not happen
 * while such skills are in use.
 */
#include "cardbattle/data/CardSkill.h"

#include <climits>

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "cardbattle/skill/PrototypeSkill.h"
#include "cardbattle/skill/SkillFactory.h"
#include "common/GameCommon.h"

namespace cardbattle {

std::map<int, std::unique_ptr<CardSkill>> CardSkill::m_CardSkills;
bool CardSkill::s_bLoaded = false;

namespace {

// Decimal number at `text` up to the next comma, saturating; the position moves past the comma.
int ReadConditionNumber(const char*& text) {
  bool negative = false;
  if (*text == '-' || *text == '+') negative = *text++ == '-';
  long long value = 0;
  bool digits = true;
  // Runs to the comma even after a stray character, so "12x3" reads as 12 and the next condition
  // starts in the right place.
  for (; *text && *text != ','; ++text) {
    if (digits && *text >= '0' && *text <= '9') {
      // Stops growing at INT_MAX, which keeps a long digit string from overflowing value; the
      // clamp below covers the last step.
      if (value < INT_MAX) value = value * 10 + (*text - '0');
    } else {
      digits = false;
    }
  }
  if (*text == ',') ++text;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

CardSkill::CardSkill(const TiXmlElement* element) {
  if (!XmlDataFile::QueryInt(element, "ID", m_id)) GameCommon::GameLog("read skill ID fail");
  const char* name = XmlDataFile::Text(element, "Name");
  if (name == nullptr) {
    GameCommon::GameLog("read skill Name fail");
  } else {
    m_name = name;
  }
  if (!XmlDataFile::QueryInt(element, "Prototype", m_prototype)) GameCommon::GameLog("read skill Prototype fail");
  for (const TiXmlElement* child = element ? element->FirstChildElement() : nullptr; child;
       child = child->NextSiblingElement()) {
    int value = 0;
    if (XmlDataFile::QueryInt(child, "Value", value)) {
      m_params.push_back(value);
    } else {
      // A parameter that can't be read is left out, so those after it move down one index.
      GameCommon::GameLog("read card skill param fail");
    }
  }
  const char* description = XmlDataFile::Text(element, "Description");
  if (description == nullptr) {
    GameCommon::GameLog("read skill Description fail");
  } else {
    m_description = description;
  }
  m_summon = XmlDataFile::Int(element, "Summon", 0) > 0;
  XmlDataFile::QueryInt(element, "Effect", m_effect);
  XmlDataFile::QueryInt(element, "EffectA", m_effectActive);
  initCondition(XmlDataFile::Text(element, "Condition"));
}

void CardSkill::initCondition(const char* text) {
  m_conditions.clear();
  if (text == nullptr) return;
  while (*text) {
    // Taking the letter first moves text on in every pass, so the loop ends. For "a1203,d3" the
    // passes give type 0 with 1203 and type 3 with 3.
    int type = *text++ - 'a';
    int value = ReadConditionNumber(text);
    CardSkillCondition condition;
    if (condition.SetCondition(type, value)) m_conditions.push_back(condition);
  }
}

bool CardSkill::LoadXml(const std::string& path) {
  Release();
  s_bLoaded = true;
  return XmlDataFile::ForEachRootChild(path, "Skill", [](const TiXmlElement* element) {
    auto skill = std::make_unique<CardSkill>(element);
    int id = skill->m_id;
    // As unsigned, a negative id becomes a huge number, so one comparison keeps ids to 0..99998.
    if (static_cast<unsigned>(id) >= static_cast<unsigned>(kMaxId)) {
      GameCommon::GameLog("load xml: skill id: %d error", id);
    } else {
      // emplace keeps an entry already there, so the first of two equal ids wins without a log
      // line.
      m_CardSkills.emplace(id, std::move(skill));
    }
  });
}

void CardSkill::Release() {
  if (!s_bLoaded) return;
  m_CardSkills.clear();
}

const CardSkill* CardSkill::GetCardSkill(int id) {
  auto found = m_CardSkills.find(id);
  if (found == m_CardSkills.end()) {
    GameCommon::GameLog("CardSkill ID:\"%d\" not exist", id);
    return nullptr;
  }
  return found->second.get();
}

PrototypeSkill* CardSkill::CreateSkill(int id) {
  const CardSkill* info = GetCardSkill(id);
  if (info == nullptr) return nullptr;
  PrototypeSkill* skill = SkillFactory::Create(info->m_prototype);
  if (skill == nullptr) return nullptr;
  skill->m_info = info;
  skill->m_params = info->m_params;
  skill->m_isSummon = info->m_summon;
  return skill;
}

}  // namespace cardbattle
