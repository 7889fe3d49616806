/*
 * Exercises the client's player model: server clock, tutorial state, lineups, owned collections,
 * shop sales, script XML and the login reply. Most tests fill a local model directly and compare
 * what its queries answer, while the sale check goes through the shared instance. Several queries
 * depend on state outside the model, such as the fixed game clock, the battle tables, the file
 * search roots and the weekly schedule. Fixtures set up the battle tables and file roots and undo
 * them afterwards. Lookups are expected to answer null, false or zero for entries that are not
 * owned or indexes out of range.
 */
#include "core/player/CGPlayerClientInfoManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <filesystem>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "common/GameClock.h"
#include "core/config/CGFilePath.h"
#include "core/event/CGSpecialLevelShow.h"
#include "core/message/LoginReplyInfo.h"
#include "core/player/CGScriptXmlDocument.h"
#include "engine/platform/FileUtils.h"
#include "support/BattleTables.h"
#include "support/FixedGameClock.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using testsupport::dateAt;

cardbattle::CardInfo card(long long uid, int cardId, int level = 1, int stars = 1) {
  cardbattle::CardInfo c;
  c.m_CardUID = uid;
  c.m_CardID = cardId;
  c.m_Level = level;
  c.m_Stars = stars;
  return c;
}

cardbattle::StrategyInfo strategy(long long uid, int id) {
  cardbattle::StrategyInfo s;
  s.m_StrategyUID = uid;
  s.m_StrategyID = id;
  return s;
}

TEST(CGPlayerClientInfoManagerClock, ServerTimeRunsWithTheLocalClockFromTheOffsetAtLogin) {
  testsupport::FixedGameClock clock("2014-3-7-12-0-0");
  const long long localAtLogin = GameClock::nowSeconds();
  CGPlayerClientInfoManager model;
  // The login stores an offset, not a running time: 13:30 on the server against 12:00 on the
  // device is 5400 seconds. Later server times are the local clock plus that offset, so advancing
  // by 100 seconds gives 13:31:40.
  model.SetServerTime(dateAt("2014-3-7-13-30-0"));
  EXPECT_EQ(model.m_serverTime - model.m_localTimeAtServerTime, 5400);
  EXPECT_EQ(model.GetServerTime_t(), localAtLogin + 5400);

  GameClock::advance(100);
  EXPECT_EQ(model.GetServerTime_t(), localAtLogin + 5500);
  EXPECT_TRUE(model.GetServerTime().isEquel(dateAt("2014-3-7-13-31-40")));
  EXPECT_EQ(CGDateTime::getCurrentServerTime(), model.GetServerTime_t()) << "one clock for the whole game";
}

TEST(CGPlayerClientInfoManagerClock, ServerTimesPastTwentyThirtyEightStayExact) {
  testsupport::FixedGameClock clock("2040-1-1-0-0-0");
  CGPlayerClientInfoManager model;
  model.SetServerTime(dateAt("2040-1-1-0-0-10"));
  // 2147483647 is the largest signed 32-bit second count, reached in January 2038, so a narrowed
  // value would fail here.
  EXPECT_GT(model.GetServerTime_t(), 2147483647LL);
  EXPECT_TRUE(model.GetServerTime().isEquel(dateAt("2040-1-1-0-0-10")));
}

TEST(CGPlayerClientInfoManagerClock, ADateBeforeTheEpochIsRefusedAndKeepsTheClock) {
  testsupport::FixedGameClock clock("2014-3-7-12-0-0");
  CGPlayerClientInfoManager model;
  model.SetServerTime(dateAt("2014-3-7-12-10-0"));
  testsupport::LogCapture log;
  // A default date is refused with a log line. Both the model's pair of times and the global
  // offset must keep the earlier 600 seconds.
  model.SetServerTime(CGDateTime());
  EXPECT_TRUE(log.contains("server time"));
  EXPECT_EQ(model.m_serverTime - model.m_localTimeAtServerTime, 600);
  EXPECT_EQ(CGDateTime::GetServerTimeOffset(), 600);
}

