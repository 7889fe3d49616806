/*
 * Checks that a battle written to an XML replay file comes back with what is needed to run it
 * again: both players, the random values, the special rules and the turns on which the strategy
 * was used. SaveReplayInfo copies the battle into the object and writes the file, Save writes the
 * object as it stands, and LoadFromXml reads a file back part by part. Files are written below the
 * writable path set in CardBattleServices, but LoadFromXml takes a full path. Damaged, partial and
 * older files are covered as well.
 */
#include "cardbattle/records/CardBattleReplayInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cardbattle/CardBattleServices.h"
#include "support/LogCapture.h"
#include "support/ReadTextFile.h"
#include "support/TestPaths.h"

using namespace cardbattle;

namespace {

// Level comes before stars here. The unique id, attack and lock are filled in so that a test can
// tell they are missing after a load, as the file does not carry them.
CardInfo Card(int id, int level, int stars, int inscription = 0) {
  CardInfo card;
  card.m_CardUID = 1000 + id;
  card.m_CardID = id;
  card.m_Level = level;
  card.m_Stars = stars;
  card.m_Attack = 55.5f;
  card.m_locked = 1;
  card.m_inscriptionId = inscription;
  return card;
}

class CardBattleReplayInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: the tests of this suite may run at the same time.
    m_folder = testsupport::scratchDir(std::string("replay_") +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The file name is joined directly to this path, as the tests do with m_folder, so the folder
    // must end in a separator.
    CardBattleServices::SetWritablePath(m_folder);
    m_player1.m_roleName = "Hero";
    m_player1.m_headIcon = 3;
    m_player1.m_playerLevel = 12;
    m_player1.m_playerHP = 1400;
    m_player1.m_strategyInfo.m_StrategyID = 7;
    m_player1.m_strategyInfo.m_Level = 2;
    m_player1.m_StrategyStartTurn = 4;
    // One card with an inscription and one without, because the file writes the two differently.
    m_player1.m_vectorCardInfo = {Card(1, 5, 1, 2030), Card(3, 9, 2)};
    m_player2.m_roleName = "Raiders";
    m_player2.m_playerHP = 900;
    m_player2.m_vectorCardInfo = {Card(602, 4, 0)};
    m_rand.m_values = {1, 100, 255, 37};
    // A position away from the start, so that copying it and leaving it out of the file can be
    // told apart.
    m_rand.m_position = 2;
    m_rand.m_count = 4;
    SpecialExtraCard extra;
    extra.m_down = true;
    extra.m_cardId = 7;
    extra.m_level = 3;
    extra.m_star = 1;
    m_special.m_extraCards = {extra};
    SpecialVictoryCondition condition;
    condition.m_type = 4;
    condition.m_value = 10;
    m_special.m_victoryConditions = {condition};
    m_special.m_dialogId = 33;
  }
  // The writable path is shared by the whole process and must not go on pointing at this test's
  // folder.
  void TearDown() override { CardBattleServices::SetWritablePath(""); }

  std::string m_folder;
  CardBattlePlayerInfo m_player1;
  CardBattlePlayerInfo m_player2;
  CardBattleRandInfo m_rand;
  CardBattleSpecialInfo m_special;
};

