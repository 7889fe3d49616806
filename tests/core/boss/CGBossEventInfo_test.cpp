/*
 * Tests one boss event: which boss is on or comes next in the week, how player numbers set the
 * boss's HP percentage, and how the XML attributes and rewards are read. Appearances are given in
 * hours of the week, counted from Monday 0:00 as 0 to Sunday 23:00 as 167. Most cases pass the
 * hour directly; one test goes through the server clock to check the conversion.
 */
#include "core/boss/CGBossEventInfo.h"

#include <gtest/gtest.h>

#include "support/FixedGameClock.h"
#include "support/XmlRecord.h"

namespace {

CGBossEventInfo loaded(const char* xml) { return testsupport::LoadFromXml<CGBossEventInfo>(xml); }

TEST(CGBossEventInfo, AppearanceOnNowOrNext) {
  // The appearances are out of order in the XML to exercise the sorting. The start hour belongs to
  // an appearance and the end hour does not, so hour 14 already gives boss 2. At 38 boss 9 is
  // passed over because 50 to 50 has no length, and boss 1 is next after 10 - 38 + 168 = 140
  // hours.
  CGBossEventInfo event = loaded(
      "<SpecialLevel><BossLevel bossid='2' starttime='34' endtime='38'/>"
      "<BossLevel bossid='1' starttime='10' endtime='14'/><BossLevel bossid='9' starttime='50' endtime='50'/>"
      "</SpecialLevel>");
  struct Case {
    int weekHour;
    int boss;
  };
  // Sunday 23:00 (167): the Monday appearance is next, 10 - 167 + 168 = 11 hours away.
  for (Case c :
       {Case{12, 1}, Case{10, 1}, Case{14, 2}, Case{15, 2}, Case{36, 2}, Case{38, 1}, Case{167, 1}}) {
    EXPECT_EQ(event.GetBossEventInfoAt(c.weekHour).m_bossInfoId, c.boss) << c.weekHour;
  }
  EXPECT_EQ(event.m_bossLevels.front().m_bossInfoId, 1);  // held in ascending start
}

TEST(CGBossEventInfo, WrappingAppearance) {
  // An end below the start carries the appearance over into the next week, here from Sunday 16:00
  // to Monday 4:00. At hour 120 the start at 100 is 148 hours away, so boss 7 comes first.
  CGBossEventInfo event = loaded(
      "<SpecialLevel><BossLevel bossid='7' starttime='160' endtime='4'/>"
      "<BossLevel bossid='8' starttime='100' endtime='110'/></SpecialLevel>");
  for (int hour : {160, 165, 167, 0, 2, 3}) EXPECT_EQ(event.GetBossEventInfoAt(hour).m_bossInfoId, 7) << hour;
  EXPECT_EQ(event.GetBossEventInfoAt(4).m_bossInfoId, 8);
  EXPECT_EQ(event.GetBossEventInfoAt(120).m_bossInfoId, 7);  // 40 hours to its start
}

TEST(CGBossEventInfo, HoursAtTheEndsOfTheIntRangeAreMeasuredWithoutOverflow) {
  // Saturated table numbers: the far-negative start is "next" by the rule's arithmetic.
  CGBossEventInfo event = loaded(
      "<SpecialLevel><BossLevel bossid='4' starttime='-99999999999' endtime='3'/>"
      "<BossLevel bossid='5' starttime='99999999999' endtime='3'/></SpecialLevel>");
  // Taking 10 from the lowest int leaves the int range before 168 is added, so the distance needs
  // a wider type.
  EXPECT_EQ(event.GetBossEventInfoAt(10).m_bossInfoId, 4);
  EXPECT_EQ(event.GetBossEventInfoAt(167).m_bossInfoId, 4);
}

TEST(CGBossEventInfo, NoAppearanceGivesZeros) {
  CGBossEventInfo event =
      loaded("<SpecialLevel><BossLevel bossid='3' starttime='5' endtime='5'/></SpecialLevel>");
  // With nothing to show, the caller gets a zeroed record, so a boss id of 0 means none.
  BossEventInfo none = event.GetBossEventInfoAt(1);
  EXPECT_EQ(none.m_bossInfoId, 0);
  EXPECT_EQ(none.m_startHour, 0);
  EXPECT_EQ(none.m_endHour, 0);
}

TEST(CGBossEventInfo, CurrentAppearanceFollowsTheServerClock) {
  CGBossEventInfo event = loaded(
      "<SpecialLevel><BossLevel bossid='1' starttime='10' endtime='14'/>"
      "<BossLevel bossid='2' starttime='34' endtime='38'/></SpecialLevel>");
  testsupport::FixedGameClock clock("2014-3-10-12-0-0");  // Monday
  EXPECT_EQ(event.GetBossEventInfo().m_bossInfoId, 1);
  // Three hours on, it is hour 15: boss 1 ended at 14, so the next one is returned.
  CGDateTime::SetServerTimeOffset(3 * 3600);
  EXPECT_EQ(event.GetBossEventInfo().m_bossInfoId, 2);
}

TEST(CGBossEventInfo, HpPercentByPlayersOnline) {
  CGBossEventInfo event = loaded(
      "<SpecialLevel><HPPercent><HPSection onlinestart='1' onlineend='100' percent='80'/>"
      "<HPSection onlinestart='101' onlineend='500' percent='100'/><HPSection onlineend='900'/>"
      "</HPPercent></SpecialLevel>");
  struct Case {
    int online;
    int percent;
  };
  // Both ends of a section count as inside. Numbers that no section covers, such as 0 and 901,
  // give 100 percent.
  for (Case c :
       {Case{50, 80}, Case{101, 100}, Case{700, 100}, Case{900, 100}, Case{901, 100}, Case{0, 100}}) {
    EXPECT_EQ(event.GetCurrentHpPercent(c.online), c.percent) << c.online;
  }
  ASSERT_EQ(event.m_hpSections.size(), 3u);
  EXPECT_EQ(event.m_hpSections[2].m_onlineStart, 101);  // missing attributes keep the previous section's
}

TEST(CGBossEventInfo, AttributesTemplatesAndSlayReward) {
  CGBossEventInfo event = loaded(
      "<SpecialLevel slid='4' name='Colossus' type='dailyboss' starttime='3' eventdesc='E' weekdesc='W'>"
      "<WeekSpecialReward><RankRewardTemplate onlinestart='0' onlineend='99'>"
      "<RankReward rankstart='1' rankend='10'><Gold value='5'/></RankReward></RankRewardTemplate>"
      "<RankRewardTemplate onlinestart='100'/></WeekSpecialReward>"
      "<BossLevel bossid='3' reborn='30' starttime='1' endtime='5'/><BossLevel starttime='8' endtime='9'/>"
      "<SlayReward><Ticket value='2'/></SlayReward></SpecialLevel>");
  EXPECT_EQ(event.m_configId, 4);
  EXPECT_EQ(event.m_type, CGBossEventInfo::kDailyBossType);
  EXPECT_EQ(event.m_startTime, 3);
  EXPECT_EQ(event.m_weekDesc, "W");
  EXPECT_TRUE(event.m_rankRewardTemplates.empty());
  // The second template has no rewards and is dropped.
  ASSERT_EQ(event.m_weekRankRewardTemplates.size(), 1u);
  EXPECT_EQ(event.m_weekRankRewardTemplates[0].m_reward.GetMaxRewardRank(), 10);
  ASSERT_EQ(event.m_bossLevels.size(), 2u);
  // The second BossLevel names neither bossid nor reborn and takes both from the one before it.
  EXPECT_EQ(event.m_bossLevels[1].m_bossInfoId, 3);
  EXPECT_EQ(event.m_bossLevels[1].m_intervalReborn, 30);
  EXPECT_EQ(event.m_slayReward.GetReward(0).m_value, 2);
  EXPECT_EQ(loaded("<SpecialLevel type='weekly'/>").m_type, 0);
}

}  // namespace
