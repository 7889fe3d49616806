#pragma once

#include "core/record/CGPlayerDailyRankInfo.h"
#include "core/reward/CGGeneralRewardsReturn.h"

class DevBattleService;
class DevCollection;
class DevHandlerTable;
class DevWorld;
struct DevPlayer;

// The daily rank and the compete (the daily rank as the screens use it, one rank per compete type; the daily
// rank requests use compete type 0). Joining gives a rank and opponents of better ranks; beating one takes
// its rank. Daily rank battles are open between the hours of "DailyRank.xml" and cost its PP.
class DevRankService {
 public:
  static constexpr int kFirstRank = 1000;
  static constexpr int kOpponentCount = 3;
  static constexpr int kDailyRankType = 0;
  static constexpr int kCompeteTypeCount = 8;
  static constexpr int kWinGold = 80;
  static constexpr int kCompetePPCost = 1;
  static constexpr int kTopCount = 10;
  static constexpr int kAroundCount = 5;  // players listed on each side of the own rank

  DevRankService(DevWorld& world, DevCollection& collection, DevBattleService& battles)
      : m_world(world), m_collection(collection), m_battles(battles) {}
  void Register(DevHandlerTable& table);

 private:
  // A rank for a newcomer and new opponents.
  void Join(DevPlayer& player, CGPlayerDailyRankInfo& rank);
  // After a checked end: a won battle takes the opponent's rank when it is better and pays gold.
  static void Settle(DevPlayer& player, CGPlayerDailyRankInfo& rank, int opponentIndex, short result,
                     CGGeneralRewardsReturn& granted);
  // The ten best ranks of a compete type and the ranks around the player's own.
  template <class Reply>
  void FillTop(const DevPlayer& player, int competeType, Reply& reply);
  bool DailyRankOpen() const;

  DevWorld& m_world;
  DevCollection& m_collection;
  DevBattleService& m_battles;
};
