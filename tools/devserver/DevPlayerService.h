#pragma once

#include <vector>

#include "core/activity/CGEventReward.h"

class DevCollection;
class DevHandlerTable;
class DevWorld;

// The player's services: notices and the notice board, AP and PP recovery, the card bag, the head icon, the
// invite key, renaming, suggestions, the card shop, payments, their check and store receipts, rule rewards,
// activities and event rewards.
class DevPlayerService {
 public:
  static constexpr int kBagCost = 10;
  static constexpr int kBagStep = 5;
  static constexpr int kCardCost = 30;
  static constexpr int kMoneyPerPrice = 10;
  static constexpr int kPayPerVipLevel = 100;
  static constexpr int kMinSuggestion = 12;
  static constexpr size_t kMaxSuggestion = 540;
  static constexpr size_t kMaxContact = 42;
  static constexpr int kDailyEventType = 101;  // above 100: always valid
  static constexpr int kDailyEventGold = 500;

  DevPlayerService(DevWorld& world, DevCollection& collection);
  void Register(DevHandlerTable& table);

 private:
  DevWorld& m_world;
  DevCollection& m_collection;
  std::vector<CGEventReward> m_eventRewards;
};
