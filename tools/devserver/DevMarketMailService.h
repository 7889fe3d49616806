#pragma once

class DevCollection;
class DevHandlerTable;
class DevWorld;

// The player market and the mailboxes. A sold ware pays its seller by mail (money attached); a bought ware's
// card goes straight to the buyer; a cancelled ware's card comes back to its seller.
class DevMarketMailService {
 public:
  static constexpr int kMaxPrice = 99999;
  static constexpr int kMaxWaresPerSeller = 10;
  static constexpr int kSearchLimit = 40;

  DevMarketMailService(DevWorld& world, DevCollection& collection)
      : m_world(world), m_collection(collection) {}
  void Register(DevHandlerTable& table);

 private:
  DevWorld& m_world;
  DevCollection& m_collection;
};