TEST(CGPlayerClientInfoManager, TutorialPredicatesReadAndWriteTheBaseRecord) {
  CGPlayerClientInfoManager model;
  model.m_playerInfo.m_baseInfo.m_tutorial = 6;
  EXPECT_FALSE(model.IsTutorialFinished());
  CGPlayerBaseInfo reply;
  reply.m_tutorial = 40;
  // Step 203 ignores the reply's 40 and moves the stored 6 on by one to 7, which counts as
  // finished. Step 103 below takes the reply's value as it is.
  model.UpdatePlayerTutorialProgress(reply, 203);
  EXPECT_EQ(model.m_playerInfo.m_baseInfo.m_tutorial, 7);
  EXPECT_TRUE(model.IsTutorialFinished());
  model.UpdatePlayerTutorialProgress(reply, 103);
  EXPECT_EQ(model.m_playerInfo.m_baseInfo.m_tutorial, 40);
}

TEST(CGPlayerClientInfoManager, BattleSpeedScalesPresentationTimes) {
  CGPlayerClientInfoManager model;
  EXPECT_EQ(model.m_battleSpeed, 1);
  const struct {
    int speed;
    // Speeds 1, 2 and 3 have their own factors; other values, zero and negatives included, fall
    // back to the factor of speed 1.
    float expected;
  } cases[] = {{1, 0.7f}, {2, 0.5f}, {3, 1.0f / 3.0f}, {0, 0.7f}, {-2, 0.7f}};
  for (const auto& c : cases) {
    model.m_battleSpeed = c.speed;
    EXPECT_FLOAT_EQ(model.BattleSpeedTimeAdjust(1.0f), c.expected) << "speed " << c.speed;
  }
  model.m_battleSpeed = 2;
  EXPECT_FLOAT_EQ(model.BattleSpeedTimeAdjust(3.0f), 1.5f);
}

// Lineup 0 mixes an owned card with one that is not owned, and lineup 3 holds an owned card with a
// strategy that is not. Lineups store only uids, so a slot can name something the player no longer
// has.
class LineupLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    CGPlayerInfo& player = m_model.m_playerInfo;
    player.insert_card(1, card(1, 10));
    player.insert_card(2, card(2, 20));
    player.insert_strategy(5, strategy(5, 3));
    player.m_PlayerDeckInfo.m_deckCards[0] = {1, 99};  // 99 is not owned
    player.m_PlayerDeckInfo.m_deckCards[3] = {2};
    player.m_PlayerDeckInfo.m_deckStrategy[0] = 5;
    player.m_PlayerDeckInfo.m_deckStrategy[3] = 6;  // not owned
    player.m_PlayerDeckInfo.m_currentDeck = 3;
  }

  CGPlayerClientInfoManager m_model;
};