TEST_F(CardBattleReplayInfoTest, FileKeepsWhatAReplayNeeds) {
  CardBattleReplayInfo replay;
  // Stands for the turns of an earlier battle, which SaveReplayInfo has to forget when it records
  // a new one.
  replay.m_listTurnOfStrategyUsed = {99};
  replay.SaveReplayInfo(m_player1, m_player2, m_rand, m_special, "LastReplay.xml");
  EXPECT_EQ(replay.m_randInfo.m_position, 2) << "the whole table is copied";
  EXPECT_TRUE(replay.m_listTurnOfStrategyUsed.empty());
  replay.SetListTurnOfStrategyUsed({3, 7});
  // SaveReplayInfo wrote the file while the list of turns was still empty, so a second write is
  // needed to get turns 3 and 7 into it.
  ASSERT_TRUE(replay.Save("LastReplay.xml"));

  CardBattleReplayInfo back;
  // Differs from the saved position 2, so the checks below can show that a load does not touch it.
  back.m_randInfo.m_position = 3;
  ASSERT_TRUE(back.LoadFromXml(m_folder + "LastReplay.xml"));
  EXPECT_EQ(back.m_player1.m_roleName, "Hero");
  EXPECT_EQ(back.m_player1.m_headIcon, 3);
  EXPECT_EQ(back.m_player1.m_playerLevel, 12);
  EXPECT_EQ(back.m_player1.m_playerHP, 1400);
  EXPECT_EQ(back.m_player1.m_strategyInfo.m_StrategyID, 7);
  EXPECT_EQ(back.m_player1.m_strategyInfo.m_Level, 2);
  EXPECT_EQ(back.m_player1.m_StrategyStartTurn, 4);
  ASSERT_EQ(back.m_player1.GetCardCount(), 2);
  const CardInfo& card = *back.m_player1.GetCard(0);
  EXPECT_EQ(card.m_CardID, 1);
  EXPECT_EQ(card.m_Level, 5);
  EXPECT_EQ(card.m_Stars, 1);
  EXPECT_EQ(card.m_inscriptionId, 2030) << "the inscription re-runs with the card";
  EXPECT_EQ(card.m_CardUID, 0) << "nothing else of the card is kept";
  EXPECT_EQ(card.m_Attack, 0.0f);
  EXPECT_EQ(card.m_locked, 0);
  // The player has two cards, so index 2 is the first one past the end and gives null.
  EXPECT_EQ(back.m_player1.GetCard(2), nullptr);
  EXPECT_EQ(back.m_player2.m_vectorCardInfo.size(), 1u);
  // Holds although the positions are 3 and 2, so the comparison leaves the position out.
  EXPECT_TRUE(back.m_randInfo == m_rand);
  EXPECT_EQ(back.m_randInfo.m_position, 3) << "loading leaves the position";
  ASSERT_EQ(back.m_specialInfo.m_extraCards.size(), 1u);
  EXPECT_TRUE(back.m_specialInfo.m_extraCards[0].m_down);
  EXPECT_EQ(back.m_specialInfo.m_extraCards[0].m_cardId, 7);
  EXPECT_EQ(back.m_specialInfo.m_victoryConditions[0].m_value, 10);
  EXPECT_EQ(back.m_specialInfo.m_dialogId, 33);
  EXPECT_EQ(back.m_listTurnOfStrategyUsed, (std::list<int>{3, 7}));
}

TEST_F(CardBattleReplayInfoTest, WritesTheDocumentForm) {
  CardBattleReplayInfo replay;
  m_special.m_dialogId = 0;
  replay.SaveReplayInfo(m_player1, m_player2, m_rand, m_special, "form.xml");
  std::string text = testsupport::ReadTextFile(m_folder + "form.xml");
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // text begins with the XML declaration.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>", 0), 0u) << text;
  // The AI attribute carries m_StrategyStartTurn, which SetUp made 4.
  EXPECT_NE(text.find("<Player1 name=\"Hero\" icon=\"3\" level=\"12\" HP=\"1400\" StrategyID=\"7\" StrategyLevel=\"2\" AI=\"4\">"),
            std::string::npos)
      << text;
  // Card 3 has inscription 0, and the attribute is then left out altogether instead of being
  // written as 0.
  EXPECT_NE(text.find("<Card id=\"3\" level=\"9\" star=\"2\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("<r v=\"255\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("<ExtraCard down=\"1\" id=\"7\" level=\"3\" star=\"1\" />"), std::string::npos) << text;
  EXPECT_EQ(text.find("Dialog"), std::string::npos) << "no dialog written for id 0";
  EXPECT_FALSE(std::ifstream(m_folder + "form.xml.tmp").good()) << "the temporary file is renamed away";

  CardBattleReplayInfo noFile;
  noFile.SaveReplayInfo(m_player1, m_player2, m_rand, nullptr);
  EXPECT_TRUE(noFile.m_specialInfo.m_extraCards.empty()) << "the overload without rules clears them";
}

