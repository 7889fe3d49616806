/*
 * Answers the requests of the daily rank and the compete from rank records that each player keeps
 * per compete type. A battle is a pair of requests: the start checks the opponent index and the
 * PP, opens a pending battle through DevBattleService and then takes the PP; the end has that
 * service check the claimed result before Settle moves the rank and pays gold. Opponents and their
 * ranks sit in two parallel lists that Join refills together, so one index serves both. The top
 * lists are worked out from the players' records on each request and are not stored.
 */
#include "DevRankService.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "DevBattleService.h"
#include "DevCollection.h"
#include "DevHandlerTable.h"
#include "DevWorld.h"
#include "core/message/EventMessages.h"
#include "core/message/ResultCode.h"
#include "core/rank/CGDailyRankConfig.h"

namespace {

namespace rc = ResultCode;

// Fills only the name, head icon and level; the other fields keep their defaults, so the rank
// lists carry nothing else of a player.
cardbattle::CardBattlePlayerInfo ShownSide(const DevPlayer& player) {
  cardbattle::CardBattlePlayerInfo side;
  side.m_roleName = player.m_info.m_baseInfo.m_roleName;
  side.m_headIcon = player.m_info.m_baseInfo.m_headIcon;
  side.m_playerLevel = player.m_info.m_baseInfo.m_level;
  return side;
}

}  // namespace

void DevRankService::Join(DevPlayer& player, CGPlayerDailyRankInfo& rank) {
  // A rank of zero or less means not joined yet. A rank already held is kept, so joining again
  // only deals new opponents.
  if (rank.m_dailyRank <= 0) rank.m_dailyRank = kFirstRank;
  // Both lists are emptied and refilled together, because the end of a battle looks up the rank by
  // the index of the opponent.
  rank.m_pvpOpponents.clear();
  rank.m_pvpOpponentRanks.clear();
  for (int i = 0; i < kOpponentCount; ++i) {
    // Rank 1000 gets opponents at 990, 980 and 970. Near the top the ranks stop at 1 and repeat:
    // rank 15 gets 5, 1 and 1.
    int opponentRank = std::max(1, rank.m_dailyRank - 10 * (i + 1));
    // The opponents are made up for the player's own level and are not other players of the world,
    // so beating one takes no rank from anybody's record.
    rank.m_pvpOpponents.push_back(m_collection.MakeOpponent("Rank " + std::to_string(opponentRank), opponentRank,
                                                            player.m_info.m_baseInfo.m_level, 3));
    rank.m_pvpOpponentRanks.push_back(opponentRank);
  }
}

void DevRankService::Settle(DevPlayer& player, CGPlayerDailyRankInfo& rank, int opponentIndex, short result,
                            CGGeneralRewardsReturn& granted) {
  // A battle that was not won leaves before anything changes: no rank, no gold.
  if (!DevBattleService::Won(result)) return;
  int opponentRank = rank.GetBattlePlayerPts(opponentIndex);
  // The rank only ever improves, that is, gets smaller. The test above zero keeps a missing rank
  // from being stored, which would make the player count as not joined.
  if (opponentRank > 0 && opponentRank < rank.m_dailyRank) rank.m_dailyRank = opponentRank;
  // Gold is paid for every won battle that gets here, also when the rank stays as it was.
  DevCollection::GrantGold(player, kWinGold, granted);
}

// Works for the replies of both the daily rank and the compete, which share the names of the three
// lists it fills.
template <class Reply>
void DevRankService::FillTop(const DevPlayer& player, int competeType, Reply& reply) {
  std::vector<std::pair<int, const DevPlayer*>> ranked;
  for (const auto& [id, other] : m_world.Players()) {
    const auto& compete = other.m_info.m_competeInfo.m_competeInfo;
    // Looked up with find, so that listing a type creates no records for players who never joined
    // it.
    auto it = compete.find(competeType);
    if (it != compete.end() && it->second.m_dailyRank > 0) ranked.emplace_back(it->second.m_dailyRank, &other);
  }
  // Equal ranks are common, since newcomers share the first rank; the stable sort keeps them in
  // the order in which the world lists its players.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const int count = static_cast<int>(ranked.size());
  for (int i = 0; i < count && i < kTopCount; ++i) reply.m_top10.push_back(ShownSide(*ranked[i].second));
  int own = -1;
  for (int i = 0; i < count; ++i) {
    // Compared by address, so the player passed in must be the very object the world holds; a copy
    // would never be found.
    if (ranked[i].second == &player) own = i;
  }
  // A player without a rank in this type still gets the top list, but nothing around it.
  if (own < 0) return;
  // The window includes the player and is cut at both ends of the list: position 20 of a long list
  // shows 15 to 25, position 2 shows 0 to 7.
  for (int i = std::max(0, own - kAroundCount); i < count && i <= own + kAroundCount; ++i) {
    reply.m_aroundMe.push_back(ShownSide(*ranked[i].second));
    reply.m_aroundMeRanks.push_back(ranked[i].first);
  }
}

