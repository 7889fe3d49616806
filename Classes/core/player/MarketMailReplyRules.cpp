/*
 * Carries the market and mail replies over into the player record. The unread count is derived
 * from the mails, so each mail overload ends by recounting it, after its own changes to the
 * mailbox.
 */
#include "core/player/MarketMailReplyRules.h"

#include "core/record/CGPlayerInfo.h"

void ApplyReply(const PackageMessageReturnWareSell& reply, CGPlayerInfo& player) {
  player.erase_card(reply.m_cardUID);
}

void ApplyReply(const PackageMessageReturnWareBuy& reply, CGPlayerInfo& player) {
  player.m_baseInfo.m_money = reply.m_money;
}

void ApplyReply(const PackageMessageReturnGetMail& reply, CGPlayerInfo& player) {
  player.m_mailInfo = reply.m_mailInfo;
  player.m_mailInfo.CalcUnreadCount();
}

void ApplyReply(const PackageMessageReturnReceiveMail& reply, CGPlayerInfo& player) {
  // A mail that is no longer in the mailbox is passed over, but its rewards and the base record
  // are still applied below.
  if (CGMailData* mail = player.m_mailInfo.GetMailData(reply.m_mailUID)) {
    mail->m_state = reply.m_state;
    mail->ClearAttachment();
  }
  player.UpdateReward(reply.m_baseInfo, reply.m_rewards);
  player.m_mailInfo.CalcUnreadCount();
}

void ApplyReply(const PackageMessageReturnReadMail& reply, CGPlayerInfo& player) {
  if (CGMailData* mail = player.m_mailInfo.GetMailData(reply.m_mailUID)) mail->m_state = reply.m_state;
  player.m_mailInfo.CalcUnreadCount();
}

void ApplyReply(const PackageMessageReturnDeleteMail& reply, CGPlayerInfo& player) {
  player.m_mailInfo.RemoveMailData(reply.m_mailUID);
  // The removed mail may have been an unread one.
  player.m_mailInfo.CalcUnreadCount();
}
