/*
 * Holds the card definitions in a static array indexed by card ID, filled from an XML file and
 * owned by the class. LoadXml empties the array, builds one object per Card element and keeps
 * those whose ID fits a free slot. GetCardBaseInfo is the checked way in, and the power and
 * sort-key calculations use it to join a player's card record with its definition. The guide list
 * and name search walk the low IDs of the array directly.
 */
#include "cardbattle/data/CardBaseInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <tinyxml.h>

#include "cardbattle/BattleMath.h"
#include "cardbattle/data/XmlDataFile.h"
#include "cardbattle/records/CardInfo.h"
#include "common/GameCommon.h"

namespace cardbattle {

CardBaseInfo* CardBaseInfo::m_CardBaseInfos[CardBaseInfo::kSlotCount] = {};
bool CardBaseInfo::s_bLoaded = false;
std::string CardBaseInfo::s_filePath;

namespace {

const int kGuideMaxId = 500;
const int kBoostedSortBase = 2000000000;

// Length of the longest prefix of `text` that fits `capacity` bytes without splitting a UTF-8 character.
size_t Utf8Prefix(const char* text, size_t length, size_t capacity) {
  if (length <= capacity) return length;
  // text[cut] is the first byte left out. While it is a continuation byte (10xxxxxx) the cut would
  // split a character, so it moves back. With two three-byte characters and a capacity of 4, byte
  // 4 is a continuation and byte 3 a lead byte, so 3 bytes are kept.
  size_t cut = capacity;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

void ReadIntField(const TiXmlElement* element, const char* name, int& field, const char* failLine) {
  if (!XmlDataFile::QueryInt(element, name, field)) GameCommon::GameLog("%s", failLine);
}

void ReadFloatField(const TiXmlElement* element, const char* name, float& field, const char* failLine) {
  if (!XmlDataFile::QueryFloat(element, name, field)) GameCommon::GameLog("%s", failLine);
}

}  // namespace

CardBaseInfo::CardBaseInfo() = default;

// A field that cannot be read is logged and construction goes on, so a card with gaps still
// reaches the table if its ID is usable.
CardBaseInfo::CardBaseInfo(TiXmlElement* element) {
  ReadIntField(element, "ID", m_ID, "read card ID fail");
  const char* name = XmlDataFile::Text(element, "Name");
  if (name == nullptr) {
    GameCommon::GameLog("read card Name fail");
  } else {
    SetName(name);
  }
  if (const char* desc = XmlDataFile::Text(element, "desc")) m_desc = desc;
  ReadIntField(element, "Rare", m_Rare, "read card Rare fail");
  ReadFloatField(element, "AT", m_AT, "read card Attack fail");
  ReadFloatField(element, "HP", m_HP, "read card HP fail");
  ReadFloatField(element, "APL", m_APL, "read card APL fail");
  ReadFloatField(element, "HPL", m_HPL, "read card HPL fail");
  ReadIntField(element, "Pre", m_Pre, "read card Pre fail");
  ReadIntField(element, "cost", m_cost, "read card cost fail");
  ReadIntField(element, "Prefession", m_Prefession, "read card Prefession fail");
  ReadIntField(element, "growexp", m_growexp, "read card growexp fail");
  ReadIntField(element, "gold", m_gold, "read card gold fail");
  ReadIntField(element, "exp", m_exp, "read card exp fail");
  ReadIntField(element, "maxstar", m_maxstar, "read card maxstar fail");
  // From here to the type, the fields are optional: a failed read is not logged.
  XmlDataFile::QueryInt(element, "shili", m_shili);
  XmlDataFile::QueryInt(element, "picID", m_picID);
  int female = 0;
  if (XmlDataFile::QueryInt(element, "Female", female)) m_Female = female != 0;
  XmlDataFile::QueryInt(element, "type", m_type);

  for (int stage = 1; stage <= kSkillStages; ++stage) {
    char tag[16];
    snprintf(tag, sizeof tag, "Skills_%d", stage);
    const TiXmlElement* list = element ? element->FirstChildElement(tag) : nullptr;
    if (list == nullptr) continue;
    // Child elements count whatever their tag, in document order; an ID of 0 adds no skill.
    // Skills_1 fills m_Skills[0].
    for (const TiXmlElement* skill = list->FirstChildElement(); skill; skill = skill->NextSiblingElement()) {
      int id = XmlDataFile::Int(skill, "ID");
      if (id != 0) m_Skills[stage - 1].push_back(id);
    }
  }
  GameCommon::GameLog("card %d %s : %f,%f,%d", m_ID, m_Name, m_AT, m_HP, m_Pre);
}

void CardBaseInfo::SetName(const char* name) {
  size_t length = std::strlen(name);
  // Lengths are in bytes, so ten three-byte characters already reach 30. This test only logs;
  // kNameCapacity decides where the name is cut.
  if (length >= 30) GameCommon::GameLog("card Name too long");
  // Names that do not fit the fixed field are cut at a character boundary.
  size_t kept = Utf8Prefix(name, length, kNameCapacity - 1);
  std::memcpy(m_Name, name, kept);
  m_Name[kept] = '\0';
}

bool CardBaseInfo::LoadXmlFile(const std::string& path, TiXmlDocument& doc) {
  s_filePath = path;
  if (!XmlDataFile::Read(path, doc)) {
    GameCommon::GameLog("xml Document getFileData fail ");
    return false;
  }
  return true;
}

int CardBaseInfo::LoadXml(const std::string& path) {
  // Deletes the old definitions, so pointers obtained from GetCardBaseInfo before a reload must
  // not be used after it.
  Release();
  std::fill(std::begin(m_CardBaseInfos), std::end(m_CardBaseInfos), nullptr);
  // Set before the file is read, because Release does nothing without it. It stays set even when
  // the load fails and the table is left empty.
  s_bLoaded = true;
  TiXmlDocument doc;
  TiXmlElement* root = LoadXmlFile(path, doc) ? doc.RootElement() : nullptr;
  if (root == nullptr) {
    GameCommon::GameLog("empty document");
    return 0;
  }
  for (TiXmlElement* element = root->FirstChildElement("Card"); element; element = element->NextSiblingElement("Card")) {
    CardBaseInfo* info = new CardBaseInfo(element);
    int id = info->m_ID;
    // A rejected card is deleted here, since no slot takes ownership of it. For a repeated ID the
    // first definition wins, and the load still returns 1.
    if (id < 0 || id >= kSlotCount) {
      GameCommon::GameLog("load xml: card id: %d error", id);
      delete info;
    } else if (m_CardBaseInfos[id] != nullptr) {
      GameCommon::GameLog("load xml: card id: %d already exists", id);
      delete info;
    } else {
      m_CardBaseInfos[id] = info;
    }
  }
  return 1;
}

// Nulls each slot after deleting it, so a second call finds nothing left to delete.
void CardBaseInfo::Release() {
  if (!s_bLoaded) return;
  for (CardBaseInfo*& info : m_CardBaseInfos) {
    delete info;
    info = nullptr;
  }
}

// Returns null, after logging, for an ID out of range or without a definition; the table keeps
// ownership of what it returns.
CardBaseInfo* CardBaseInfo::GetCardBaseInfo(int id) {
  if (id < 0 || id >= kSlotCount) {
    GameCommon::GameLog("CardBaseInfo ID:\"%d\" error", id);
    return nullptr;
  }
  if (m_CardBaseInfos[id] == nullptr) {
    GameCommon::GameLog("CardBaseInfo ID:\"%d\" not exist", id);
    return nullptr;
  }
  return m_CardBaseInfos[id];
}

// Five levels for each star plus five at no stars: a maxstar of 5 gives 30. The sum is done in 64
// bits before it is narrowed.
int CardBaseInfo::GetMaxLevel() const { return Wrap32((static_cast<int64_t>(m_maxstar) + 1) * 5); }

int CardBaseInfo::GetPicID() const { return m_picID > 0 ? m_picID : m_ID; }

int CardBaseInfo::GetSellGold(int stars) const { return Wrap32(static_cast<int64_t>(m_gold) * stars); }

// Stages count from 1, and one out of range falls back to stage 1. The caller gets a copy.
std::vector<int> CardBaseInfo::GetSkills(int stage) const {
  if (stage < 1 || stage > kSkillStages) stage = 1;
  return m_Skills[stage - 1];
}

// HP and attack come from the player's record, rarity from the definition. Rarity 3 with 2 stars,
// 800 HP and 300 attack gives 750 + 600 + 800 + 300 = 2450. Unknown and non-battle cards score 0.
int CardBaseInfo::GetCardPower(const CardInfo& card) {
  const CardBaseInfo* info = GetCardBaseInfo(card.m_CardID);
  if (info == nullptr || info->m_type != E_TYPE_BATTLE) return 0;
  int64_t rare = info->m_Rare;
  return Wrap32(rare * 250 + rare * card.m_Stars * 100 + TruncToInt(card.m_HP) + TruncToInt(card.m_Attack));
}

// Cards of other types are ordered by ID alone, with the boosted type lifted by kBoostedSortBase;
// an unknown card gets 0.
int CardBaseInfo::SortKey(const CardInfo& card, int boostedType) {
  const CardBaseInfo* info = GetCardBaseInfo(card.m_CardID);
  if (info == nullptr) return 0;
  if (info->m_type != E_TYPE_BATTLE) return info->m_type == boostedType ? info->m_ID + kBoostedSortBase : info->m_ID;
  // The weights rank rarity first, then lower ID, stars and level. Rarity 3, ID 100, 2 stars and
  // level 10 give 1200000000 + 359600000 + 160000 + 10000 = 1559770000. One ID step (400000)
  // outweighs four stars and 79 levels together (399000).
  return Wrap32(static_cast<int64_t>(info->m_Rare) * 400000000 + (999 - static_cast<int64_t>(info->m_ID)) * 400000 +
                static_cast<int64_t>(card.m_Stars) * 80000 + static_cast<int64_t>(card.m_Level) * 1000);
}

// Battle cards leave SortKey's other-type branch before the boost is tested, so passing their type
// boosts nothing.
int CardBaseInfo::GetCardSortID(const CardInfo& card) { return SortKey(card, E_TYPE_BATTLE); }

int CardBaseInfo::GetCardExpSortID(const CardInfo& card) { return SortKey(card, E_TYPE_EXP); }

int CardBaseInfo::GetCardGoldSortID(const CardInfo& card) { return SortKey(card, E_TYPE_GOLD); }

// Higher rarity comes first, then lower ID.
bool CardBaseInfo::CardGuideSortFunction(const CardBaseInfo* a, const CardBaseInfo* b) {
  if (a == nullptr || b == nullptr) return false;
  if (a->m_Rare != b->m_Rare) return a->m_Rare > b->m_Rare;
  return a->m_ID < b->m_ID;
}

void CardBaseInfo::GetCardGuideList(std::vector<int>& ids) {
  ids.clear();
  std::vector<const CardBaseInfo*> guide;
  // IDs up to and including kGuideMaxId are listed; cards above it stay out of the guide.
  for (int id = 0; id <= kGuideMaxId && id < kSlotCount; ++id) {
    if (m_CardBaseInfos[id] != nullptr) guide.push_back(m_CardBaseInfos[id]);
  }
  std::stable_sort(guide.begin(), guide.end(), CardGuideSortFunction);
  for (const CardBaseInfo* info : guide) ids.push_back(info->m_ID);
}

// Matches any part of the name, byte for byte and so case-sensitively, and returns hits in ID
// order. An empty text matches every name. Cards of rarity 2 or less are left out.
void CardBaseInfo::FindCardBaseInfo(const std::string& text, std::vector<CardBaseInfo*>& found) {
  found.clear();
  for (int id = 0; id <= kGuideMaxId && id < kSlotCount; ++id) {
    CardBaseInfo* info = m_CardBaseInfos[id];
    if (info == nullptr || info->m_Rare <= 2) continue;
    if (std::strstr(info->m_Name, text.c_str()) != nullptr) found.push_back(info);
  }
}

}  // namespace cardbattle
