/*
 * Checks the VIP table: which level a paid sum reaches, and which limits and description lines
 * belong to a level. The fixture loads one table with gaps and a repeated level, and the tests
 * read it through the two lookups.
 */
#include "core/table/CGVipManager.h"

#include <gtest/gtest.h>

#include "support/MemoryFiles.h"

namespace {

class CGVipManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_files.Put("VipReward.xml",
                "<Vip><VipReward level='0' limit='0' apmax='100' ppmax='10' sellmax='5'>"
                "<DescText text='Base'/></VipReward>"
                "<VipReward level='1' limit='100' apmax='120'><DescText text='a'/><DescText/>"
                "<DescText text='b'/></VipReward>"
                "<VipReward level='2' limit='500'/>"
                "<VipReward level='1' limit='9999' apmax='1'/></Vip>");
    ASSERT_EQ(m_vip.Load("VipReward.xml"), 1);
  }
  testsupport::MemoryFiles m_files;
  CGVipManager m_vip;
};

TEST_F(CGVipManagerTest, LevelByPayIsTheHighestLimitReached) {
  struct Case {
    int paid;
    int level;
  };
  // A level is reached at exactly its limit: 99 stays at level 0 and 100 gives 1. Negative sums
  // also give 0.
  for (Case c :
       {Case{-5, 0}, Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{499, 1}, Case{500, 2}, Case{1 << 30, 2}}) {
    EXPECT_EQ(m_vip.getVipLevelByPay(c.paid), c.level) << c.paid;
  }
}

TEST_F(CGVipManagerTest, EntriesKeepThePreviousValuesAndTheirOwnLines) {
  CGVipInfo one = m_vip.getVipInfo(1);
  EXPECT_EQ(one.m_limit, 100);  // the later level 1 entry is ignored
  EXPECT_EQ(one.m_maxap, 120);
  // Level 1 sets only limit and apmax, so 10 and 5 come from level 0.
  EXPECT_EQ(one.m_maxpp, 10);
  EXPECT_EQ(one.m_maxsell, 5);
  // The DescText without a text adds no line.
  EXPECT_EQ(one.m_desc, (std::vector<std::string>{"a", "b"}));
  CGVipInfo two = m_vip.getVipInfo(2);
  EXPECT_EQ(two.m_maxap, 120);
  // Numbers carry over from the entry before, but description lines do not.
  EXPECT_TRUE(two.m_desc.empty());
}

TEST_F(CGVipManagerTest, UnknownLevelGivesTheLowest) {
  EXPECT_EQ(m_vip.getVipInfo(7).m_maxap, 100);
  EXPECT_EQ(m_vip.getVipInfo(-1).m_level, 0);
  CGVipManager empty;
  // An empty table has no lowest entry, so a default one with zeros comes back.
  EXPECT_EQ(empty.getVipInfo(3).m_maxap, 0);
  EXPECT_EQ(empty.getVipLevelByPay(100), 0);
}

}  // namespace
