/*
 * Checks the experience table, whose rows are addressed by position from 0. Load appends one row
 * per Level element, and GetMaxLevel gives the number of rows. Attributes left out are taken from
 * the row before.
 */
#include "core/table/CGPlayerExpConfig.h"

#include <gtest/gtest.h>

#include "support/MemoryFiles.h"

namespace {

TEST(CGPlayerExpConfig, MissingAttributesKeepThePreviousRow) {
  testsupport::MemoryFiles files;
  files.Put("ExpConfig.xml",
            "<Exp><Level exp='10' ap='20' cost='30' slot='3' hp='500'/><Level exp='25' hp='600'/>"
            "<Level/></Exp>");
  CGPlayerExpConfig config;
  ASSERT_EQ(config.Load("ExpConfig.xml"), 1);
  ASSERT_EQ(config.GetMaxLevel(), 3);
  CGPlayerExpConfig::SExpConfig row = config.GetExp(1);
  EXPECT_EQ(row.m_exp, 25);
  // Only exp and hp are given in this row, so ap 20 and slot 3 come from row 0.
  EXPECT_EQ(row.m_ap, 20);
  EXPECT_EQ(row.m_slot, 3);
  EXPECT_EQ(row.m_hp, 600);
  EXPECT_EQ(config.GetExp(2).m_exp, 25);
}

TEST(CGPlayerExpConfig, LevelsOutsideTheTableGiveTheFirstRow) {
  testsupport::MemoryFiles files;
  files.Put("ExpConfig.xml", "<Exp><Level exp='10'/><Level exp='20'/></Exp>");
  CGPlayerExpConfig config;
  ASSERT_EQ(config.Load("ExpConfig.xml"), 1);
  // With two rows the valid positions are 0 and 1, so 2 is already outside and falls back to row
  // 0.
  for (int level : {-1, 2, 1000}) EXPECT_EQ(config.GetExp(level).m_exp, 10) << level;
}

TEST(CGPlayerExpConfig, EmptyTableAnswersZeros) {
  CGPlayerExpConfig config;
  EXPECT_EQ(config.GetMaxLevel(), 0);
  EXPECT_EQ(config.GetExp(0).m_exp, 0);
  testsupport::MemoryFiles files;
  files.Put("ExpConfig.xml", "<Exp/>");
  ASSERT_EQ(config.Load("ExpConfig.xml"), 1);
  // There is no first row to fall back to here, so a zeroed row is returned.
  EXPECT_EQ(config.GetExp(5).m_hp, 0);
}

}  // namespace
