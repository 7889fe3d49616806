#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cardbattle/data/InscriptionConflictTypeSection.h"

namespace cardbattle {

// Read-only definition of an inscription (an extra skill a card can carry), from "Inscription.xml", with the groups
// of skill prototypes that conflict with one another. The inscription id is also its skill id.
class InscriptionBaseInfo {
 public:
  static int LoadXml(const std::string& path);
  static void Release();
  // The definition, or null (logged) when there is none.
  static const InscriptionBaseInfo* GetInscriptionBaseInfo(int id);
  // The rich-text colour of the inscription's name ("RRRGGGBBB").
  static const char* GetComfirmNameColor(int id);
  // For every conflict group in order, appends its members when `prototype` is one of them.
  static void AddConflictType(int prototype, std::vector<int>& out);
  // Whether the inscription may not be set into a card of that kind.
  static bool GetConflict(int cardId, int inscriptionId);
  // The ids of every definition, ascending.
  static std::vector<int> GetInscriptionIds();

  int m_id = 0;
  int m_rare = 0;
  int m_section = 0;

 private:
  static std::map<int, std::unique_ptr<InscriptionBaseInfo>> m_mapInscriptionBaseInfo;
  static std::vector<InscriptionConflictTypeSection> m_vecConflictSkillType;
  static bool s_bLoaded;
};

}  // namespace cardbattle
