/*
 * Answers the gift shop, the mystery shop and the card exchange. Gifts and exchanges are built
 * once in the constructor and shared by all players, while purchase counts and mystery goods live
 * in each DevPlayer. A purchase takes its price only after the last check has passed, then grants
 * the goods, and copies the player's base info into the reply at the end so that it shows the new
 * balance.
 */
#include "DevShopService.h"

#include "DevCollection.h"
#include "DevHandlerTable.h"
#include "DevWorld.h"
#include "core/message/ResultCode.h"
#include "core/message/ShopMessages.h"

namespace {

namespace rc = ResultCode;

// The numbered fields get their meaning here: m_value1 is the id, m_value2 the price and m_value3
// how often one player may buy it. m_value4, the number already bought, is left to GiftShopOf.
CGGiftInfo MakeGift(int id, const char* name, int price, int limit, int gold, int exp) {
  CGGiftInfo gift;
  gift.m_value1 = id;
  gift.m_value2 = price;
  gift.m_value3 = limit;
  gift.m_text1 = name;
  gift.m_content.PushGold(gold);
  gift.m_content.PushExp(exp);
  return gift;
}

CGSmeltingCardExchange MakeExchange(int cardId, int cost) {
  CGSmeltingCardExchange exchange;
  exchange.m_cardId = cardId;
  exchange.m_cost = cost;
  // The exchange handler compares this window with the server's clock, so a day shift that moves
  // the clock past the end makes the offers disappear.
  exchange.m_start.SetTime_Str("2000-01-01-00-00-00");
  exchange.m_end.SetTime_Str("2030-01-01-00-00-00");
  return exchange;
}

// Shared by the get, buy and refresh replies. It must run after the goods have changed, or the
// reply shows the old offers.
template <class Reply>
void FillMystery(const DevPlayer& player, Reply& reply) {
  reply.m_value1 = DevShopService::kMysteryRefreshCost;
  reply.m_value2 = player.m_mysteryRefreshCount;
  reply.m_goods = player.m_mysteryGoods;
}

}  // namespace

DevShopService::DevShopService(DevWorld& world, DevCollection& collection)
    : m_world(world), m_collection(collection) {
  // Ids must differ, because the purchase counts are kept by id. The starter pack costs 20 and
  // sells once per player; the gold pouch costs 10 and sells five times.
  m_gifts = {MakeGift(1, "Starter pack", 20, 1, 5000, 50), MakeGift(2, "Gold pouch", 10, 5, 2000, 0)};
  m_exchanges = {MakeExchange(8, 300), MakeExchange(16, 500), MakeExchange(24, 800)};
}

CGPlayerGiftShopInfo DevShopService::GiftShopOf(const DevPlayer& player) const {
  CGPlayerGiftShopInfo shop;
  // A copy, so that one player's counts are never written into the shared list.
  shop.m_gifts = m_gifts;
  for (CGGiftInfo& gift : shop.m_gifts) {
    auto bought = player.m_giftsBought.find(gift.m_value1);
    // A gift with no entry has not been bought yet and counts as 0.
    gift.m_value4 = bought == player.m_giftsBought.end() ? 0 : bought->second;
  }
  return shop;
}

void DevShopService::DealMysteryGoods(DevPlayer& player) {
  // Sold offers go too, so a new deal can be bought in full again.
  player.m_mysteryGoods.clear();
  for (int i = 0; i < kMysteryOfferCount; ++i) {
    CGGoodsInfo goods;
    // Gold comes in thousands and the price in fives, drawn apart from each other, so a larger
    // amount may well be the cheaper one.
    goods.m_goods.PushGold(1000 * m_world.RandomBetween(1, 5));
    goods.m_value1 = 5 * m_world.RandomBetween(1, 4);
    // The sold mark m_value2 is not set here; the buy handler relies on its default being 0.
    player.m_mysteryGoods.push_back(goods);
  }
}

