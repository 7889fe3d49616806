/*
 * Runs the shared boss fight: finds which boss is on by the week hour, hands out chances, deals
 * battles and books their damage. A start goes through Enter and Find, then has DevBattleService
 * create the pending battle and adds the boss's HP to it. The matching end has that battle re-run
 * and takes the damage from the re-run's outcome, not from the request. HP left is shared through
 * m_bossHp, while points and chances sit in each player's event info, from which the rankings are
 * computed on request.
 */
#include "DevBossService.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "DevBattleService.h"
#include "DevCollection.h"
#include "DevHandlerTable.h"
#include "DevWorld.h"
#include "common/CGWeekHour.h"
#include "core/boss/CGBossEventInfoManager.h"
#include "core/boss/CGBossShowInfoManager.h"
#include "core/message/EventMessages.h"
#include "core/message/ResultCode.h"

namespace {

namespace rc = ResultCode;

// Null when the manager does not exist or the id is unknown, so callers test one pointer for both.
const CGBossShowInfo* FindBoss(int bossId) {
  const CGBossShowInfoManager* shows = CGBossShowInfoManager::GetInstance();
  return shows ? shows->FindBossShowInfo(bossId) : nullptr;
}

}  // namespace

// A boss enters m_bossHp at its first start; until then its base HP is reported, or 0 for an
// unknown id.
int DevBossService::BossHp(int bossId) const {
  auto it = m_bossHp.find(bossId);
  if (it != m_bossHp.end()) return it->second;
  const CGBossShowInfo* boss = FindBoss(bossId);
  return boss ? boss->m_baseHp : 0;
}

// Walks the events in order and stops at the first appearance that fits, so with -1 the earliest
// listed event that is on wins.
DevBossService::OnNow DevBossService::Find(int bossId) const {
  OnNow found;
  const CGBossEventInfoManager* events = CGBossEventInfoManager::GetInstance();
  const int weekHour = m_world.Now().GetWeekHour();
  for (int i = 0; events && i < events->GetEventCount() && !found.appearance; ++i) {
    const CGBossEventInfo* event = events->GetEvent(i);
    const BossEventInfo on = event->GetBossEventInfoAt(weekHour);
    // The appearance returned for this hour need not be on now, so its hours are tested too.
    if (!CGWeekHour(on.m_startHour, on.m_endHour).IsIn(weekHour)) continue;
    // Set before the id is compared, so a start can tell "no event is on" from "another boss is
    // on".
    found.anyBoss = true;
    if (bossId >= 0 && on.m_bossInfoId != bossId) continue;
    found.eventConfigId = event->m_configId;
    found.appearance = on;
  }
  return found;
}

DevBossService::OnNow DevBossService::Enter(DevPlayer& player, int bossId) {
  CGPlayerBossEventInfo& event = player.m_info.m_bossEventInfo;
  OnNow on = Find(bossId);
  // A negative id marks a player without an event. They get the first configured event, or 1 if
  // there is none, even while no boss is on.
  if (event.m_eventid < 0) {
    const CGBossEventInfoManager* events = CGBossEventInfoManager::GetInstance();
    const CGBossEventInfo* first = events ? events->GetEvent(0) : nullptr;
    event.m_eventid = first ? first->m_configId : 1;
  }
  if (!on.appearance) return on;
  event.m_eventid = on.eventConfigId;
  const CGDateTime now = m_world.Now();
  // The end of the appearance as an absolute time. As the clock advances the seconds left shrink
  // equally, so the sum stays the same and can identify the appearance the chances were given for.
  const long until = m_world.NowSeconds() +
                     CGWeekHour(on.appearance->m_startHour, on.appearance->m_endHour).SecondToEnd(now);
  // Repeated calls during one appearance leave the spent chances alone; only a different end time
  // fills them up again.
  if (player.m_bossChancesUntil != until) {
    player.m_bossChancesUntil = until;
    event.m_chance = kChances;
  }
  return on;
}

