#pragma once

#include <string>
#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"

class TiXmlElement;

// One boss lineup (`BossInfo` element): the boss side of the battle and the cards, factions and sex that earn
// a points bonus against it.
class CGBossShowInfo {
 public:
  enum { E_SEX_NONE = -1, E_SEX_FEMALE = 1, E_SEX_MALE = 2 };
  static constexpr size_t kEffectDescCapacity = 256;

  // The localised text of a key (the text table's lookup).
  using TextLookup = const char* (*)(const char* key);

  virtual ~CGBossShowInfo() = default;

  virtual int Load(const TiXmlElement* element);

  // The bonus description: each effect card's name and ", ", each effect faction's "BOSS_SPECIAL_FORCE_%d"
  // text and ", ", then the text of "BOSS_SPECIAL_SEX_1" or "BOSS_SPECIAL_SEX_2"; at most 255 bytes. Card ids
  // without definition are skipped.
  std::string GetEffectDesc(TextLookup text) const;

  // The bonus of one card against this lineup in units of m_effectParam: one per matching effect card entry,
  // one per matching faction entry and one for the matching sex.
  int CountEffectMatches(int cardId, int faction, bool female) const;

  int m_id = -1;
  std::string m_name;
  int m_limitTurn = 0;  // turn limit of the boss battle
  int m_baseHp = 0;
  std::vector<int> m_vecEffectCard;
  std::vector<int> m_vecEffectForce;
  int m_EffectSex = E_SEX_NONE;
  int m_bossPos = 0;
  int m_effectParam = 5;  // bonus in percent per match
  cardbattle::CardBattlePlayerInfo m_battlePlayerInfo;
};
