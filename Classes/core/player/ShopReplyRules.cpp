/*
 * Carries the shop replies over into the player record. The granting replies hand the base record
 * and the rewards to UpdateReward, and two of them then store their own progress or activity
 * state. The payment check has no rewards: it works out the credit by comparing the money totals.
 */
#include "core/player/ShopReplyRules.h"

#include <algorithm>
#include <climits>

#include "core/record/CGPlayerInfo.h"

void ApplyReply(const PackageMessageReturnBuyCard& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
}

void ApplyReply(const PackageMessageReturnReceiveReward& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
  // Adds the entry for this reward id or overwrites the one already there.
  player.m_rewardProgress.m_progress[reply.m_progress.m_rewardId] = reply.m_progress;
}

void ApplyReply(const PackageMessageReturnActivityGet& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
  player.m_activityGetInfo = reply.m_activityInfo;
}

void ApplyReply(const PackageMessageReturnSmeltingExchange& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
}

void ApplyReply(const PackageMessageReturnReceiveEventReward& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
}

void ApplyReply(const PackageMessageReturnMesteryShopBuy& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
}

void ApplyReply(const PackageMessageReturnGiftShopBuy& reply, CGPlayerInfo& player) {
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
}

int ApplyReply(const PackageMessageReturnCheckPay& reply, CGPlayerInfo& player) {
  CGPlayerBaseInfo& base = player.m_baseInfo;
  int credited = 0;
  // With 100 money and a reply of 160, 60 is credited and a total paid of 500 becomes 560. An
  // equal or lower amount changes neither the money nor the totals.
  if (reply.m_money > base.m_money) {
    // The difference must be taken before m_money is overwritten below; it is computed in long
    // long and capped, so it cannot overflow int.
    credited =
        static_cast<int>(std::min<long long>(static_cast<long long>(reply.m_money) - base.m_money, INT_MAX));
    base.m_totalpay =
        static_cast<int>(std::min<long long>(static_cast<long long>(base.m_totalpay) + credited, INT_MAX));
    base.m_money = reply.m_money;
    base.m_payedMoney = 0;
  }
  base.m_vip = reply.m_vip;
  return credited;
}
