/*
 * Covers the mailbox, a single mail and the copying of notices, with objects built in memory. The
 * mailbox looks mails up by id in list order, so when ids repeat, both finding and removing act on
 * the first one.
 */
#include "core/data/CGPlayerMailInfo.h"

#include <gtest/gtest.h>

#include "core/data/CGNoticeData.h"

namespace {

CGMailData mail(long long uid, int state) {
  CGMailData m;
  m.m_mailUID = uid;
  m.m_state = state;
  return m;
}

TEST(CGPlayerMailInfo, CountsUnreadAndFindsAndRemovesTheFirstOfAnId) {
  CGPlayerMailInfo box;
  // Two mails share id 3 but differ in state, so the state tells which one was found. Unread are
  // the mails with id 1 and the first with id 3, hence a count of 2.
  box.m_mails = {mail(1, CGMailData::ES_UNREAD), mail(2, CGMailData::ES_READ), mail(3, CGMailData::ES_UNREAD),
                 mail(3, CGMailData::ES_DELETED)};
  box.CalcUnreadCount();
  EXPECT_EQ(box.m_mailUnreadCount, 2);
  ASSERT_NE(box.GetMailData(3), nullptr);
  EXPECT_EQ(box.GetMailData(3)->m_state, CGMailData::ES_UNREAD);
  EXPECT_EQ(box.GetMailData(9), nullptr);
  box.RemoveMailData(3);
  // Removing an id that is not there changes nothing: three of the four mails remain.
  box.RemoveMailData(9);
  ASSERT_EQ(box.m_mails.size(), 3u);
  EXPECT_EQ(box.GetMailData(3)->m_state, CGMailData::ES_DELETED);
}

TEST(CGMailData, AttachmentIsAnyRewardItem) {
  CGMailData m;
  EXPECT_FALSE(m.HaveAttachment());
  m.m_attach.PushGold(10);
  EXPECT_TRUE(m.HaveAttachment());
  m.ClearAttachment();
  EXPECT_FALSE(m.HaveAttachment());
}

TEST(CGNoticeData, CloneCopiesTheNoticeAndOnlyTheFlagsOfAnUndefinedCard) {
  CGNoticeData other;
  other.m_type = CGNoticeData::ENT_CARD_STAR_MAX;
  other.m_playerUID = 8;
  other.m_playerName = "Lu Bu";
  other.m_noticeTime.SetTime_Str("2014-3-7-9-5-0");
  other.m_param = 3;
  other.m_param2 = "x";
  other.m_card.m_CardUID = 100;
  other.m_card.m_CardID = 998;  // no definition loaded
  other.m_card.m_tradeable = 0;
  other.m_card.m_locked = 1;
  CGNoticeData notice;
  // These values differ from the source card's, so the checks can tell that clone left them alone.
  // With no definition for card 998, just the tradeable and locked flags are taken over.
  notice.m_card.m_CardUID = 5;
  notice.m_card.m_Exp = 9;
  notice.clone(&other);
  EXPECT_EQ(notice.m_type, CGNoticeData::ENT_CARD_STAR_MAX);
  EXPECT_EQ(notice.m_playerName, "Lu Bu");
  EXPECT_TRUE(notice.m_noticeTime.isEquel(other.m_noticeTime));
  EXPECT_EQ(notice.m_noticeTime.m_wday, other.m_noticeTime.m_wday);
  EXPECT_EQ(notice.m_param2, "x");
  EXPECT_EQ(notice.m_card.m_CardUID, 5);
  EXPECT_EQ(notice.m_card.m_Exp, 9);
  EXPECT_EQ(notice.m_card.m_tradeable, 0);
  EXPECT_EQ(notice.m_card.m_locked, 1);
}

}  // namespace
