/*
 * Pairs client requests with the replies that answer them. Each constructor fixes a protocol code,
 * and a reply's code is its request's plus one, which is how WebClient::IsForeign tells an answer
 * from a stray reply. MESSAGE_BODY lists the fields a message carries beyond those of its base
 * class, and a class without it adds none. A sender fills a request and WebClient stamps the
 * common fields. Replies that change the player are then folded into CGPlayerInfo by their Apply
 * methods.
 */
#pragma once

// Shop, payment, reward, activity and event reward messages, and the mystery and gift shops of the scripts.

#include <map>
#include <string>
#include <vector>

#include "core/activity/CGActivityPlayerInfo.h"
#include "core/activity/CGEventReward.h"
#include "core/message/MessageBody.h"
#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageReturn.h"
#include "core/message/ProtocolCode.h"
#include "core/record/CGPlayerBaseInfo.h"
#include "core/record/CGPlayerEventRewardProgress.h"
#include "core/record/CGPlayerRewardProgress.h"
#include "core/reward/CGGeneralRewardsReturn.h"
#include "core/shop/CGGoodsInfo.h"
#include "core/shop/CGPayOrderInfo.h"
#include "core/shop/CGPlayerGiftShopInfo.h"
#include "core/shop/CGShopStruct.h"

class PackageMessageBuyCard : public PackageMessage {
 public:
  PackageMessageBuyCard() : PackageMessage(P_BUY_CARD) {}
  int m_shopItemId = 0;
  MESSAGE_BODY(m_shopItemId)
};

class PackageMessageReturnBuyCard : public PackageMessageReturn {
 public:
  // Derived from the request's constant, so the pair stays matched if P_BUY_CARD is renumbered.
  // The other replies built on a P_ constant follow the same pattern.
  PackageMessageReturnBuyCard() : PackageMessageReturn(P_BUY_CARD + 1) {}
  CGGeneralRewardsReturn m_rewards;
  // The player's base record as the reply reports it; Apply passes it to UpdateReward together
  // with m_rewards.
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_rewards, m_baseInfo)
};

class PackageMessageGetShopList : public PackageMessage {
 public:
  PackageMessageGetShopList() : PackageMessage(P_GET_SHOP_LIST) {}
};

class PackageMessageReturnGetShopList : public PackageMessageReturn {
 public:
  PackageMessageReturnGetShopList() : PackageMessageReturn(P_GET_SHOP_LIST + 1) {}
  CGShopStruct m_shopStruct;
  MESSAGE_BODY(m_shopStruct)
};

class PackageMessageReceiveReward : public PackageMessage {
 public:
  PackageMessageReceiveReward() : PackageMessage(P_RECEIVE_REWARD) {}
  // Starts at -1, unlike the other request fields here, so an unset rule cannot be mistaken for
  // rule 0.
  int m_ruleId = -1;
  MESSAGE_BODY(m_ruleId)
};

class PackageMessageReturnReceiveReward : public PackageMessageReturn {
 public:
  PackageMessageReturnReceiveReward() : PackageMessageReturn(P_RECEIVE_REWARD + 1) {}
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  // The state of a single reward, not the whole table. Its own m_rewardId decides which entry of
  // the player's progress it replaces.
  CGPlayerRewardProgress::SRewardProgress m_progress;
  MESSAGE_BODY(m_rewards, m_baseInfo, m_progress)
};

class PackageMessageActivityGet : public PackageMessage {
 public:
  PackageMessageActivityGet() : PackageMessage(P_ACTIVITY_GET) {}
  int m_activityId = 0;
  MESSAGE_BODY(m_activityId)
};

class PackageMessageReturnActivityGet : public PackageMessageReturn {
 public:
  PackageMessageReturnActivityGet() : PackageMessageReturn(P_ACTIVITY_GET + 1) {}
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  // Replaces the player's stored m_activityGetInfo as a whole, so it has to describe the complete
  // state and not just a change.
  CGActivityPlayerInfo m_activityInfo;
  MESSAGE_BODY(m_rewards, m_baseInfo, m_activityInfo)
};

class PackageMessageSmeltingExchange : public PackageMessage {
 public:
  PackageMessageSmeltingExchange() : PackageMessage(P_SMELTING_EXCHANGE) {}
  int m_cardId = 0;  // of the chosen card exchange
  MESSAGE_BODY(m_cardId)
};

class PackageMessageReturnSmeltingExchange : public PackageMessageReturn {
 public:
  PackageMessageReturnSmeltingExchange() : PackageMessageReturn(P_SMELTING_EXCHANGE + 1) {}
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_rewards, m_baseInfo)
};

class PackageMessageGetEventRewardInfo : public PackageMessage {
 public:
  PackageMessageGetEventRewardInfo() : PackageMessage(P_GET_EVENT_REWARD_INFO) {}
};

class PackageMessageReturnGetEventRewardInfo : public PackageMessageReturn {
 public:
  PackageMessageReturnGetEventRewardInfo() : PackageMessageReturn(P_GET_EVENT_REWARD_INFO + 1) {}
  std::map<int, CGEventReward> m_eventRewards;  // by type; a later reward of a type replaces the earlier
  CGPlayerEventRewardProgress m_progress;
  // The key is taken from each reward's m_type instead of being sent separately. Rewards of types
  // 3, 5 and 3 therefore give two entries, with the third reward held under key 3.
  MESSAGE_BODY(wire::keyedBy<wire::CountWidth::I32, wire::OnDuplicate::KeepLast>(m_eventRewards,
                                                                                 &CGEventReward::m_type),
               m_progress)
};

class PackageMessageReceiveEventReward : public PackageMessage {
 public:
  PackageMessageReceiveEventReward() : PackageMessage(P_RECEIVE_EVENT_REWARD) {}
  int m_value = 0;
  MESSAGE_BODY(m_value)
};

