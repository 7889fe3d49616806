#pragma once

class DevCollection;
class DevHandlerTable;
class DevWorld;

// The player's services: notices and the notice board, AP and PP recovery, the card bag, the head icon, the
// invite key, renaming, suggestions, the card shop, payments and their check, rule rewards and activities.
class DevPlayerService {
 public:
  static constexpr int kMaxAP = 50;
  static constexpr int kMaxPP = 10;
  static constexpr int kRecoverCost = 10;
  static constexpr int kBagCost = 10;
  static constexpr int kBagStep = 5;
  static constexpr int kCardCost = 30;
  static constexpr int kMoneyPerPrice = 10;
  static constexpr int kPayPerVipLevel = 100;
  static constexpr int kMinSuggestion = 12;

  DevPlayerService(DevWorld& world, DevCollection& collection) : m_world(world), m_collection(collection) {}
  void Register(DevHandlerTable& table);

 private:
  DevWorld& m_world;
  DevCollection& m_collection;
};
