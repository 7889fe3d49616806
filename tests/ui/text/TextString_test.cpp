/*
 * Checks the static text table behind TextString: it is read from fonts/textstrings.xml under the
 * current search root on first use, and then kept until Clear. A lookup without an answer gives
 * the four-letter string "NULL", not a null pointer, so the tests compare string contents
 * throughout. One test swaps the file under a loaded table, one takes the file away, and the last
 * looks up a long list of keys in the sample table. As the table outlives a single test, the
 * fixture clears it on both sides of each one.
 */
#include "ui/text/TextString.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

namespace {

// Guards the tests against each other: the table is static, so a table written by one test would
// otherwise still answer the lookups of the next.
class TextStringTest : public testsupport::EngineTest {
 protected:
  // The base set-up comes first and the table is cleared after it, so the first lookup in a test
  // has to load from the search roots then in force.
  void SetUp() override {
    EngineTest::SetUp();
    TextString::Clear();
  }
  void TearDown() override {
    TextString::Clear();
    EngineTest::TearDown();
  }
  // Replaces the whole file. The stream is a temporary that dies at the end of the statement, so
  // the text is flushed and closed before the caller's next lookup reads it. The value goes in
  // unescaped and must be plain XML text.
  void writeTable(const std::string& root, const std::string& value) {
    std::ofstream(root + "/fonts/textstrings.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>K</key><string>" << value
        << "</string></dict></plist>";
  }
};

TEST_F(TextStringTest, LoadsOnceAndAgainAfterClear) {
  std::string root = testsupport::scratchDir("textstrings-root");
  // An output stream does not create directories, so without this the table would not be written
  // at all.
  zivo::FileUtils::getInstance()->createDirectories(root + "/fonts");
  writeTable(root, "first");
  zivo::FileUtils::getInstance()->setSearchRoots({root});
  EXPECT_STREQ(TextString::GetTextString("K"), "first");
  // The file now says "second" while the loaded table still holds "first". The next lookup shows
  // that the file is not read again, and the one after Clear that it is.
  writeTable(root, "second");
  EXPECT_STREQ(TextString::GetTextString("K"), "first") << "kept until Clear";
  TextString::Clear();
  EXPECT_STREQ(TextString::GetTextString("K"), "second");
}

TEST_F(TextStringTest, MissingKeyOrTableAnswersNULL) {
  EXPECT_STREQ(TextString::GetTextString("NO_SUCH_KEY"), "NULL");
  EXPECT_STREQ(TextString::GetTextString(nullptr), "NULL");
  zivo::FileUtils::getInstance()->setSearchRoots({testsupport::scratchDir("textstrings-empty")});
  // The two lookups above may already have loaded a table. Without this Clear it could go on
  // answering, and the empty directory would not be tested.
  TextString::Clear();
  EXPECT_FALSE(TextString::LoadXml());
  // E_SUCCESS is a key that the sample table does have, as the next test checks, so "NULL" here
  // comes from the missing file and not from an unknown key.
  EXPECT_STREQ(TextString::GetTextString("E_SUCCESS"), "NULL");
}

TEST_F(TextStringTest, SampleTableHasEveryResultCodeText) {
  const char* keys[] = {
      "E_SUCCESS", "E_ERROR", "E_NEEDUPDATE", "E_NEED_RELOGIN", "E_SERVER_DOWN", "E_UNLOGIN", "E_TIME_OUT",
      "E_ACCOUNT_NOT_EXIST", "E_PASSWORD_ERROR", "E_ACCOUNT_NAME_PASSWORD_NULL", "E_ACCOUNT_NAME_NOT_EMAIL",
      "E_ACCOUNT_TOO_SHORT", "E_ACCOUNT_TOO_LONG", "E_PASSWORD_TOO_SHORT", "E_PASSWORD_TOO_LONG",
      "E_DEVICE_ID_TOO_LONG", "E_ACCOUNT_EXIST", "E_PLAYER_EXIST", "E_PLAYER_NAME_EXIST", "E_NAME_TOOSHORT",
      "E_NAME_TOOLONG", "E_NAME_BLOCKED", "E_INVITE_KEY_ERROR", "E_PASSWORD_CONFIRM_ERROR", "E_ACCOUNT_BIND_ERROR",
      "E_CARD_NOT_EXIST", "E_CARD_INFO_ERROR", "E_CARD_ALREADY_MAX_STAR", "E_CARD_NOT_SAME", "E_CARD_SON_STAR_BIG",
      "E_CARD_SON_SAME_AS_MOTHER", "E_CARD_SON_SAME", "E_CARD_SON_IN_DECK", "E_CARD_IN_DECK",
      "E_CARD_ALREADY_MAX_LEVEL", "E_STRATEGY_NOT_EXIST", "E_STRATEGY_INFO_ERROR", "E_STRATEGY_SON_SAME_AS_MOTHER",
      "E_STRATEGY_SON_SAME", "E_STRATEGY_IN_DECK", "E_STRATEGY_PIECE_NOT_EXIST", "E_STRATEGY_ALREADY_MAX_LEVEL",
      "E_UPDATE_DECK_ERROR", "E_UPDATE_DECK_COST_ERROR", "E_WARE_PRICE_ERROR", "E_CANNOT_TRADE",
      "E_CANNOT_TRADE_NORMAL_CARD", "E_WARE_SELL_OVER_MAX", "E_WARE_NOT_EXIST", "E_NOT_ENOUGH_MONEY",
      "E_CANNOT_CANCEL_OTHERS_WARE", "E_MAIL_NOT_FOUND", "E_MAIL_ATTACHMENT_NOT_FOUND", "E_CARD_BAG_FULL",
      "E_STRATEGY_BAG_FULL", "E_BATTLE_ERROR", "E_BATTLE_VALID_FAIL", "E_BATTLE_RESULT_VALID_FAIL", "E_LEVEL_ERROR",
      "E_LEVEL_UNLOCK", "E_LEVEL_UNCOMPLETE", "E_CAMPAIGN_NEED_RESET", "E_CAMPAIGN_NONEED_RESET",
      "E_CAMPAIGN_RESET_ERROR", "E_NOT_ENOUGH_AP", "E_CAMPAIGN_ERROR", "E_CAMPAIGN_UNLOCK", "E_NOT_OPENED",
      "E_SHOP_CLOSED", "E_SHOP_REFRESH", "E_NOT_ENOUGH_GOLD", "E_NOT_ENOUGH_TICKET", "E_EVENT_CLOSE",
      "E_PVPEVENT_PLAYERERROR", "E_REWARD_NO_FOUND", "E_REWARD_CANNOT_RECEIVE", "E_AP_FULL",
      "E_NOT_ENOUGH_MONEY_TO_RECOVER", "E_SUGGESTION_TOO_SHORT", "E_ACTIVITY_NOT_FOUND", "E_ACTIVITY_CANNOT_GET",
      "E_ORDER_ERROR", "E_OPS_ID_ERROR", "E_AFK", "E_NOT_ENOUGH_PP", "E_PP_FULL", "E_DAILY_RANK_CLOSE",
      "E_DAILY_RANK_PLAYERERROR", "E_BATTLE_TIME_TOO_LONG", "E_NO_PAY_NO_TRADE", "E_NO_NEED_BUY_BAG",
      "E_CHANGE_HEAD_ICON_ERROR", "E_ALREADY_COMMIT_INVITE_KEY", "E_NOT_FIND_SMELTING_EXCHANGE", "E_NOT_ENOUGH_TOKEN",
      "E_PLAYER_LOCKED", "E_NAME_HAVE_BLANK", "E_COMPETE_DECK_ERROR", "E_COMPETE_CLOSE", "E_COMPETE_PLAYERERROR",
      "E_BOSSEVENT_NOT_ENOUGH_CHANGE", "E_BOSSEVENT_PLAYER_INFO_ERROR", "E_BOSSEVENT_BOSS_ID_DIFF",
      "E_NOU_FIND_GOODS", "E_GOODS_BUY_OUT", "E_BLESS_CARD_INVALID", "E_INSCRIPTION_NOT_EXIST",
      "E_RANDOM_BLESS_VALID", "E_INSCRIPTION_CONFLICT", "E_INSCRIPTION_SAME"};
  // Guards the list itself: a forgotten comma would join two neighbouring literals into one key
  // and bring the count down to 109. Change the number together with the list.
  static_assert(sizeof(keys) / sizeof(keys[0]) == 110);
  // EXPECT lets the loop go on after a failure, and the streamed key names the entry, so one run
  // reports all missing texts.
  for (const char* key : keys) EXPECT_STRNE(TextString::GetTextString(key), "NULL") << key;
  for (const char* key : {"MESSAGEBOX_TIP_WORD", "EXIT_GAME", "WEB_RETRY", "CURRENT_DECK_EMPTY"}) {
    EXPECT_STRNE(TextString::GetTextString(key), "NULL") << key;
  }
  // The battle's victory conditions and the boss bonus description.
  for (const char* key :
       {"CONDITION_ENEMY_ALL_DIED", "CONDITION_SELF_ALL_LIVE", "CONDITION_ENEMY_PLAYER_DIED",
        "CONDITION_SELF_PLAYER_HP_REMAIN", "CONDITION_TURN_LIMIT", "CONDITION_ENEMY_CARD_DIED",
        "CONDITION_SELF_CARD_ALIVE", "CONDITION_SPECIAL_STRATEGY", "CONDITION_SPECIAL_NO_STRATEGY",
        "CONDITION_WEI_CARD", "CONDITION_SHU_CARD", "CONDITION_WU_CARD", "CONDITION_QUN_CARD",
        "CONDITION_DONGHAN_CARD", "CONDITION_FEMALE_CARD", "BOSS_SPECIAL_FORCE_0", "BOSS_SPECIAL_FORCE_1",
        "BOSS_SPECIAL_FORCE_2", "BOSS_SPECIAL_FORCE_3", "BOSS_SPECIAL_FORCE_4", "BOSS_SPECIAL_SEX_1",
        "BOSS_SPECIAL_SEX_2"}) {
    EXPECT_STRNE(TextString::GetTextString(key), "NULL") << key;
  }
}

}  // namespace