// Collects pointers to the players with points, sorts them and copies the first kTopCount into the
// reply. Entry i of m_players belongs to entry i of m_pts, so both must be filled together.
CGTopList DevBossService::Top(bool week) const {
  std::vector<std::pair<int, const DevPlayer*>> scored;
  for (const auto& [id, player] : m_world.Players()) {
    const CGPlayerBossEventInfo& event = player.m_info.m_bossEventInfo;
    int pts = week ? event.m_historyPts : event.m_pts;
    if (pts > 0) scored.emplace_back(pts, &player);
  }
  // Stable, so players with equal points keep the order in which Players() lists them.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  CGTopList top;
  for (size_t i = 0; i < scored.size() && i < static_cast<size_t>(kTopCount); ++i) {
    const CGPlayerBaseInfo& base = scored[i].second->m_info.m_baseInfo;
    cardbattle::CardBattlePlayerInfo side;
    side.m_roleName = base.m_roleName;
    side.m_headIcon = base.m_headIcon;
    side.m_playerLevel = base.m_level;
    top.m_players.push_back(side);
    top.m_pts.push_back(scored[i].first);
  }
  return top;
}

void DevBossService::Register(DevHandlerTable& table) {
  const auto player = DevHandlerTable::E_PLAYER;

  table.Add<PackageMessageBossGetPlayer, PackageMessageReturnBossGetPlayer>(
      player, [this](const PackageMessageBossGetPlayer&, PackageMessageReturnBossGetPlayer& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        // Brings the event id and chances up to date before they are copied into the reply.
        Enter(me, -1);
        CGPlayerBossEventInfo& event = me.m_info.m_bossEventInfo;
        int taking = 0;
        int better = 0;
        for (const auto& [id, other] : m_world.Players()) {
          const int pts = other.m_info.m_bossEventInfo.m_pts;
          if (pts <= 0) continue;
          ++taking;
          // Only strictly higher scores count, so ties share a rank: with 50, 30 and 30 points the
          // ranks are 1, 2 and 2. A player without points gets -1.
          if (pts > event.m_pts) ++better;
        }
        event.m_currentPlayerCount = event.m_currentWeekPlayerCount = taking;
        event.m_rank = event.m_pts > 0 ? better + 1 : -1;
        reply.m_eventInfo = event;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageBossStart, PackageMessageReturnBossStart>(
      player, [this](const PackageMessageBossStart& request, PackageMessageReturnBossStart& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        const OnNow on = Enter(me, request.m_bossId);
        if (!on.anyBoss) return static_cast<int>(rc::E_EVENT_CLOSE);
        const CGBossShowInfo* boss = FindBoss(request.m_bossId);
        if (!boss || !on.appearance) return static_cast<int>(rc::E_BOSSEVENT_BOSS_ID_DIFF);
        CGPlayerBossEventInfo& event = me.m_info.m_bossEventInfo;
        if (event.m_chance <= 0) return static_cast<int>(rc::E_BOSSEVENT_NOT_ENOUGH_CHANGE);
        // emplace leaves an existing entry alone, so the base HP is used only for the first battle
        // and later starts see the HP others have left.
        int& hp = m_bossHp.emplace(request.m_bossId, boss->m_baseHp).first->second;
        if (hp <= 0) hp = boss->m_baseHp;
        // Must come before the chance is taken, so a failed start, such as one with an empty
        // lineup, costs nothing. It also creates the pending battle that the next lines complete.
        if (!m_battles.Start(me, DevPendingBattle::E_BOSS, request.m_bossId,
                             me.m_info.m_PlayerDeckInfo.m_currentDeck, boss->m_battlePlayerInfo))
          return static_cast<int>(rc::E_BATTLE_ERROR);
        me.m_battle.m_bossIndex = boss->m_bossPos;
        // The HP at this moment is kept with the battle, because other players may lower the
        // shared value before this one ends.
        me.m_battle.m_bossHp = hp;
        me.m_battle.m_bossMaxHp = boss->m_baseHp;
        // A limit of 15 gives a maximum of 30 turns; with 0 the value set by Start stays.
        if (boss->m_limitTurn > 0) me.m_battle.m_maxTurn = 2 * boss->m_limitTurn;
        --event.m_chance;
        event.m_lastbossid = request.m_bossId;
        event.m_boss.m_eventid = event.m_eventid;
        event.m_boss.m_showid = request.m_bossId;
        event.m_boss.m_currentHp = hp;
        event.m_boss.m_maxHp = boss->m_baseHp;
        reply.m_baseInfo = me.m_info.m_baseInfo;
        reply.m_boss = me.m_battle.m_opponent;
        reply.m_randInfo = me.m_battle.m_randInfo;
        reply.m_bossInfo = event.m_boss;
        reply.m_bossIndex = boss->m_bossPos;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageBossEnd, PackageMessageReturnBossEnd>(
      player,
      [this](const PackageMessageBossEnd& request, PackageMessageReturnBossEnd& reply, DevContext& context) {
        DevPlayer& me = *context.m_player;
        // The lineup and starting HP are read first because CheckEnd forgets the pending battle
        // whether or not it accepts the result.
        const cardbattle::CardBattlePlayerInfo own = me.m_battle.m_own;
        const int hpAtStart = me.m_battle.m_bossHp;
        cardbattle::ReplayRunner::Outcome outcome;
        int code = m_battles.CheckEnd(me, DevPendingBattle::E_BOSS, request.m_bossId, request.m_result,
                                      request.m_randInfo, request.m_strategyTurns, false, &outcome);
        if (code != rc::E_SUCCESS) return code;
        CGPlayerBossEventInfo& event = me.m_info.m_bossEventInfo;
        // Damage is measured from the HP this battle started with: 500 at the start and 200 after
        // the re-run give 300. A negative outcome HP counts as no damage.
        const int damage = outcome.bossHp >= 0 ? std::max(0, hpAtStart - outcome.bossHp) : 0;
        const float param = CGPlayerBossEventInfo::CalcPtsParam(own, request.m_bossId);
        // The fraction is cut off: 333 damage at a factor of 1.5 gives 499 points.
        const int pts = static_cast<int>(static_cast<float>(damage) * param);
        event.m_pts += pts;
        event.m_historyPts += pts;
        reply.m_rewards.m_pts = pts;
        reply.m_rewards.m_ptsparam = param;
        DevCollection::GrantGold(me, kBattleGold, reply.m_rewards);
        int& hp = m_bossHp[request.m_bossId];
        // Battles can overlap. If two start at 500 HP and deal 300 and 250, the first end leaves
        // 200 and the second stops at 0, yet both score their full damage.
        hp = std::max(0, hp - damage);
        // Requiring damage keeps a battle that dealt none from earning the slaying reward.
        if (hp == 0 && damage > 0) {
          DevCollection::GrantMoney(me, kSlayMoney, reply.m_rewards);
          const CGBossShowInfo* boss = FindBoss(request.m_bossId);
          hp = boss ? boss->m_baseHp : 0;
          event.m_boss.m_bornTime = m_world.Now();
        }
        // Set after a possible rebirth, so the player who slew the boss is shown its full HP
        // again.
        event.m_boss.m_currentHp = hp;
        reply.m_eventInfo = event;
        reply.m_baseInfo = me.m_info.m_baseInfo;
        return code;
      });

  table.Add<PackageMessageBossTop10, PackageMessageReturnBossTop10>(
      player, [this](const PackageMessageBossTop10&, PackageMessageReturnBossTop10& reply, DevContext&) {
        reply.m_top = Top(false);
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageBossWeekTop10, PackageMessageReturnBossWeekTop10>(
      player,
      [this](const PackageMessageBossWeekTop10&, PackageMessageReturnBossWeekTop10& reply, DevContext&) {
        reply.m_top = Top(true);
        return static_cast<int>(rc::E_SUCCESS);
      });

  // The server keeps no past event: the last lists are empty and the player has no rank in them.
  table.Add<PackageMessageBossLastTop10, PackageMessageReturnBossLastTop10>(
      player, [](const PackageMessageBossLastTop10&, PackageMessageReturnBossLastTop10& reply, DevContext&) {
        reply.m_selfRank = -1;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageBossLastWeekTop10, PackageMessageReturnBossLastWeekTop10>(
      player,
      [](const PackageMessageBossLastWeekTop10&, PackageMessageReturnBossLastWeekTop10& reply, DevContext&) {
        reply.m_selfRank = -1;
        return static_cast<int>(rc::E_SUCCESS);
      });
}
