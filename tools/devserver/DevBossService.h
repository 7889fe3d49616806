#pragma once

#include <map>

#include "core/rank/CGTopList.h"

class DevBattleService;
class DevHandlerTable;
class DevWorld;
struct DevPlayer;

// The boss event: the bosses are the lineups of "SpecialBossLevelInfo.xml" and their HP is shared by every
// player. A battle costs one chance; its checked end takes the damage the re-run dealt off the boss, scores it
// as points (with the lineup's card bonus) and pays the slaying reward to whoever brings the boss down; a slain
// boss is reborn at full HP.
class DevBossService {
 public:
  static constexpr int kChances = 5;
  static constexpr int kBattleGold = 100;
  static constexpr int kSlayMoney = 30;
  static constexpr int kTopCount = 10;

  DevBossService(DevWorld& world, DevBattleService& battles) : m_world(world), m_battles(battles) {}
  void Register(DevHandlerTable& table);

  // The HP left of a boss lineup (full before its first battle).
  int BossHp(int bossId) const;

 private:
  // The event state of a player who has not taken part yet.
  void Enter(DevPlayer& player);
  // The players with points, best first; `week` ranks by the points of the whole week.
  CGTopList Top(bool week) const;

  DevWorld& m_world;
  DevBattleService& m_battles;
  std::map<int, int> m_bossHp;  // boss id -> HP left
};
