#include "cardbattle/data/InscriptionBaseInfo.h"

#include <gtest/gtest.h>

#include "support/BattleTables.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

using cardbattle::InscriptionBaseInfo;

namespace {

class InscriptionBaseInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::LoadBattleTables(); }
};

TEST_F(InscriptionBaseInfoTest, LoadKeepsFirstDefinitionAndDropsNegativeIds) {
  testsupport::LogCapture log;
  ASSERT_EQ(InscriptionBaseInfo::LoadXml(testsupport::fixturePath("cardbattle/inscriptions.xml")), 1);
  EXPECT_TRUE(log.contains("load xml: inscription id: -1 error"));
  ASSERT_NE(InscriptionBaseInfo::GetInscriptionBaseInfo(21), nullptr);
  EXPECT_EQ(InscriptionBaseInfo::GetInscriptionBaseInfo(21)->m_rare, 2);
  EXPECT_EQ(InscriptionBaseInfo::GetInscriptionBaseInfo(21)->m_section, 1);
  EXPECT_EQ(InscriptionBaseInfo::GetInscriptionBaseInfo(41)->m_section, 0);
  log.clear();
  EXPECT_EQ(InscriptionBaseInfo::GetInscriptionBaseInfo(22), nullptr);
  EXPECT_TRUE(log.contains("InscriptionBaseInfo ID:\"22\" not exist"));

  EXPECT_EQ(InscriptionBaseInfo::LoadXml(testsupport::fixturePath("cardbattle/nothing.xml")), 0);
  EXPECT_EQ(InscriptionBaseInfo::GetInscriptionBaseInfo(21), nullptr);
  EXPECT_EQ(InscriptionBaseInfo::LoadXml(testsupport::fixturePath("cardbattle/wrong_root.xml")), 1);
}

TEST_F(InscriptionBaseInfoTest, NameColours) {
  EXPECT_STREQ(InscriptionBaseInfo::GetComfirmNameColor(21), "181219192");
  EXPECT_STREQ(InscriptionBaseInfo::GetComfirmNameColor(31), "255235191");
  EXPECT_STREQ(InscriptionBaseInfo::GetComfirmNameColor(41), "222247255") << "rare 0";
  EXPECT_STREQ(InscriptionBaseInfo::GetComfirmNameColor(5), "222247255") << "no definition";
}

TEST_F(InscriptionBaseInfoTest, Conflicts) {
  // Card 3 (Rare 3) has at stage 3 the skills 11 (prototype 1) and 21 (prototype 203).
  // Groups: {1, 231} and {203, 206}.
  struct Case {
    int card, inscription;
    bool conflict;
  } cases[] = {
      {3, 21, true},    // same prototype as one of the card's skills (203)
      {3, 41, true},    // 231 is grouped with the card's prototype 1
      {3, 31, true},    // 206 is grouped with the card's prototype 203
      {3, 0, false},    // inscription 0 (random) never conflicts
      {300, 21, false}, // no card definition
      {3, 51, false},   // prototype 7 is neither taken nor grouped
      {3, 99, false},   // no skill definition for the inscription
      {1, 21, false},   // card 1 has no skills
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InscriptionBaseInfo::GetConflict(c.card, c.inscription), c.conflict) << c.card << "/" << c.inscription;
  }
}

}  // namespace