class PackageMessageReturnReceiveEventReward : public PackageMessageReturn {
 public:
  PackageMessageReturnReceiveEventReward() : PackageMessageReturn(P_RECEIVE_EVENT_REWARD + 1) {}
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  CGPlayerEventRewardProgress m_progress;
  MESSAGE_BODY(m_rewards, m_baseInfo, m_progress)
};

class PackageMessagePay : public PackageMessage {
 public:
  PackageMessagePay() : PackageMessage(P_PAY) {}
  CGPayOrderInfo m_orderInfo;
  MESSAGE_BODY(m_orderInfo)
};

// Carries nothing beyond the common reply fields. The new balance comes from the payment check
// pair instead, so a successful answer here does not change the player's money.
class PackageMessageReturnPay : public PackageMessageReturn {
 public:
  PackageMessageReturnPay() : PackageMessageReturn(P_PAY + 1) {}
};

// Needs no fields of its own, because WebClient stamps the player id and verification into each
// main or background request.
class PackageMessageCheckPay : public PackageMessage {
 public:
  PackageMessageCheckPay() : PackageMessage(P_CHECK_PAY) {}
};

class PackageMessageReturnCheckPay : public PackageMessageReturn {
 public:
  PackageMessageReturnCheckPay() : PackageMessageReturn(P_CHECK_PAY + 1) {}
  // The whole balance, not the amount just paid; Apply derives the credited amount from its
  // difference to the player's current money.
  int m_money = 0;
  // Copied to the player even when the balance has not grown.
  int m_vip = 0;
  MESSAGE_BODY(m_money, m_vip)
};

class PackageMessageReceiptIap : public PackageMessage {
 public:
  // Written as a literal here and in the reply, so the plus-one relation between 404 and 405 has
  // to be kept by hand. The same goes for the mystery and gift shop pairs below.
  PackageMessageReceiptIap() : PackageMessage(404) {}
  std::string m_text1;
  std::string m_text2;
  std::string m_text3;
  std::string m_text4;
  MESSAGE_BODY(m_text1, m_text2, m_text3, m_text4)
};

class PackageMessageReturnReceiptIap : public PackageMessageReturn {
 public:
  PackageMessageReturnReceiptIap() : PackageMessageReturn(405) {}
  int m_status = 0;
  // A fresh reply holds zero here as well as in m_status and m_vip, so zero alone does not show
  // that the field was received.
  int m_money = 0;
  int m_vip = 0;
  std::string m_text;
  MESSAGE_BODY(m_status, m_money, m_vip, m_text)
};

// Mystery shop and gift shop: sent and read by the scripts only.

class PackageMessageMesteryShopGet : public PackageMessage {
 public:
  PackageMessageMesteryShopGet() : PackageMessage(540) {}
};

class PackageMessageReturnMesteryShopGet : public PackageMessageReturn {
 public:
  PackageMessageReturnMesteryShopGet() : PackageMessageReturn(541) {}
  int m_value1 = 0;
  int m_value2 = 0;
  // The same two values and goods list lead the replies to get, buy and refresh, so a reader of
  // one layout can start on the others in the same way.
  std::vector<CGGoodsInfo> m_goods;
  MESSAGE_BODY(m_value1, m_value2, m_goods)
};

class PackageMessageMesteryShopBuy : public PackageMessage {
 public:
  PackageMessageMesteryShopBuy() : PackageMessage(542) {}
  int m_value = 0;
  MESSAGE_BODY(m_value)
};

class PackageMessageReturnMesteryShopBuy : public PackageMessageReturn {
 public:
  PackageMessageReturnMesteryShopBuy() : PackageMessageReturn(543) {}
  int m_value1 = 0;
  int m_value2 = 0;
  std::vector<CGGoodsInfo> m_goods;
  // Follows the goods list in the body. Apply uses only this and the base info, so the two values
  // and the goods are left to whoever reads the reply.
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_value1, m_value2, m_goods, m_rewards, m_baseInfo)
};

class PackageMessageMesteryShopRefresh : public PackageMessage {
 public:
  PackageMessageMesteryShopRefresh() : PackageMessage(544) {}
};

class PackageMessageReturnMesteryShopRefresh : public PackageMessageReturn {
 public:
  PackageMessageReturnMesteryShopRefresh() : PackageMessageReturn(545) {}
  int m_value1 = 0;
  int m_value2 = 0;
  std::vector<CGGoodsInfo> m_goods;
  // A refresh carries the base record but no rewards, unlike a purchase.
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_value1, m_value2, m_goods, m_baseInfo)
};

class PackageMessageGiftShopGet : public PackageMessage {
 public:
  PackageMessageGiftShopGet() : PackageMessage(550) {}
};

class PackageMessageReturnGiftShopGet : public PackageMessageReturn {
 public:
  PackageMessageReturnGiftShopGet() : PackageMessageReturn(551) {}
  // The gift shop's state, carried by both the get and the buy reply, so a purchase can be shown
  // without a second get request.
  CGPlayerGiftShopInfo m_giftShop;
  MESSAGE_BODY(m_giftShop)
};

class PackageMessageGiftShopBuy : public PackageMessage {
 public:
  PackageMessageGiftShopBuy() : PackageMessage(552) {}
  int m_value = 0;
  MESSAGE_BODY(m_value)
};

class PackageMessageReturnGiftShopBuy : public PackageMessageReturn {
 public:
  PackageMessageReturnGiftShopBuy() : PackageMessageReturn(553) {}
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  CGPlayerGiftShopInfo m_giftShop;
  MESSAGE_BODY(m_rewards, m_baseInfo, m_giftShop)
};