bool DevRankService::DailyRankOpen() const {
  const CGDailyRankConfig* config = CGDailyRankConfig::GetInstance();
  // Without the configuration the daily rank is open at all hours.
  if (!config) return true;
  // The remainder turns an hour of the week into one of the day, 50 into 2. The end hour is
  // excluded: a window from 9 to 22 closes as hour 22 begins.
  int hour = m_world.Now().GetWeekHour() % 24;
  return hour >= config->m_startDayHour && hour < config->m_endDayHour;
}

// The handlers keep the this pointer, so the service must outlive the table's use of them. They
// use context.m_player unchecked and count on the table to set it for E_PLAYER.
void DevRankService::Register(DevHandlerTable& table) {
  const auto player = DevHandlerTable::E_PLAYER;

  // Daily rank.
  table.Add<PackageMessageGetDailyRankPlayers, PackageMessageReturnGetDailyRankPlayers>(
      player, [this](const PackageMessageGetDailyRankPlayers&, PackageMessageReturnGetDailyRankPlayers& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        CGPlayerDailyRankInfo& rank = me.m_info.m_competeInfo.m_competeInfo[kDailyRankType];
        // The first request joins the player. Later ones keep the dealt opponents, so asking again
        // is no way to draw others.
        if (rank.m_dailyRank <= 0 || rank.m_pvpOpponents.empty()) Join(me, rank);
        reply.m_dailyRankInfo = rank;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageDailyRankStart, PackageMessageReturnDailyRankStart>(
      player, [this](const PackageMessageDailyRankStart& request, PackageMessageReturnDailyRankStart& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        if (!DailyRankOpen()) return static_cast<int>(rc::E_DAILY_RANK_CLOSE);
        auto& compete = me.m_info.m_competeInfo.m_competeInfo;
        auto it = compete.find(kDailyRankType);
        // A start without a record is refused here instead of creating an empty one.
        if (it == compete.end() || request.m_value < 0 || request.m_value >= it->second.GetOpponentCount())
          return static_cast<int>(rc::E_DAILY_RANK_PLAYERERROR);
        const CGDailyRankConfig* config = CGDailyRankConfig::GetInstance();
        const int cost = config ? config->m_pp : kCompetePPCost;
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        if (base.m_PP < cost) return static_cast<int>(rc::E_NOT_ENOUGH_PP);
        // The battle is opened before the PP is taken, so a refused start costs nothing.
        if (!m_battles.Start(me, DevPendingBattle::E_DAILY_RANK, request.m_value,
                             me.m_info.m_PlayerDeckInfo.m_currentDeck, it->second.GetBattlePlayerInfo(request.m_value)))
          return static_cast<int>(rc::E_BATTLE_ERROR);
        base.m_PP -= cost;
        base.m_PPTime = m_world.Now();
        reply.m_baseInfo = base;
        reply.m_opponent = me.m_battle.m_opponent;
        reply.m_randInfo = me.m_battle.m_randInfo;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageDailyRankEnd, PackageMessageReturnDailyRankEnd>(
      player, [this](const PackageMessageDailyRankEnd& request, PackageMessageReturnDailyRankEnd& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        // The opening hours are not asked again, so a battle started in time can still be ended
        // after closing.
        int code = m_battles.CheckEnd(me, DevPendingBattle::E_DAILY_RANK, request.m_value, request.m_result,
                                      request.m_randInfo, request.m_strategyTurns, false);
        if (code != rc::E_SUCCESS) return code;
        CGPlayerDailyRankInfo& rank = me.m_info.m_competeInfo.m_competeInfo[kDailyRankType];
        Settle(me, rank, request.m_value, request.m_result, reply.m_rewards);
        // Deals opponents for the rank just settled, after a loss too: a win over 980 from rank
        // 1000 leads to 970, 960 and 950.
        Join(me, rank);
        reply.m_dailyRankInfo = rank;
        reply.m_baseInfo = me.m_info.m_baseInfo;
        return code;
      });

  table.Add<PackageMessageDailyRankTop10, PackageMessageReturnDailyRankTop10>(
      player, [this](const PackageMessageDailyRankTop10&, PackageMessageReturnDailyRankTop10& reply,
                     DevContext& context) {
        FillTop(*context.m_player, kDailyRankType, reply);
        return static_cast<int>(rc::E_SUCCESS);
      });

  // Compete (the daily rank as the screens use it): beating an opponent of a better rank swaps the ranks.
  table.Add<PackageMessageGetCompetePlayers, PackageMessageReturnGetCompetePlayers>(
      player, [](const PackageMessageGetCompetePlayers& request, PackageMessageReturnGetCompetePlayers& reply,
                 DevContext& context) {
        auto& compete = context.m_player->m_info.m_competeInfo.m_competeInfo;
        reply.m_competeType = request.m_competeType;
        auto it = compete.find(request.m_competeType);
        // A type the player has not joined still answers with success and a default record;
        // joining is left to the join request.
        if (it != compete.end()) reply.m_dailyRankInfo = it->second;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageJoinCompete, PackageMessageReturnJoinCompete>(
      player, [this](const PackageMessageJoinCompete& request, PackageMessageReturnJoinCompete& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        // A record per compete type the game has, not per number a request names.
        if (request.m_competeType < 0 || request.m_competeType >= kCompeteTypeCount)
          return static_cast<int>(rc::E_COMPETE_CLOSE);
        CGPlayerDailyRankInfo& rank = me.m_info.m_competeInfo.m_competeInfo[request.m_competeType];
        Join(me, rank);
        reply.m_competeType = request.m_competeType;
        reply.m_dailyRankInfo = rank;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageCompeteStart, PackageMessageReturnCompeteStart>(
      player, [this](const PackageMessageCompeteStart& request, PackageMessageReturnCompeteStart& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        auto& compete = me.m_info.m_competeInfo.m_competeInfo;
        auto it = compete.find(request.m_competeType);
        if (it == compete.end() || request.m_opponentIndex < 0 ||
            request.m_opponentIndex >= static_cast<int>(it->second.m_pvpOpponents.size()))
          return static_cast<int>(rc::E_COMPETE_PLAYERERROR);
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        if (base.m_PP < kCompetePPCost) return static_cast<int>(rc::E_NOT_ENOUGH_PP);
        if (!m_battles.Start(me, DevPendingBattle::E_COMPETE, request.m_opponentIndex,
                   me.m_info.m_PlayerDeckInfo.m_currentDeck, it->second.m_pvpOpponents[request.m_opponentIndex]))
          return static_cast<int>(rc::E_COMPETE_DECK_ERROR);
        // The pending battle remembers its compete type in m_difficulty, which the end request is
        // compared with.
        me.m_battle.m_difficulty = request.m_competeType;
        me.m_battle.m_bigWalls = request.m_competeType == 1;
        base.m_PP -= kCompetePPCost;
        reply.m_competeType = request.m_competeType;
        reply.m_baseInfo = base;
        reply.m_opponent = me.m_battle.m_opponent;
        reply.m_randInfo = me.m_battle.m_randInfo;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageCompeteEnd, PackageMessageReturnCompeteEnd>(
      player, [this](const PackageMessageCompeteEnd& request, PackageMessageReturnCompeteEnd& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        // An end that names another type than the start voids the pending battle before the check,
        // so a battle started in type 2 cannot move the rank of type 3.
        if (me.m_battle.m_difficulty != request.m_competeType) me.m_battle.m_kind = DevPendingBattle::E_NONE;
        int code = m_battles.CheckEnd(me, DevPendingBattle::E_COMPETE, request.m_opponentIndex, request.m_result,
                            request.m_randInfo, request.m_strategyTurns, false);
        if (code != rc::E_SUCCESS) return code;
        CGPlayerDailyRankInfo& rank = me.m_info.m_competeInfo.m_competeInfo[request.m_competeType];
        // Unlike the daily rank, no Join follows: the same opponents stay listed until the client
        // joins again. After a win over 970, the ones at 990 and 980 no longer improve the rank.
        Settle(me, rank, request.m_opponentIndex, request.m_result, reply.m_rewards);
        reply.m_competeType = request.m_competeType;
        reply.m_dailyRankInfo = rank;
        reply.m_baseInfo = me.m_info.m_baseInfo;
        return code;
      });

  table.Add<PackageMessageCompeteTop10, PackageMessageReturnCompeteTop10>(
      player, [this](const PackageMessageCompeteTop10& request, PackageMessageReturnCompeteTop10& reply,
                     DevContext& context) {
        reply.m_competeType = request.m_competeType;
        // The type needs no range check, as one that nobody has joined just gives empty lists.
        FillTop(*context.m_player, request.m_competeType, reply);
        return static_cast<int>(rc::E_SUCCESS);
      });
}
