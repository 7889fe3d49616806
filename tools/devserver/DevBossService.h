#pragma once

#include <map>
#include <optional>

#include "core/boss/BossEventInfo.h"
#include "core/rank/CGTopList.h"

class DevBattleService;
class DevHandlerTable;
class DevWorld;
struct DevPlayer;

// The boss event: the bosses are the lineups of "SpecialBossLevelInfo.xml" and their HP is shared by every
// player. A boss is fought only while an appearance of it in an event's weekly schedule is on (the one
// CGBossEventInfo::GetBossEventInfo gives); each appearance gives every player kChances chances again. A
// battle costs one chance; its checked end takes the damage the re-run dealt off the boss, scores it as
// points (with the lineup's card bonus) and pays the slaying reward to whoever brings the boss down; a slain
// boss is reborn at full HP.
class DevBossService {
 public:
  // The battle result counts the battles fought as 10 - chances left.
  static constexpr int kChances = 10;
  static constexpr int kBattleGold = 100;
  static constexpr int kSlayMoney = 30;
  static constexpr int kTopCount = 10;

  DevBossService(DevWorld& world, DevBattleService& battles) : m_world(world), m_battles(battles) {}
  void Register(DevHandlerTable& table);

  // The HP left of a boss lineup (full before its first battle).
  int BossHp(int bossId) const;

 private:
  // What is on now for a boss (any boss for -1).
  struct OnNow {
    bool anyBoss = false;  // some boss of some event is on
    int eventConfigId = 0;
    std::optional<BossEventInfo> appearance;  // the asked boss's
  };
  OnNow Find(int bossId) const;
  // The event state of a player who has not taken part yet; the chances again when the appearance on now is
  // not the one they were given for. The appearance of the boss (any boss for -1) on now, if any.
  OnNow Enter(DevPlayer& player, int bossId);
  // The players with points, best first; `week` ranks by the points of the whole week.
  CGTopList Top(bool week) const;

  DevWorld& m_world;
  DevBattleService& m_battles;
  std::map<int, int> m_bossHp;  // boss id -> HP left
};
