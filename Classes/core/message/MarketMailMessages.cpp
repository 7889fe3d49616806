/*
 * Applies the outcome of a market or mail reply to the given CGPlayerInfo. The market replies
 * change the cards or the money. The four mail replies change the mail list and then end with
 * CalcUnreadCount, so that the unread count follows the new states.
 */
#include "core/message/MarketMailMessages.h"

#include "core/player/CGPlayerInfo.h"

void PackageMessageReturnWareSell::Apply(CGPlayerInfo& player) const { player.erase_card(m_cardUID); }

void PackageMessageReturnWareBuy::Apply(CGPlayerInfo& player) const { player.m_baseInfo.m_money = m_money; }

void PackageMessageReturnGetMail::Apply(CGPlayerInfo& player) const {
  player.m_mailInfo = m_mailInfo;
  player.m_mailInfo.CalcUnreadCount();
}

void PackageMessageReturnReceiveMail::Apply(CGPlayerInfo& player) const {
  // An unknown mail UID skips only the mail's own update; the rewards below are still applied.
  if (CGMailData* mail = player.m_mailInfo.GetMailData(m_mailUID)) {
    mail->m_state = m_state;
    mail->ClearAttachment();
  }
  player.UpdateReward(m_baseInfo, m_rewards);
  player.m_mailInfo.CalcUnreadCount();
}

void PackageMessageReturnReadMail::Apply(CGPlayerInfo& player) const {
  if (CGMailData* mail = player.m_mailInfo.GetMailData(m_mailUID)) mail->m_state = m_state;
  player.m_mailInfo.CalcUnreadCount();
}

void PackageMessageReturnDeleteMail::Apply(CGPlayerInfo& player) const {
  player.m_mailInfo.RemoveMailData(m_mailUID);
  player.m_mailInfo.CalcUnreadCount();
}
