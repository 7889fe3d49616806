#pragma once

#include <vector>

#include "core/activity/CGSmeltingCardExchange.h"
#include "core/shop/CGPlayerGiftShopInfo.h"

class DevCollection;
class DevHandlerTable;
class DevWorld;
struct DevPlayer;

// The shops the scripts open and the token exchange. Gift shop gifts (first number: id, second: price in
// money, third: how often a player may buy it, fourth: how often this player did) grant their content.
// Mystery shop offers (first number: price in money, second: 1 once bought) are dealt per player; the
// replies' two leading numbers are the price of a refresh and the refreshes so far. Token exchanges turn
// tokens into cards.
class DevShopService {
 public:
  static constexpr int kMysteryOfferCount = 4;
  static constexpr int kMysteryRefreshCost = 10;

  DevShopService(DevWorld& world, DevCollection& collection);
  void Register(DevHandlerTable& table);

  const std::vector<CGSmeltingCardExchange>& Exchanges() const { return m_exchanges; }
  // The gift shop as a player sees it.
  CGPlayerGiftShopInfo GiftShopOf(const DevPlayer& player) const;

 private:
  void DealMysteryGoods(DevPlayer& player);

  DevWorld& m_world;
  DevCollection& m_collection;
  std::vector<CGGiftInfo> m_gifts;
  std::vector<CGSmeltingCardExchange> m_exchanges;
};
