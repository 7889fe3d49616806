/*
 * Checks the static card table: how LoadXml fills it, how lookups report a bad id, and which
 * values are computed from a definition. The table is shared by the whole process and each load
 * replaces it, so a test sees whatever was loaded last. The plain tests therefore load their own
 * file, while those on the fixture class start from the common battle tables. Messages are checked
 * through a LogCapture, which must exist before the call that logs.
 */
#include "cardbattle/data/CardBaseInfo.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cardbattle/records/CardInfo.h"
#include "support/BattleTables.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

using cardbattle::CardBaseInfo;
using cardbattle::CardInfo;
using testsupport::fixturePath;

namespace {

// Stars come before level in the arguments: Card(3, 2, 10) is card 3 with two stars at level 10.
// Fields not set here keep what the CardInfo constructor gives them.
CardInfo Card(int id, int stars = 0, int level = 1, float attack = 0, float hp = 0) {
  CardInfo card;
  card.m_CardID = id;
  card.m_Stars = stars;
  card.m_Level = level;
  card.m_Attack = attack;
  card.m_HP = hp;
  return card;
}

// Ids 0 and 998 are accepted while -1 and 999 are refused, so both ends of the range are covered.
// A refused or repeated element is logged and skipped, and the load as a whole still returns 1.
TEST(CardBaseInfoLoad, KeepsIdsOfTheTableAndLogsTheRest) {
  testsupport::LogCapture log;
  ASSERT_EQ(CardBaseInfo::LoadXml(fixturePath("cardbattle/cards_edge.xml")), 1);

  ASSERT_NE(CardBaseInfo::GetCardBaseInfo(0), nullptr);
  EXPECT_STREQ(CardBaseInfo::GetCardBaseInfo(0)->GetName(), "Zero");
  ASSERT_NE(CardBaseInfo::GetCardBaseInfo(998), nullptr);
  EXPECT_TRUE(log.contains("load xml: card id: 999 error"));
  EXPECT_TRUE(log.contains("load xml: card id: -1 error"));
  EXPECT_TRUE(log.contains("load xml: card id: 5 already exists"));
  EXPECT_STREQ(CardBaseInfo::GetCardBaseInfo(5)->GetName(), "First Five");
  EXPECT_EQ(CardBaseInfo::GetCardBaseInfo(7), nullptr) << "only Card elements are read";

  // Empties the log so that the checks below see only what the lookups write. An id outside the
  // range is reported as an error, one inside it without a definition as not existing.
  log.clear();
  EXPECT_EQ(CardBaseInfo::GetCardBaseInfo(999), nullptr);
  EXPECT_EQ(CardBaseInfo::GetCardBaseInfo(-1), nullptr);
  EXPECT_EQ(CardBaseInfo::GetCardBaseInfo(3), nullptr);
  EXPECT_TRUE(log.contains("CardBaseInfo ID:\"999\" error"));
  EXPECT_TRUE(log.contains("CardBaseInfo ID:\"-1\" error"));
  EXPECT_TRUE(log.contains("CardBaseInfo ID:\"3\" not exist"));
}

TEST(CardBaseInfoLoad, MissingAttributesAreLoggedAndLongNamesCut) {
  testsupport::LogCapture log;
  CardBaseInfo::LoadXml(fixturePath("cardbattle/cards_edge.xml"));
  const CardBaseInfo* info = CardBaseInfo::GetCardBaseInfo(6);
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(log.contains("card Name too long"));
  // A long name does not cost the card its entry: the first 31 characters stay and the rest is
  // dropped. Attributes that are absent are logged one by one and read as 0.
  EXPECT_EQ(std::strlen(info->GetName()), 31u);
  EXPECT_EQ(std::string(info->GetName()), std::string("A name that is much too long for the field").substr(0, 31));
  for (const char* line : {"read card Rare fail", "read card Attack fail", "read card HP fail", "read card APL fail",
                           "read card HPL fail", "read card Pre fail", "read card cost fail",
                           "read card Prefession fail", "read card growexp fail", "read card gold fail",
                           "read card exp fail", "read card maxstar fail"}) {
    EXPECT_TRUE(log.contains(line)) << line;
  }
  EXPECT_EQ(info->GetRare(), 0);
  EXPECT_EQ(info->GetAttack(), 0.0f);
  EXPECT_EQ(info->GetMaxStar(), 0);
}

TEST(CardBaseInfoLoad, UnreadableOrEmptyFileLeavesTheTableEmpty) {
  // A good table goes in first, so the null lookup of card 1 further down shows that a failed load
  // also discards the earlier content.
  CardBaseInfo::LoadXml(fixturePath("cardbattle/cards.xml"));
  {
    testsupport::LogCapture log;
    EXPECT_EQ(CardBaseInfo::LoadXml(fixturePath("cardbattle/missing.xml")), 0);
    EXPECT_TRUE(log.contains("xml Document getFileData fail "));
    EXPECT_TRUE(log.contains("empty document"));
    EXPECT_EQ(CardBaseInfo::GetCardBaseInfo(1), nullptr);
  }
  // The first capture ended with its block, so the "empty document" found here can come only from
  // the second load.
  testsupport::LogCapture log;
  EXPECT_EQ(CardBaseInfo::LoadXml(fixturePath("cardbattle/not_xml.txt")), 0);
  EXPECT_TRUE(log.contains("empty document"));
}

class CardBaseInfoTest : public ::testing::Test {
 protected:
  // Reloads before each test, because other tests leave a different table, or an empty one, in the
  // shared storage.
  void SetUp() override { testsupport::LoadBattleTables(); }
};

TEST_F(CardBaseInfoTest, ReadsEveryField) {
  const CardBaseInfo* archer = CardBaseInfo::GetCardBaseInfo(2);
  ASSERT_NE(archer, nullptr);
  EXPECT_EQ(archer->GetRare(), 1);
  EXPECT_FLOAT_EQ(archer->GetAttack(), 120.9f);
  EXPECT_FLOAT_EQ(archer->GetHP(), 300.5f);
  EXPECT_FLOAT_EQ(archer->GetAPL(), 5.7f);
  EXPECT_EQ(archer->GetPrepareTurns(), 2);
  EXPECT_EQ(archer->GetCost(), 6);
  EXPECT_EQ(archer->GetProfession(), 1);
  EXPECT_EQ(archer->GetGrowExp(), 2);
  EXPECT_EQ(archer->GetCountry(), 1);
  EXPECT_TRUE(archer->IsFemale());
  EXPECT_TRUE(CardBaseInfo::GetCardBaseInfo(4)->IsFemale()) << "any non-zero value";
  EXPECT_EQ(archer->GetType(), 0);
  EXPECT_EQ(CardBaseInfo::GetCardBaseInfo(1)->GetDesc(), "plain");
}

TEST_F(CardBaseInfoTest, DerivedValues) {
  const CardBaseInfo* knight = CardBaseInfo::GetCardBaseInfo(3);
  const CardBaseInfo* footman = CardBaseInfo::GetCardBaseInfo(1);
  const CardBaseInfo* gold = CardBaseInfo::GetCardBaseInfo(5);
  EXPECT_EQ(knight->GetMaxLevel(), 25);
  EXPECT_EQ(gold->GetMaxLevel(), 5);
  EXPECT_EQ(knight->GetPicID(), 77);
  EXPECT_EQ(footman->GetPicID(), 1);
  EXPECT_EQ(footman->GetSellGold(3), 150);

  EXPECT_EQ(knight->GetSkills(1), std::vector<int>{11});
  EXPECT_EQ(knight->GetSkills(3), (std::vector<int>{11, 21})) << "any child element counts; id 0 is skipped";
  // Stage 2 gives an empty list and does not fall back, whereas 0 and 6 give the same list as
  // stage 1.
  EXPECT_EQ(knight->GetSkills(2), std::vector<int>{});
  EXPECT_EQ(knight->GetSkills(0), std::vector<int>{11});
  EXPECT_EQ(knight->GetSkills(6), std::vector<int>{11});
}

// The sort key is rare x 400000000 + (999 - id) x 400000 + stars x 80000 + level x 1000. Power is
// rare x 250 + rare x stars x 100 plus HP and attack, each cut to a whole number first: 300.5 and
// 120.9 add 420, not 421. Level does not count towards power. Cards 5 and 6 have no power and use
// their bare id as the key, raised by 2000000000 in the gold order for 5 and in the exp order for
// 6. A card without a definition gets 0 throughout.
TEST_F(CardBaseInfoTest, PowerAndSortKeys) {
  struct Case {
    CardInfo card;
    int power, sort, expSort, goldSort;
  };
  const Case cases[] = {
      // Rare 3, 2 stars, attack 120.9 and HP 300.5: 750 + 600 + 300 + 120.
      {Card(3, 2, 10, 120.9f, 300.5f), 1770, 3 * 400000000 + 996 * 400000 + 2 * 80000 + 10 * 1000,
       3 * 400000000 + 996 * 400000 + 2 * 80000 + 10 * 1000, 3 * 400000000 + 996 * 400000 + 2 * 80000 + 10 * 1000},
      {Card(5, 3), 0, 5, 5, 2000000005},
      {Card(6, 3), 0, 6, 2000000006, 6},
      {Card(300), 0, 0, 0, 0},
      // 1998000000 + 2000 stars x 80000 + 25000 passes 2^31 and wraps like the device's 32-bit arithmetic.
      {Card(4, 2000, 25), 801000, -2136942296, -2136942296, -2136942296},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardBaseInfo::GetCardPower(c.card), c.power) << c.card.m_CardID;
    EXPECT_EQ(CardBaseInfo::GetCardSortID(c.card), c.sort) << c.card.m_CardID;
    EXPECT_EQ(CardBaseInfo::GetCardExpSortID(c.card), c.expSort) << c.card.m_CardID;
    EXPECT_EQ(CardBaseInfo::GetCardGoldSortID(c.card), c.goldSort) << c.card.m_CardID;
  }
  // A lower id sorts ahead at equal rarity while stars and level add less than one id step.
  EXPECT_GT(CardBaseInfo::GetCardSortID(Card(3, 0, 1)), CardBaseInfo::GetCardSortID(Card(7, 4, 25)));
  // One star outweighs the whole level range: 2 x 80000 + 1000 = 161000 against 80000 + 25000 =
  // 105000.
  EXPECT_GT(CardBaseInfo::GetCardSortID(Card(3, 2, 1)), CardBaseInfo::GetCardSortID(Card(3, 1, 25)));
}

