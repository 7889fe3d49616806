/*
 * Loads inscriptions and groups of conflicting skill types from one XML file and decides whether
 * an inscription clashes with a card's own skills. LoadXml must run first, and the conflict test
 * also needs the card and skill tables, because it goes from card id to skills to their
 * prototypes. The map owns the inscriptions, and Release empties it together with the conflict
 * sections.
 */
#include "cardbattle/data/InscriptionBaseInfo.h"

#include <algorithm>

#include <tinyxml.h>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"

namespace cardbattle {

std::map<int, std::unique_ptr<InscriptionBaseInfo>> InscriptionBaseInfo::m_mapInscriptionBaseInfo;
std::vector<InscriptionConflictTypeSection> InscriptionBaseInfo::m_vecConflictSkillType;
bool InscriptionBaseInfo::s_bLoaded = false;

int InscriptionBaseInfo::LoadXml(const std::string& path) {
  Release();
  s_bLoaded = true;
  TiXmlDocument doc;
  if (!XmlDataFile::Open(path, doc)) return 0;
  const TiXmlElement* root = doc.FirstChildElement("InscriptionRoot");
  // A file that opens but lacks this root still counts as loaded, with both containers empty; only
  // a failed open gives 0.
  if (root == nullptr) return 1;
  if (const TiXmlElement* list = root->FirstChildElement("InscriptionList")) {
    for (const TiXmlElement* element = list->FirstChildElement("Inscription"); element;
         element = element->NextSiblingElement("Inscription")) {
      int id = XmlDataFile::Int(element, "id");
      if (id < 0) {
        GameCommon::GameLog("load xml: inscription id: %d error", id);
        continue;
      }
      if (m_mapInscriptionBaseInfo.count(id) != 0) continue;
      auto info = std::make_unique<InscriptionBaseInfo>();
      info->m_id = id;
      info->m_rare = XmlDataFile::Int(element, "rare");
      info->m_section = XmlDataFile::Int(element, "section");
      m_mapInscriptionBaseInfo[id] = std::move(info);
    }
  }
  if (const TiXmlElement* conflicts = root->FirstChildElement("ConflictSkills")) {
    for (const TiXmlElement* array = conflicts->FirstChildElement("ConflictArray"); array;
         array = array->NextSiblingElement("ConflictArray")) {
      InscriptionConflictTypeSection section;
      for (const TiXmlElement* skill = array->FirstChildElement("Skill"); skill;
           skill = skill->NextSiblingElement("Skill")) {
        section.m_types.push_back(XmlDataFile::Int(skill, "id"));
      }
      m_vecConflictSkillType.push_back(section);
    }
  }
  return 1;
}

void InscriptionBaseInfo::Release() {
  if (!s_bLoaded) return;
  m_mapInscriptionBaseInfo.clear();
  m_vecConflictSkillType.clear();
}

const InscriptionBaseInfo* InscriptionBaseInfo::GetInscriptionBaseInfo(int id) {
  auto found = m_mapInscriptionBaseInfo.find(id);
  if (found == m_mapInscriptionBaseInfo.end()) {
    GameCommon::GameLog("InscriptionBaseInfo ID:\"%d\" not exist", id);
    return nullptr;
  }
  return found->second.get();
}

const char* InscriptionBaseInfo::GetComfirmNameColor(int id) {
  static const char* const kColors[] = {"222247255", "224201207", "181219192", "192220244", "232221255", "255235191"};
  const InscriptionBaseInfo* info = GetInscriptionBaseInfo(id);
  // Slot 0 is the fallback for an unknown id or a rarity outside 1..5; rarity 3 takes kColors[3],
  // "192220244".
  if (info == nullptr || info->m_rare < 1 || info->m_rare > 5) return kColors[0];
  return kColors[info->m_rare];
}

void InscriptionBaseInfo::AddConflictType(int prototype, std::vector<int>& out) {
  for (const InscriptionConflictTypeSection& section : m_vecConflictSkillType) section.AddConflictType(prototype, out);
}

bool InscriptionBaseInfo::GetConflict(int cardId, int inscriptionId) {
  // Id 0 never conflicts, and leaving here avoids the lookups and their log lines.
  if (inscriptionId == 0) return false;
  const CardBaseInfo* card = CardBaseInfo::GetCardBaseInfo(cardId);
  if (card == nullptr) return false;
  std::vector<int> taken;
  // Rarity doubles as the skill stage; rarity 0 is no stage, so GetSkills falls back to stage 1's
  // list.
  for (int skillId : card->GetSkills(card->GetRare())) {
    const CardSkill* skill = CardSkill::GetCardSkill(skillId);
    if (skill == nullptr) continue;
    // Added directly, so an inscription with the same prototype conflicts even when no section
    // lists it.
    taken.push_back(skill->m_prototype);
    AddConflictType(skill->m_prototype, taken);
  }
  // The inscription id is looked up as a skill id, so one without a skill of that id never
  // conflicts.
  const CardSkill* own = CardSkill::GetCardSkill(inscriptionId);
  return own != nullptr && std::find(taken.begin(), taken.end(), own->m_prototype) != taken.end();
}

std::vector<int> InscriptionBaseInfo::GetInscriptionIds() {
  std::vector<int> ids;
  // std::map iterates by key, so the ids come out ascending and without repeats.
  for (const auto& entry : m_mapInscriptionBaseInfo) ids.push_back(entry.first);
  return ids;
}

}  // namespace cardbattle
