/*
 * Folds the data of shop and reward replies into the local player record. Every reply but the
 * payment check hands its base info and rewards to CGPlayerInfo::UpdateReward, and two of those
 * then store one extra piece of state. The payment check works out what was credited by comparing
 * balances.
 */
#include "core/message/ShopMessages.h"

#include <algorithm>
#include <climits>

#include "core/player/CGPlayerInfo.h"

void PackageMessageReturnBuyCard::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
}

void PackageMessageReturnReceiveReward::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
  // Stored under the id that the progress itself carries, so the progress of other rewards stays
  // as it was.
  player.m_rewardProgress.m_progress[m_progress.m_rewardId] = m_progress;
}

void PackageMessageReturnActivityGet::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
  player.m_activityGetInfo = m_activityInfo;
}

void PackageMessageReturnSmeltingExchange::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
}

void PackageMessageReturnReceiveEventReward::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
}

void PackageMessageReturnMesteryShopBuy::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
}

void PackageMessageReturnGiftShopBuy::Apply(CGPlayerInfo& player) const {
  player.UpdateReward(m_baseInfo, m_rewards);
}

// Returns the amount credited since the last known balance. With 100 held and 160 in the reply, it
// returns 60, raises m_totalpay by 60 and sets the balance to 160. An equal or lower balance
// returns 0 and leaves both fields alone, while m_vip is copied either way.
int PackageMessageReturnCheckPay::Apply(CGPlayerInfo& player) const {
  CGPlayerBaseInfo& base = player.m_baseInfo;
  int credited = 0;
  if (m_money > base.m_money) {
    // The subtraction is done in long long because a negative held balance could push the
    // difference past INT_MAX, where it is capped.
    credited = static_cast<int>(std::min<long long>(static_cast<long long>(m_money) - base.m_money, INT_MAX));
    base.m_totalpay =
        static_cast<int>(std::min<long long>(static_cast<long long>(base.m_totalpay) + credited, INT_MAX));
    base.m_money = m_money;
  }
  base.m_vip = m_vip;
  return credited;
}