TEST_F(LineupLookup, SlotsOfOwnedCardsOnlyAndNothingOutsideTheLineups) {
  const struct {
    int deck;
    int slot;
    long long uid;  // 0: null
  } cases[] = {{0, 0, 1}, {0, 1, 0}, {0, 2, 0}, {0, -1, 0}, {3, 0, 2}, {1, 0, 0}, {4, 0, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    // A null answer covers four situations: a uid without an owned card (lineup 0, slot 1), a slot
    // past the end or negative, an empty lineup, and a lineup index outside 0 to 3.
    const cardbattle::CardInfo* found = m_model.GetDeckCard(c.deck, c.slot);
    EXPECT_EQ(found ? found->m_CardUID : 0, c.uid) << "lineup " << c.deck << " slot " << c.slot;
  }
  // The count is of stored uids, so card 99 is included although its slot answers null. Code that
  // walks the slots by this count must still check each result.
  EXPECT_EQ(m_model.GetDeckCardCount(0), 2);
  EXPECT_EQ(m_model.GetDeckCardCount(4), 0);
  EXPECT_EQ(m_model.GetDeckCardCount(-1), 0);
  ASSERT_NE(m_model.GetDeckStrategy(0), nullptr);
  EXPECT_EQ(m_model.GetDeckStrategy(0)->m_StrategyUID, 5);
  EXPECT_EQ(m_model.GetDeckStrategy(1), nullptr) << "no strategy";
  EXPECT_EQ(m_model.GetDeckStrategy(4), nullptr);
}

TEST_F(LineupLookup, CurrentLineupFollowsTheIndexAndABadIndexFindsNothing) {
  EXPECT_EQ(m_model.GetCurrentDeckCardCount(), 1);
  ASSERT_NE(m_model.GetCurrentDeckCard(0), nullptr);
  EXPECT_EQ(m_model.GetCurrentDeckCard(0)->m_CardUID, 2);
  EXPECT_EQ(m_model.GetCurrentDeckStrategy(), nullptr) << "strategy 6 is not owned";

  // The index is stored unchecked, so the protection has to sit in the queries: they answer zero
  // or null instead of reading past the lineups.
  m_model.m_playerInfo.m_PlayerDeckInfo.m_currentDeck = 7;  // as a server may send it
  EXPECT_EQ(m_model.GetCurrentDeckCardCount(), 0);
  EXPECT_EQ(m_model.GetCurrentDeckCard(0), nullptr);
  EXPECT_EQ(m_model.GetCurrentDeckStrategy(), nullptr);
}

TEST_F(LineupLookup, CopiesOfOwnedEntriesAndMissingOnesLeaveTheOutputAlone) {
  m_model.m_playerInfo.AddInscriptions(4, 2);
  cardbattle::CardInfo foundCard;
  EXPECT_TRUE(m_model.GetCardInfo(2, foundCard));
  EXPECT_EQ(foundCard.m_CardID, 20);
  // The output is filled with recognisable values first, so a failed lookup that cleared or
  // overwrote it would show.
  cardbattle::CardInfo untouched = card(7, 77);
  EXPECT_FALSE(m_model.GetCardInfo(99, untouched));
  EXPECT_EQ(untouched.m_CardID, 77);

  cardbattle::StrategyInfo foundStrategy = strategy(8, 8);
  EXPECT_FALSE(m_model.GetStrategyInfo(6, foundStrategy));
  EXPECT_EQ(foundStrategy.m_StrategyID, 8);
  EXPECT_TRUE(m_model.GetStrategyInfo(5, foundStrategy));
  EXPECT_EQ(foundStrategy.m_StrategyID, 3);

  cardbattle::InscriptionInfo inscription;
  EXPECT_TRUE(m_model.GetInscriptionInfo(4, inscription));
  EXPECT_EQ(inscription.m_count, 2);
  // Changing the copy to 9 gives the failed lookup below a value to preserve.
  inscription.m_count = 9;
  EXPECT_FALSE(m_model.GetInscriptionInfo(5, inscription));
  EXPECT_EQ(inscription.m_count, 9);
}

TEST_F(LineupLookup, SetQueriesAddToWhatTheCallerHolds) {
  m_model.m_playerInfo.insert_card(3, card(3, 10));
  std::set<long long> uids = {500};
  // Cards 1 and 3 share card id 10 and are added to the caller's set; 500 stays because the query
  // does not clear it. Callers wanting only the result must pass an empty set.
  m_model.GetSameCards(10, uids);
  EXPECT_EQ(uids, (std::set<long long>{1, 3, 500}));
  m_model.GetAllCards(uids);
  EXPECT_EQ(uids, (std::set<long long>{1, 2, 3, 500}));
  std::set<long long> strategies = {500};
  m_model.GetAllStrategies(strategies);
  EXPECT_EQ(strategies, (std::set<long long>{5, 500}));
}

// The battle tables are shared by the whole suite and loaded once, so a test that releases them
// has to load them again before it ends. A separate log capture covers the loading, since the
// member one exists only while a test runs.
class WithBattleTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testsupport::LogCapture quiet;
    testsupport::LoadBattleTables();
  }
  static void TearDownTestSuite() {
    cardbattle::CardBaseInfo::Release();
    cardbattle::CardBattleStrategy::Release();
  }

  CGPlayerClientInfoManager m_model;
  testsupport::LogCapture m_quiet;
};