TEST_F(CardBattleReplayInfoTest, ReadsOlderAndDamagedFiles) {
  const std::string path = m_folder + "old.xml";
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is read.
  std::ofstream(path) << "<Replay><Player1 name=\"Old\"><Card id=\"3\" level=\"2\" star=\"1\"/></Player1>"
                         "<Player2><Card id=\"1\"/></Player2><RandInfo><r v=\"300\"/><r/><r v=\"9\"/></RandInfo>"
                         "<SpecialInfo><VictoryCondition type=\"5\" value=\"3\"/><VictoryCondition type=\"6\"/>"
                         "<ExtraCard down=\"2\" id=\"4\" level=\"1\"/><ExtraCard/></SpecialInfo>"
                         "<ListStr><t v=\"0\"/><t v=\"5\"/><t v=\"-2\"/></ListStr></Replay>";
  CardBattleReplayInfo replay;
  ASSERT_TRUE(replay.LoadFromXml(path));
  EXPECT_EQ(replay.m_player1.GetCard(0)->m_inscriptionId, 0) << "older files have no inscriptions";
  // Values are cut to one byte: 300 is 256 + 44, so 44 is kept. An r element without v gives 0 and
  // does not repeat the value before it, unlike the conditions and extra cards below.
  EXPECT_EQ(replay.m_randInfo.m_values, (std::vector<unsigned char>{300 & 0xFF, 0, 9}));
  EXPECT_EQ(replay.m_listTurnOfStrategyUsed, std::list<int>{5}) << "turns of 0 or less are dropped";
  const auto& conditions = replay.m_specialInfo.m_victoryConditions;
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(conditions[1].m_type, 6);
  EXPECT_EQ(conditions[1].m_value, 3) << "a missing value carries over from the previous element";
  const auto& extras = replay.m_specialInfo.m_extraCards;
  ASSERT_EQ(extras.size(), 2u);
  EXPECT_FALSE(extras[0].m_down) << "only a down of exactly 1 is true";
  // The second ExtraCard has no attributes and repeats id 4 from the one before. Neither element
  // has a star, so that stays 0.
  EXPECT_EQ(extras[1].m_cardId, 4);
  EXPECT_EQ(extras[1].m_star, 0);

  std::ofstream(path) << "<Replay><Player1 name=\"A\"><Card id=\"3\"/></Player1><Player2/><SpecialInfo/></Replay>";
  CardBattleReplayInfo partial;
  // Values set beforehand make it visible which parts the load clears and which it never reaches.
  // RandInfo is missing from this file, so reading stops there: the random values end up empty and
  // the list of turns, which comes later, keeps its 4.
  partial.m_randInfo.m_values = {1, 2};
  partial.m_listTurnOfStrategyUsed = {4};
  EXPECT_FALSE(partial.LoadFromXml(path));
  EXPECT_EQ(partial.m_player1.GetCardCount(), 1) << "parts before the missing element keep what was read";
  EXPECT_TRUE(partial.m_randInfo.m_values.empty()) << "the missing part is left empty";
  EXPECT_EQ(partial.m_listTurnOfStrategyUsed, std::list<int>{4}) << "parts after it are not touched";

  testsupport::LogCapture log;
  EXPECT_FALSE(partial.LoadFromXml(m_folder + "none.xml"));
  EXPECT_TRUE(log.contains("Load xml " + m_folder + "none.xml failed "));
  // A file with the wrong root element fails with a different message from one that cannot be read
  // at all.
  std::ofstream(path) << "<Other/>";
  EXPECT_FALSE(partial.LoadFromXml(path));
  EXPECT_TRUE(log.contains("load " + path + " failed!"));
}

TEST_F(CardBattleReplayInfoTest, BrokenNameDoesNotLoseTheRestOfTheFile) {
  CardBattleReplayInfo replay;
  // The name ends with two of the three bytes of a character, and each stray byte comes back as
  // one question mark, so the length in bytes is unchanged. The second name is two complete
  // three-byte characters and must not be altered.
  m_player1.m_roleName = "Hero\xE2\x82";  // a three-byte character cut short
  m_player2.m_roleName = "\xE4\xB8\xAD\xE6\x96\x87";
  replay.SaveReplayInfo(m_player1, m_player2, m_rand, m_special, "broken.xml");
  CardBattleReplayInfo back;
  ASSERT_TRUE(back.LoadFromXml(m_folder + "broken.xml"));
  EXPECT_EQ(back.m_player1.m_roleName, "Hero??");
  EXPECT_EQ(back.m_player1.m_headIcon, 3);
  EXPECT_EQ(back.m_player2.m_roleName, m_player2.m_roleName) << "well-formed text is kept";
  EXPECT_EQ(back.m_player2.GetCardCount(), 1);
  EXPECT_TRUE(back.m_randInfo == m_rand);
}

TEST_F(CardBattleReplayInfoTest, TextEndingInsideAMultiByteCharacterIsReadSafely) {
  CardBattleReplayInfo replay;
  // The return value is not tested, so the load may succeed or fail as long as the call returns.
  replay.LoadFromXml(testsupport::fixturePath("cardbattle/truncated_utf8.xml"));
  SUCCEED() << "read without going past the file's bytes";
}

TEST_F(CardBattleReplayInfoTest, DemoBattleFileLoads) {
  CardBattleReplayInfo demo;
  // The demo battle goes through the same loader as saved replays, so a required part such as
  // RandInfo must be present for this to be true.
  ASSERT_TRUE(demo.LoadFromXml(testsupport::resourcePath("FirstBattle.xml")));
  EXPECT_EQ(demo.m_player1.GetCardCount(), 5);
  EXPECT_EQ(demo.m_player2.GetCardCount(), 5);
  EXPECT_EQ(demo.m_randInfo.m_values.size(), 256u);
}

}  // namespace
