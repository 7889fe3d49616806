/*
 * Answers a player's requests outside battles and the market: notices, AP and PP recovery, bag
 * space, profile changes, invites, feedback, card purchases, payments and rewards. Handlers that
 * return the base info copy it into the reply after their last change, so the client sees the
 * result. Money paid takes one of two routes: Pay collects a pending amount that CheckPay credits
 * later, while a store receipt is credited at once. Both end in Credit, which also sets the VIP
 * level, and that level sets the limits that AP and PP recovery work with. The event rewards are
 * shared by all players, and each player's own progress decides whether one can be taken.
 */
#include "DevPlayerService.h"

#include <climits>
#include <cmath>

#include "DevAccountService.h"
#include "DevCollection.h"
#include "DevHandlerTable.h"
#include "DevSaturating.h"
#include "DevWorld.h"
#include "core/data/CGCommonConfig.h"
#include "core/message/AccountMessages.h"
#include "core/message/ResultCode.h"
#include "core/message/ShopMessages.h"
#include "core/reward/CGRewardManager.h"
#include "core/shop/CGPayManager.h"
#include "core/table/CGVipManager.h"

namespace {

namespace rc = ResultCode;

// How AP or PP recovers: the VIP level's limit, what a potion and a paid recovery add, the price of the day's
// n-th paid recovery.
struct RecoverRule {
  int limit;
  int potionAmount;
  int paidAmount;
  // Takes the number of paid recoveries already made that day, so the first one costs price(0).
  int (*price)(int todayCount);
  int fullCode;
};

// Refused at or above the limit; a potion first, else money at the day's price (the count starts again on a
// new day). The amount is added, so a recovery may pass the limit.
int Recover(CGPlayerBaseInfo& base, int& energy, int& potions, int& todayCount, CGDateTime& day,
            const CGDateTime& now, const RecoverRule& rule) {
  // Compared before the addition: with a limit of 50 and an amount of 50, energy 49 becomes 99,
  // and the next recovery is refused until it falls below 50.
  if (energy >= rule.limit) return rule.fullCode;
  // A potion leaves the money, the day's count and the stored day alone, so it does not raise the
  // price of a later paid recovery.
  if (potions > 0) {
    --potions;
    AddSaturating(energy, rule.potionAmount);
    return rc::E_SUCCESS;
  }
  // Must come before the price is asked. After three paid recoveries yesterday the count of 3
  // becomes 0, the cost is price(0) and the count ends at 1.
  if (!CGDateTime::IsSameDay(day, now)) todayCount = 0;
  const int cost = rule.price(todayCount);
  if (base.m_money < cost) return rc::E_NOT_ENOUGH_MONEY_TO_RECOVER;
  base.m_money -= cost;
  ++todayCount;
  // Marks the count as today's; with an older day left here, the next paid recovery would start
  // the count again at 0.
  day = now;
  AddSaturating(energy, rule.paidAmount);
  return rc::E_SUCCESS;
}

// Without a VIP manager the limits are those of a default CGVipInfo.
CGVipInfo VipOf(const CGPlayerBaseInfo& base) {
  const CGVipManager* vips = CGVipManager::GetInstance();
  return vips ? vips->getVipInfo(base.m_vip) : CGVipInfo();
}

const CGCommonConfig& Config() { return *CGCommonConfig::Create(); }

// Money paid: credited, counted into the total paid and the VIP level.
void Credit(CGPlayerBaseInfo& base, int money) {
  AddSaturating(base.m_money, money);
  AddSaturating(base.m_totalpay, money);
  // Worked out from the total and not counted up, so small payments add up. The whole-number
  // division drops the rest: a total worth two and a half levels gives level 2.
  base.m_vip = base.m_totalpay / DevPlayerService::kPayPerVipLevel;
}

}  // namespace

