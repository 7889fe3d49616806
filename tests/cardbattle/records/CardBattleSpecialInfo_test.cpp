/*
 * Checks how a record of special battle rules turns its victory conditions into display text, and
 * how it is emptied. The fixture loads the battle tables, which supply card and strategy names,
 * and installs a text lookup holding the format strings. Describe then builds a record from type
 * and value pairs and returns its text. Both the tables and the lookup sit outside the record, so
 * they must be in place before a description is requested.
 */
#include "cardbattle/records/CardBattleSpecialInfo.h"

#include <gtest/gtest.h>

#include <map>

#include "cardbattle/CardBattleServices.h"
#include "support/BattleTables.h"

using namespace cardbattle;

namespace {

class CardBattleSpecialInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::LoadBattleTables();
    // A key missing from the map yields the text "NULL" rather than an empty string, which is how
    // the type 2 case below can tell a missing text from a condition that has no description.
    CardBattleServices::SetTextLookup([](const char* key) {
      static const std::map<std::string, std::string> texts = {
          {"CONDITION_ENEMY_ALL_DIED", "Defeat every enemy"},
          {"CONDITION_SELF_ALL_LIVE", "Lose at most %d cards"},
          {"CONDITION_TURN_LIMIT", "Win within %d rounds"},
          {"CONDITION_ENEMY_CARD_DIED", "Defeat %s"},
          {"CONDITION_SELF_CARD_ALIVE", "Keep %s alive"},
          {"CONDITION_SPECIAL_STRATEGY", "Use %s"},
          {"CONDITION_SPECIAL_NO_STRATEGY", "Use no strategy"},
          {"CONDITION_QUN_CARD", "Field %d cards of the fourth banner"},
          {"CONDITION_FEMALE_CARD", "Field %d heroines"},
          {"CONDITION_SELF_PLAYER_HP_REMAIN", "Keep %s of the wall"},
      };
      auto found = texts.find(key);
      return found == texts.end() ? std::string("NULL") : found->second;
    });
  }
  // The lookup is shared by the whole process, so it is removed here to keep these texts out of
  // later tests.
  void TearDown() override { CardBattleServices::SetTextLookup(nullptr); }

  // Conditions are appended in argument order, and that order matters: {4, 10} followed by {0, 0}
  // gives only "Win within 10 rounds".
  static std::string Describe(std::vector<std::pair<int, int>> conditions) {
    CardBattleSpecialInfo info;
    for (auto [type, value] : conditions) {
      SpecialVictoryCondition condition;
      condition.m_type = type;
      condition.m_value = value;
      info.m_victoryConditions.push_back(condition);
    }
    return info.getConditionDescription();
  }
};

TEST_F(CardBattleSpecialInfoTest, DescriptionOfTheFirstCondition) {
  struct Case {
    std::vector<std::pair<int, int>> conditions;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{{0, 0}}, "Defeat every enemy"},
      {{{1, 2}}, "Lose at most 2 cards"},
      {{{4, 10}, {0, 0}}, "Win within 10 rounds"},
      {{{5, 3}}, "Defeat Knight"},
      {{{6, 2}}, "Keep Archer alive"},
      {{{5, 300}, {0, 0}}, ""},  // a card without definition empties the whole text
      {{{7, 7}}, "Use Volley"},
      {{{7, 0}}, "Use no strategy"},
      {{{7, 8}}, ""},
      {{{11, 3}}, "Field 3 cards of the fourth banner"},
      {{{13, 2}}, "Field 2 heroines"},
      {{{2, 0}}, "NULL"},  // the text table has no such key
      {{{14, 1}}, ""},
      {{{-1, 1}}, ""},
      {{{1, -1}}, ""},
      // A text whose placeholder does not fit its argument is not expanded from garbage.
      {{{3, 50}}, "Keep %s of the wall"},
  };
  for (const Case& c : cases) {
    // An empty list has no first type to print, so -99 marks that case in a failure message.
    EXPECT_EQ(Describe(c.conditions), c.text) << (c.conditions.empty() ? -99 : c.conditions[0].first);
  }
}

TEST_F(CardBattleSpecialInfoTest, DescriptionIsBounded) {
  CardBattleServices::SetTextLookup([](const char*) { return std::string(1000, 'x') + "%d"; });
  // The expanded text would be 1001 characters, 1000 times x plus the digit 2, and comes back cut
  // to 255.
  EXPECT_EQ(Describe({{1, 2}}).size(), 255u);
}

TEST_F(CardBattleSpecialInfoTest, ClearEmptiesEverything) {
  CardBattleSpecialInfo info;
  info.m_extraCards.resize(2);
  info.m_victoryConditions.resize(1);
  info.m_dialogId = 4;
  info.clear();
  EXPECT_TRUE(info.m_extraCards.empty());
  EXPECT_TRUE(info.m_victoryConditions.empty());
  EXPECT_EQ(info.m_dialogId, 0);
  // A null source must leave the cleared record as it is.
  info.SetInfo(nullptr);
  EXPECT_EQ(info.m_dialogId, 0);
}

}  // namespace