TEST_F(WithBattleTables, CardsAtTheirCaps) {
  CGPlayerInfo& player = m_model.m_playerInfo;
  player.insert_card(1, card(1, 1, 15, 2));    // maxstar 2; level cap of 2 stars is 15
  player.insert_card(2, card(2, 2, 14, 2));    // maxstar 3
  player.insert_card(3, card(3, 3, 30, 4));    // maxstar 4, above the cap of 4 stars
  player.insert_card(4, card(4, 998, 99, 9));  // no definition
  std::set<long long> maxStars;
  // The star cap comes from the card's definition, so card 4 is left out despite its 9 stars. Card
  // 2 has 2 of 3 stars and is not at its cap.
  m_model.GetMaxStarsCards(maxStars);
  EXPECT_EQ(maxStars, (std::set<long long>{1, 3}));
  std::set<long long> maxLevel;
  // The level cap follows from the stars, not from the definition, so card 4 does count here.
  // Reaching the cap is enough and being above it counts too: card 1 has 15 of 15, card 2 has 14
  // of 15.
  m_model.GetMaxLevelCards(maxLevel);
  EXPECT_EQ(maxLevel, (std::set<long long>{1, 3, 4}));
}

TEST_F(WithBattleTables, ExchangeableStacksReachTheirStrategysPrice) {
  CGPlayerInfo& player = m_model.m_playerInfo;
  player.AddStrategyPieces(3, 10);    // price 10
  player.AddStrategyPieces(12, 9);    // price 10
  player.AddStrategyPieces(40, 100);  // no definition
  // The answer is a number of stacks, not of possible exchanges. Stack 3 has exactly its price, 12
  // is one piece short, and 40 has no definition to give a price. One more piece for 12 raises the
  // answer to 2.
  EXPECT_EQ(m_model.CheckCanExchangeStrategyNumber(), 1);
  player.AddStrategyPieces(12, 1);
  EXPECT_EQ(m_model.CheckCanExchangeStrategyNumber(), 2);
}

TEST_F(WithBattleTables, TheSearchedCardIsFoundAgainAfterTheCardTableIsReloaded) {
  m_model.SetOtherBaseInfo(cardbattle::CardBaseInfo::GetCardBaseInfo(2));
  // Releasing the table ends the use of pointers into it. The model therefore has to find the card
  // anew, and the answer must be the entry of the reloaded table.
  cardbattle::CardBaseInfo::Release();
  testsupport::LoadBattleTables();
  const cardbattle::CardBaseInfo* found = m_model.GetOtherBaseInfo();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, cardbattle::CardBaseInfo::GetCardBaseInfo(2));
  m_model.SetOtherBaseInfo(nullptr);
  EXPECT_EQ(m_model.GetOtherBaseInfo(), nullptr);
}

TEST(CGPlayerClientInfoManager, TheLineupScreensSideOutlivesTheListItCameFrom) {
  CGPlayerClientInfoManager model;
  EXPECT_EQ(model.GetPlayerLineupInfo(), nullptr);
  model.m_dailyRankTop10.resize(2);
  model.m_dailyRankTop10[1].m_roleName = "second";
  model.SetPlayerLineupInfo(&model.m_dailyRankTop10[1]);
  // Clearing destroys the element whose address was passed, so the model must hold its own copy
  // for the name to be readable afterwards.
  model.m_dailyRankTop10.clear();  // a new list arrives
  ASSERT_NE(model.GetPlayerLineupInfo(), nullptr);
  EXPECT_EQ(model.GetPlayerLineupInfo()->m_roleName, "second");
  model.SetPlayerLineupInfo(nullptr);
  EXPECT_EQ(model.GetPlayerLineupInfo(), nullptr);
}