// Sets up the one event reward on offer, with a single step of gold. The receive handler grants
// the first step and refuses a reward without steps, so the step is added before the reward is
// copied into m_eventRewards.
DevPlayerService::DevPlayerService(DevWorld& world, DevCollection& collection)
    : m_world(world), m_collection(collection) {
  CGEventReward daily;
  daily.Init("Daily gift", m_world.Now(), m_world.Now(), kDailyEventType);
  CGEventRewardInfo step;
  step.m_id = 0;
  step.m_rewards.PushGold(kDailyEventGold);
  daily.m_steps.push_back(step);
  m_eventRewards.push_back(daily);
}

// Handlers that capture this need the service to outlive the table. Those added with E_PLAYER use
// m_player unchecked, since that access requires a player; the two added with E_SESSION may run
// before a player exists and leave the context alone.
void DevPlayerService::Register(DevHandlerTable& table) {
  const auto player = DevHandlerTable::E_PLAYER;

  table.Add<PackageMessageGetNotice, PackageMessageReturnGetNotice>(
      DevHandlerTable::E_SESSION,
      [this](const PackageMessageGetNotice&, PackageMessageReturnGetNotice& reply, DevContext&) {
        reply.m_notices = m_world.Notices();
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageGetBillboard, PackageMessageReturnGetBillboard>(
      DevHandlerTable::E_SESSION,
      [this](const PackageMessageGetBillboard&, PackageMessageReturnGetBillboard& reply, DevContext&) {
        CGBillboardData board;
        board.m_title = "Test server";
        board.m_text = "Everything here lives in memory.";
        board.m_time = m_world.Now();
        reply.m_billboardInfo.m_billboards.push_back(board);
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageRecoverAP, PackageMessageReturnRecoverAP>(
      player,
      [this](const PackageMessageRecoverAP&, PackageMessageReturnRecoverAP& reply, DevContext& context) {
        CGPlayerBaseInfo& base = context.m_player->m_info.m_baseInfo;
        const RecoverRule rule{VipOf(base).m_maxap, Config().m_ginsengRecoverAP, Config().m_allRecoverAP,
                               &CGCommonConfig::GetAPRecoverCost, rc::E_AP_FULL};
        // Recover changes an int while m_AP is stored as a short, so the value goes through a
        // local.
        int ap = base.m_AP;
        int code = Recover(base, ap, base.m_ginseng, base.m_APTodayRecoverCount, base.m_APExtraTime,
                           m_world.Now(), rule);
        // Cut to the range of a short before the cast: 32760 plus 100 is 32860 and is stored as
        // 32767. After a refusal ap is unchanged and the same value is written back.
        base.m_AP = static_cast<short>(ap > SHRT_MAX ? SHRT_MAX : ap);
        reply.m_baseInfo = base;
        return code;
      });

  table.Add<PackageMessageRecoverPP, PackageMessageReturnRecoverPP>(
      player,
      [this](const PackageMessageRecoverPP&, PackageMessageReturnRecoverPP& reply, DevContext& context) {
        CGPlayerBaseInfo& base = context.m_player->m_info.m_baseInfo;
        const RecoverRule rule{VipOf(base).m_maxpp, Config().m_ganodermaRecoverPP, Config().m_allRecoverPP,
                               &CGCommonConfig::GetPPRecoverCost, rc::E_PP_FULL};
        int code = Recover(base, base.m_PP, base.m_ganoderma, base.m_PPTodayRecoverCount, base.m_PPExtraTime,
                           m_world.Now(), rule);
        // Filled after a refusal too, so the reply carries the current state whatever the code.
        reply.m_baseInfo = base;
        return code;
      });

  table.Add<PackageMessageBuyBag, PackageMessageReturnBuyBag>(
      player, [](const PackageMessageBuyBag&, PackageMessageReturnBuyBag& reply, DevContext& context) {
        CGPlayerBaseInfo& base = context.m_player->m_info.m_baseInfo;
        if (base.m_money < kBagCost) return static_cast<int>(rc::E_NOT_ENOUGH_MONEY);
        base.m_money -= kBagCost;
        base.m_bag = static_cast<short>(base.m_bag + kBagStep);
        reply.m_baseInfo = base;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageChangeHeadIcon, PackageMessageReturnChangeHeadIcon>(
      player, [](const PackageMessageChangeHeadIcon& request, PackageMessageReturnChangeHeadIcon& reply,
                 DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        // Only a card recorded in the player's card guide can become the icon.
        if (!info.m_cardGuide.m_cards.count(request.m_headIcon))
          return static_cast<int>(rc::E_CHANGE_HEAD_ICON_ERROR);
        info.m_baseInfo.m_headIcon = request.m_headIcon;
        reply.m_baseInfo = info.m_baseInfo;
        return static_cast<int>(rc::E_SUCCESS);
      });

  // A friend's code: another player's invite code, once per player; the friend counts one more invite.
  table.Add<PackageMessageCommitInviteKey, PackageMessageReturnCommitInviteKey>(
      player, [this](const PackageMessageCommitInviteKey& request, PackageMessageReturnCommitInviteKey& reply,
                     DevContext& context) {
        CGPlayerBaseInfo& base = context.m_player->m_info.m_baseInfo;
        if (base.m_invited) return static_cast<int>(rc::E_ALREADY_COMMIT_INVITE_KEY);
        DevPlayer* inviter = m_world.FindPlayerByInviteKey(request.m_inviteKey);
        // The player's own code is recognised by address, which relies on the lookup returning the
        // kept record and not a copy.
        if (!inviter || inviter == context.m_player) return static_cast<int>(rc::E_INVITE_KEY_ERROR);
        // Set only after a valid code, so a mistyped one leaves the player free to try again.
        base.m_invited = 1;
        AddSaturating(inviter->m_info.m_baseInfo.m_inviteCount, 1);
        reply.m_baseInfo = base;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessagePlayerRename, PackageMessageReturnPlayerRename>(
      player, [this](const PackageMessagePlayerRename& request, PackageMessageReturnPlayerRename& reply,
                     DevContext& context) {
        CGPlayerBaseInfo& base = context.m_player->m_info.m_baseInfo;
        int code = DevAccountService::CheckRoleName(m_world, request.m_roleName);
        // A refused name leaves both the old name and the rename flag as they were.
        if (code != rc::E_SUCCESS) return code;
        base.m_roleName = request.m_roleName;
        base.m_needRename = 0;
        reply.m_roleName = base.m_roleName;
        reply.m_needRename = base.m_needRename;
        return code;
      });

  // Feedback of at least 12 bytes is kept, cut as the feedback form cuts it.
  table.Add<PackageMessageSendSuggestion, PackageMessageReturnSendSuggestion>(
      player, [this](const PackageMessageSendSuggestion& request, PackageMessageReturnSendSuggestion&,
                     DevContext& context) {
        if (request.m_suggestion.size() < static_cast<size_t>(kMinSuggestion))
          return static_cast<int>(rc::E_SUGGESTION_TOO_SHORT);
        // substr takes what there is when a text is shorter than the limit, so an empty contact is
        // kept as empty.
        m_world.RecordSuggestion(context.m_player->m_info.m_baseInfo.m_playerId,
                                 request.m_suggestion.substr(0, kMaxSuggestion),
                                 request.m_contact.substr(0, kMaxContact));
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageGetShopList, PackageMessageReturnGetShopList>(
      player, [](const PackageMessageGetShopList&, PackageMessageReturnGetShopList&, DevContext&) {
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageBuyCard, PackageMessageReturnBuyCard>(
      player,
      [this](const PackageMessageBuyCard& request, PackageMessageReturnBuyCard& reply, DevContext& context) {
        DevPlayer& me = *context.m_player;
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        // The item id is only checked for its sign; any id from 0 up leads to the same random
        // draw.
        if (request.m_shopItemId < 0) return static_cast<int>(rc::E_SHOP_CLOSED);
        if (base.m_money < kCardCost) return static_cast<int>(rc::E_NOT_ENOUGH_MONEY);
        // Checked before the money is taken: with a bag of 50, the fiftieth card can still be
        // bought and the next one is refused.
        if (me.m_info.size_card() >= base.m_bag) return static_cast<int>(rc::E_CARD_BAG_FULL);
        base.m_money -= kCardCost;
        int cardId = m_world.RandomBetween(1, DevCollection::kCardCount);
        m_collection.GrantCard(me, m_collection.MakeCard(cardId, 1, 1), reply.m_rewards);
        reply.m_baseInfo = base;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessagePay, PackageMessageReturnPay>(
      player, [](const PackageMessagePay& request, PackageMessageReturnPay&, DevContext& context) {
        const CGPayOrderInfo& order = request.m_orderInfo;
        // The form !(price > 0) also refuses a price that is not a number: such a value fails
        // every comparison, so a test for <= 0 would let it pass, and so would the upper bound.
        // The bound also keeps the rounding below within range.
        if (order.m_orderId.empty() || !(order.m_price > 0) || order.m_price > 100000)
          return static_cast<int>(rc::E_ORDER_ERROR);
        DevPlayer& me = *context.m_player;
        // Several payments before a check add up here, each rounded to whole money, so 59.6 counts
        // as 60.
        AddSaturating(me.m_pendingPayMoney, std::llround(order.m_price * kMoneyPerPrice));
        // The player record tells the client that money waits for a payment check.
        me.m_info.m_baseInfo.m_payedMoney = me.m_pendingPayMoney;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageCheckPay, PackageMessageReturnCheckPay>(
      player, [](const PackageMessageCheckPay&, PackageMessageReturnCheckPay& reply, DevContext& context) {
        DevPlayer& me = *context.m_player;
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        // Credits whatever is pending, 0 included, so a check with nothing waiting still reports
        // the balance and level. Clearing the amount afterwards keeps the next check from
        // crediting it again.
        Credit(base, me.m_pendingPayMoney);
        me.m_pendingPayMoney = 0;
        base.m_payedMoney = 0;
        reply.m_money = base.m_money;
        reply.m_vip = base.m_vip;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageReceiveReward, PackageMessageReturnReceiveReward>(
      player, [this](const PackageMessageReceiveReward& request, PackageMessageReturnReceiveReward& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        const CGRewardManager* rules = CGRewardManager::GetInstance();
        // Tested before the progress entry is touched, so an unknown rule leaves no entry behind.
        if (request.m_ruleId < 0 || !rules || !rules->GetRewardById(request.m_ruleId))
          return static_cast<int>(rc::E_REWARD_NO_FOUND);
        auto& progress = me.m_info.m_rewardProgress.m_progress[request.m_ruleId];
        progress.m_rewardId = request.m_ruleId;
        ++progress.m_step;
        progress.m_time = m_world.Now();
        DevCollection::GrantGold(me, 100, reply.m_rewards);
        reply.m_baseInfo = me.m_info.m_baseInfo;
        reply.m_progress = progress;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageActivityGet, PackageMessageReturnActivityGet>(
      player, [this](const PackageMessageActivityGet& request, PackageMessageReturnActivityGet& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        auto& taken = me.m_info.m_activityGetInfo.m_taken;
        // An id found in this list was taken before; the entry added below is what refuses the
        // next request for the same activity.
        for (const auto& entry : taken) {
          if (entry.m_id == request.m_activityId) return static_cast<int>(rc::E_ACTIVITY_CANNOT_GET);
        }
        CGActivityPlayerInfo::STaken entry;
        entry.m_id = request.m_activityId;
        entry.m_time = m_world.Now();
        taken.push_back(entry);
        DevCollection::GrantMoney(me, 20, reply.m_rewards);
        reply.m_baseInfo = me.m_info.m_baseInfo;
        reply.m_activityInfo = me.m_info.m_activityGetInfo;
        return static_cast<int>(rc::E_SUCCESS);
      });

  // A store receipt: product id, receipt, transaction id, (unused). A payment of a known product is credited
  // at once; the store's signature is not checked, but a receipt is credited once only, to whoever sends it
  // first: one seen before is refused as an order error.
  table.Add<PackageMessageReceiptIap, PackageMessageReturnReceiptIap>(
      player, [this](const PackageMessageReceiptIap& request, PackageMessageReturnReceiptIap& reply,
                     DevContext& context) {
        const CGPayManager* products = CGPayManager::GetInstance();
        // Goes from product id to price to money; with no pay manager the money is 0 and the
        // request is refused.
        const int money = products ? products->RmbToMoney(products->ProductidToRmb(request.m_text1)) : 0;
        // The order matters: ClaimReceipt runs only when the product is worth money, so a request
        // refused for its product does not use up the receipt.
        if (money <= 0 || !m_world.ClaimReceipt(request.m_text2)) return static_cast<int>(rc::E_ORDER_ERROR);
        CGPlayerBaseInfo& base = context.m_player->m_info.m_baseInfo;
        Credit(base, money);
        reply.m_status = 1;
        reply.m_money = base.m_money;
        reply.m_vip = base.m_vip;
        reply.m_text = request.m_text1;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageGetEventRewardInfo, PackageMessageReturnGetEventRewardInfo>(
      player, [this](const PackageMessageGetEventRewardInfo&, PackageMessageReturnGetEventRewardInfo& reply,
                     DevContext& context) {
        for (const CGEventReward& reward : m_eventRewards) reply.m_eventRewards[reward.m_type] = reward;
        reply.m_progress = context.m_player->m_eventRewardProgress;
        return static_cast<int>(rc::E_SUCCESS);
      });

  // The request's number is the event reward's type; each can be taken once a day.
  table.Add<PackageMessageReceiveEventReward, PackageMessageReturnReceiveEventReward>(
      player, [this](const PackageMessageReceiveEventReward& request,
                     PackageMessageReturnReceiveEventReward& reply, DevContext& context) {
        DevPlayer& me = *context.m_player;
        const CGEventReward* reward = nullptr;
        for (const CGEventReward& offered : m_eventRewards) {
          // The loop runs on to the end, so of two rewards with one type the last is used, the
          // same one the info handler leaves in its reply.
          if (offered.m_type == request.m_value) reward = &offered;
        }
        if (!reward || reward->m_steps.empty()) return static_cast<int>(rc::E_REWARD_NO_FOUND);
        const CGDateTime now = m_world.Now();
        CGPlayerEventRewardProgress::SEventRewardProgress* progress = nullptr;
        for (auto& entry : me.m_eventRewardProgress.m_progress) {
          if (entry.m_eventId == reward->m_type) progress = &entry;
        }
        // A player without an entry has not taken this reward yet and passes.
        if (progress && CGDateTime::IsSameDay(progress->m_time, now))
          return static_cast<int>(rc::E_REWARD_CANNOT_RECEIVE);
        if (!progress) {
          // The entry is added first and its address taken after, since adding one may move those
          // already there.
          me.m_eventRewardProgress.m_progress.emplace_back();
          progress = &me.m_eventRewardProgress.m_progress.back();
          progress->m_eventId = reward->m_type;
        }
        ++progress->m_value1;
        progress->m_time = now;
        // Grants the first step each time, whatever m_value1 has reached.
        m_collection.GrantBundle(me, reward->m_steps.front().m_rewards, reply.m_rewards);
        reply.m_baseInfo = me.m_info.m_baseInfo;
        reply.m_progress = me.m_eventRewardProgress;
        return static_cast<int>(rc::E_SUCCESS);
      });
}