TEST_F(CardBaseInfoTest, GuideListAndNameSearch) {
  // The 42 is a leftover that must be gone afterwards, since the call replaces the content of the
  // vector instead of adding to it.
  std::vector<int> guide{42};
  CardBaseInfo::GetCardGuideList(guide);
  EXPECT_EQ(guide, (std::vector<int>{4, 3, 7, 5, 6, 8, 2, 1})) << "rarer first, then by id; ids above 500 left out";

  std::vector<CardBaseInfo*> found;
  CardBaseInfo::FindCardBaseInfo("", found);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->GetID(), 3);
  EXPECT_EQ(found[1]->GetID(), 4);
  EXPECT_EQ(found[2]->GetID(), 7);
  // The same vector is passed again and ends up with two entries, so each search drops the earlier
  // results. Matches come in id order, unlike the guide list, which puts card 4 before card 3.
  CardBaseInfo::FindCardBaseInfo("Ash", found);
  ASSERT_EQ(found.size(), 2u) << "Rare above 2, id up to 500, name contains the text";
  EXPECT_EQ(found[0]->GetID(), 4);
  EXPECT_EQ(found[1]->GetID(), 7);
  CardBaseInfo::FindCardBaseInfo("ash", found);
  EXPECT_TRUE(found.empty()) << "byte substring";
}

TEST_F(CardBaseInfoTest, SampleResourceTableLoadsCleanly) {
  testsupport::LogCapture log;
  ASSERT_EQ(CardBaseInfo::LoadXml(testsupport::resourcePath("CardBaseInfo.xml")), 1);
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find("fail"), std::string::npos) << line;
    EXPECT_EQ(line.find("error"), std::string::npos) << line;
  }
  std::vector<int> guide;
  CardBaseInfo::GetCardGuideList(guide);
  EXPECT_GE(guide.size(), 40u);
  // One counter for each rarity and faction from 0 to 4. The values read from the table are used
  // directly as indexes, so both must stay in that range.
  int perRare[5] = {};
  int perFaction[5] = {};
  for (int id : guide) {
    const CardBaseInfo* info = CardBaseInfo::GetCardBaseInfo(id);
    // Cards of other types are passed over, so a rarity or faction found just among those fails
    // the checks below.
    if (info->GetType() != 0) continue;
    ++perRare[info->GetRare()];
    ++perFaction[info->GetCountry()];
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_GT(perRare[i], 0) << "rare " << i;
    EXPECT_GT(perFaction[i], 0) << "faction " << i;
  }
}

}  // namespace