void DevShopService::Register(DevHandlerTable& table) {
  const auto player = DevHandlerTable::E_PLAYER;

  table.Add<PackageMessageGiftShopGet, PackageMessageReturnGiftShopGet>(
      player, [this](const PackageMessageGiftShopGet&, PackageMessageReturnGiftShopGet& reply, DevContext& context) {
        reply.m_giftShop = GiftShopOf(*context.m_player);
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageGiftShopBuy, PackageMessageReturnGiftShopBuy>(
      player, [this](const PackageMessageGiftShopBuy& request, PackageMessageReturnGiftShopBuy& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        const CGGiftInfo* gift = nullptr;
        for (const CGGiftInfo& offered : m_gifts) {
          if (offered.m_value1 == request.m_value) gift = &offered;
        }
        if (!gift) return static_cast<int>(rc::E_NOU_FIND_GOODS);
        // A reference into the player's map, created as 0 on first use; the increment further down
        // is what records the purchase.
        int& bought = me.m_giftsBought[gift->m_value1];
        // With a limit of 5, counts 0 to 4 pass and the sixth purchase is refused.
        if (bought >= gift->m_value3) return static_cast<int>(rc::E_GOODS_BUY_OUT);
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        if (base.m_money < gift->m_value2) return static_cast<int>(rc::E_NOT_ENOUGH_MONEY);
        base.m_money -= gift->m_value2;
        ++bought;
        m_collection.GrantBundle(me, gift->m_content, reply.m_rewards);
        // base refers to the player's own data, so copying it after the grant includes what the
        // grant changed there.
        reply.m_baseInfo = base;
        reply.m_giftShop = GiftShopOf(me);
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageMesteryShopGet, PackageMessageReturnMesteryShopGet>(
      player, [this](const PackageMessageMesteryShopGet&, PackageMessageReturnMesteryShopGet& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        // Goods are dealt only when there are none, so asking again shows the same offers and does
        // not replace a paid refresh.
        if (me.m_mysteryGoods.empty()) DealMysteryGoods(me);
        FillMystery(me, reply);
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageMesteryShopBuy, PackageMessageReturnMesteryShopBuy>(
      player, [this](const PackageMessageMesteryShopBuy& request, PackageMessageReturnMesteryShopBuy& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        // Here the request names a position in the player's own list, not an id as in the gift
        // shop.
        if (request.m_value < 0 || request.m_value >= static_cast<int>(me.m_mysteryGoods.size()))
          return static_cast<int>(rc::E_NOU_FIND_GOODS);
        CGGoodsInfo& goods = me.m_mysteryGoods[static_cast<size_t>(request.m_value)];
        if (goods.m_value2 != 0) return static_cast<int>(rc::E_GOODS_BUY_OUT);
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        if (base.m_money < goods.m_value1) return static_cast<int>(rc::E_NOT_ENOUGH_MONEY);
        base.m_money -= goods.m_value1;
        // Written through the reference into the player's list, so the offer stays listed but can
        // no longer be bought.
        goods.m_value2 = 1;
        m_collection.GrantBundle(me, goods.m_goods, reply.m_rewards);
        FillMystery(me, reply);
        reply.m_baseInfo = base;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageMesteryShopRefresh, PackageMessageReturnMesteryShopRefresh>(
      player, [this](const PackageMessageMesteryShopRefresh&, PackageMessageReturnMesteryShopRefresh& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        if (base.m_money < kMysteryRefreshCost) return static_cast<int>(rc::E_NOT_ENOUGH_MONEY);
        base.m_money -= kMysteryRefreshCost;
        // The count is only reported; the price of a refresh stays the same however many were
        // made.
        ++me.m_mysteryRefreshCount;
        DealMysteryGoods(me);
        FillMystery(me, reply);
        reply.m_baseInfo = base;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageSmeltingExchange, PackageMessageReturnSmeltingExchange>(
      player, [this](const PackageMessageSmeltingExchange& request, PackageMessageReturnSmeltingExchange& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        const long now = m_world.NowSeconds();
        const CGSmeltingCardExchange* exchange = nullptr;
        for (const CGSmeltingCardExchange& offered : m_exchanges) {
          // The start belongs to the window and the end does not. An offer outside its window is
          // refused like an unknown card.
          if (offered.m_cardId == request.m_cardId && offered.m_start.GetTime_t() <= now &&
              now < offered.m_end.GetTime_t())
            exchange = &offered;
        }
        if (!exchange) return static_cast<int>(rc::E_NOT_FIND_SMELTING_EXCHANGE);
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        if (base.m_token < exchange->m_cost) return static_cast<int>(rc::E_NOT_ENOUGH_TOKEN);
        // Checked before the tokens are taken, since the card needs a free place: a bag of 50 that
        // holds 50 cards refuses the exchange at no cost.
        if (me.m_info.size_card() >= base.m_bag) return static_cast<int>(rc::E_CARD_BAG_FULL);
        base.m_token -= exchange->m_cost;
        m_collection.GrantCard(me, m_collection.MakeCard(exchange->m_cardId, 1, 1), reply.m_rewards);
        reply.m_baseInfo = base;
        return static_cast<int>(rc::E_SUCCESS);
      });
}