TEST(CGPlayerClientInfoManager, ALimitedItemIsOnSaleFromItsStartUntilBeforeItsEnd) {
  testsupport::FixedGameClock clock("2014-3-7-12-0-0");
  // LimitShopItemInsale is static and reads the shared instance, so a local model would have no
  // effect on it. The same instance outlives the test, which is why the items are cleared at the
  // end.
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  CGShopInfo item;
  item.m_startTime = dateAt("2014-3-7-12-0-0");
  item.m_endTime = dateAt("2014-3-7-13-0-0");
  CGShopInfo unlimited = item;
  item.m_limited = true;
  model->m_shopStruct.m_shopItems = {unlimited};
  EXPECT_FALSE(CGPlayerClientInfoManager::LimitShopItemInsale()) << "not limited";
  model->m_shopStruct.m_shopItems = {unlimited, item};
  // The clock stands exactly at the start time, which already counts as on sale. An hour later it
  // stands exactly at the end, which no longer does.
  EXPECT_TRUE(CGPlayerClientInfoManager::LimitShopItemInsale());
  GameClock::advance(3600);
  EXPECT_FALSE(CGPlayerClientInfoManager::LimitShopItemInsale()) << "the end is outside";
  model->m_shopStruct.m_shopItems.clear();
}

class ScriptXmlDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    m_roots = zivo::FileUtils::getInstance()->getSearchRoots();
    zivo::FileUtils::getInstance()->setSearchRoots({testsupport::fixturePath("")});
    m_writable = CGFilePath::s_writablePath;
    // The process id and test name keep parallel runs apart. Removing the folder first drops
    // leftovers of an earlier run that had the same id.
    m_folder = std::filesystem::temp_directory_path() /
               ("script_xml_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    CGFilePath::s_writablePath = m_folder.string() + "/";
  }
  void TearDown() override {
    zivo::FileUtils::getInstance()->setSearchRoots(m_roots);
    // The writable path and search roots are global, so later tests would read from the fixtures
    // and write to a removed folder without this.
    CGFilePath::s_writablePath = m_writable;
    std::filesystem::remove_all(m_folder);
  }
  std::vector<std::string> m_roots;
  std::string m_writable;
  std::filesystem::path m_folder;
};

TEST_F(ScriptXmlDocuments, AreParsedOrRefusedWithTheirLogLines) {
  testsupport::LogCapture log;
  const std::string name = "cardbattle/cards.xml";
  TiXmlDocument* document = CGPlayerClientInfoManager::CreateXmlDocument(name.c_str());
  ASSERT_NE(document, nullptr);
  EXPECT_NE(document->FirstChildElement("CardBaseInfo"), nullptr);
  const std::string dots(44, '.');
  EXPECT_TRUE(log.contains("Load xml " + name + " start" + dots + " "));
  EXPECT_TRUE(log.contains("Load xml " + name + " end" + dots + " "));
  // A returned document belongs to the caller and is given back through DestroyXmlDocument, which
  // also accepts null.
  CGPlayerClientInfoManager::DestroyXmlDocument(document);
  CGPlayerClientInfoManager::DestroyXmlDocument(nullptr);

  // Missing, not XML, and names that would read outside the resource folders.
  const std::vector<std::string> unusable = {"cardbattle/absent.xml", "cardbattle/not_xml.txt",
                                             testsupport::fixturePath("cardbattle/cards.xml"),
                                             "cardbattle/../cardbattle/cards.xml", "/etc/passwd"};
  for (const std::string& bad : unusable) {
    // Clearing first ensures that the failure line belongs to this name. The third and fourth
    // names point at a real, readable file, so they fail because of their form: absolute paths and
    // parent steps are refused even when the target exists.
    log.clear();
    EXPECT_EQ(CGPlayerClientInfoManager::CreateXmlDocument(bad.c_str()), nullptr) << bad;
    EXPECT_TRUE(log.contains("Load xml " + bad + " failed ")) << bad;
    EXPECT_FALSE(log.contains(" end")) << bad;
  }
  EXPECT_EQ(CGPlayerClientInfoManager::CreateXmlDocument(nullptr), nullptr);
}

TEST_F(ScriptXmlDocuments, AreSavedOnlyBelowTheWritableFolder) {
  testsupport::LogCapture log;
  TiXmlDocument document;
  document.Parse("<Saved value=\"7\"/>");
  // The fixture creates only the writable folder itself, so Save has to make the missing script
  // folder too.
  ASSERT_TRUE(CGScriptXmlDocument::Save(document, "script/state.xml"));
  TiXmlDocument back;
  ASSERT_TRUE(back.LoadFile((m_folder / "script/state.xml").string().c_str()));
  EXPECT_STREQ(back.RootElement()->Attribute("value"), "7");

  const std::string outside = (m_folder.parent_path() / "escaped.xml").string();
  // The first three names all lead to the same file beside the writable folder, so one existence
  // check after the loop covers them. An empty name and null are refused as well.
  for (const char* bad : {"../escaped.xml", "script/../../escaped.xml", outside.c_str(), ""}) {
    EXPECT_FALSE(CGScriptXmlDocument::Save(document, bad)) << bad;
  }
  EXPECT_FALSE(CGScriptXmlDocument::Save(document, nullptr));
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_TRUE(log.contains("Save xml ../escaped.xml refused: not a name in the writable folder"));
}

TEST(CGPlayerClientInfoManager, ALoginReplyFillsTheModelAndTheWeeklySchedule) {
  testsupport::FixedGameClock clock("2014-3-7-12-0-0");
  CGSpecialLevelShow* schedule = CGSpecialLevelShow::Create();
  // Both lists start with two entries, different from the reply's one and three, so the sizes
  // checked later prove that the reply replaces them instead of adding.
  schedule->m_specialLevels.resize(2);
  schedule->m_activityInfoes.resize(2);

  LoginReplyInfo login;
  login.m_accountId = 77;
  login.m_verification = 5000;
  login.m_serverTime = dateAt("2014-3-7-13-0-0");
  login.m_playerInfo.m_baseInfo.m_roleName = "hero";
  login.m_specialLevels.resize(1);
  login.m_specialLevels[0].m_tip1 = "weekend";
  login.m_activities.resize(3);
  login.m_billboard.m_title = "news";
  login.m_showLoginReward = true;
  login.m_shopStruct.m_shopItems.resize(1);

  CGPlayerClientInfoManager model;
  // Four old notices must give way to the single board of the reply.
  model.m_billboard.m_billboards.resize(4);
  // One call also reaches state outside the model: the global server clock and the weekly schedule
  // object.
  model.ApplyLoginReply(login);
  EXPECT_EQ(model.m_accountId, 77);
  EXPECT_EQ(model.m_verification, 5000);
  EXPECT_EQ(CGDateTime::getCurrentServerTime(), dateAt("2014-3-7-13-0-0").GetTime_t());
  EXPECT_EQ(model.m_playerInfo.m_baseInfo.m_roleName, "hero");
  ASSERT_EQ(schedule->m_specialLevels.size(), 1u);
  EXPECT_EQ(schedule->m_specialLevels[0].m_tip1, "weekend");
  EXPECT_EQ(schedule->size_activityInfoes(), 3);
  ASSERT_EQ(model.m_billboard.m_billboards.size(), 1u);
  EXPECT_EQ(model.m_billboard.m_billboards[0].m_title, "news");
  EXPECT_TRUE(model.m_bShowLoginRewardLayer);
  EXPECT_EQ(model.m_shopStruct.m_shopItems.size(), 1u);

  login.m_billboard.m_title.clear();
  login.m_specialLevels.clear();
  login.m_activities.clear();
  // A second login with empty lists must empty the schedule again, not keep the previous content.
  model.ApplyLoginReply(login);
  EXPECT_TRUE(model.m_billboard.m_billboards.empty()) << "a board without title is no notice";
  EXPECT_TRUE(schedule->m_specialLevels.empty());
  EXPECT_EQ(schedule->size_activityInfoes(), 0);
}

}  // namespace
