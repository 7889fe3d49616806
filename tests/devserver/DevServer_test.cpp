#include "DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "cardbattle/replay/ReplayRunner.h"
#include "common/GameClock.h"
#include "common/ZBase64.h"
#include "core/message/AccountMessages.h"
#include "core/message/BattleMessages.h"
#include "core/message/CollectionMessages.h"
#include "core/message/MarketMailMessages.h"
#include "core/message/MessageFrame.h"
#include "core/message/PackageMessageFactory.h"
#include "core/message/ResultCode.h"
#include "support/TestPaths.h"

namespace {

namespace rc = ResultCode;

// Talks to the server the way the client does: a framed request in a form body, the reply from the envelope.
class DevServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DevGame::LoadTables(testsupport::resourcePath(""));
    GameClock::setFixed(1700000000);
    DevServerOptions options;
    options.root = testsupport::scratchDir("devserver-updates");
    m_root = options.root;
    m_server = std::make_unique<DevServer>(options);
    ASSERT_GT(m_server->Start(), 0);
    m_client = std::make_unique<httplib::Client>("127.0.0.1", m_server->Port());
  }
  void TearDown() override {
    m_server->Stop();
    GameClock::useRealTime();
  }

  template <class Reply>
  std::unique_ptr<Reply> Send(PackageMessage& request, int* status = nullptr) {
    request.m_iPlayerID = m_playerId;
    request.m_iVerification = m_verification;
    request.m_Index = ++m_index;
    std::string frame = MessageFrame::Frame(request);
    std::string body = "package=" + ZBase64::Encode(reinterpret_cast<const unsigned char*>(frame.data()),
                                                    static_cast<int>(frame.size()));
    auto result = m_client->Post("/game", body, "application/x-www-form-urlencoded");
    if (!result) return nullptr;
    if (status) *status = result->status;
    auto reply = PackageMessageFactory::ParseReply(result->body);
    if (!reply || reply->m_ProtocolCode != request.m_ProtocolCode + 1) return nullptr;
    EXPECT_EQ(reply->m_Index, m_index);
    auto* typed = dynamic_cast<Reply*>(reply.get());
    if (typed) reply.release();
    return std::unique_ptr<Reply>(typed);
  }

  // A guest with a player of the starter collection.
  void NewPlayer(const std::string& guestId = "guest-1") {
    PackageMessageLogin login;
    login.m_sessionId = guestId;
    auto reply = Send<PackageMessageReturnLogin>(login);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->m_iReturnCode, rc::E_SUCCESS);
    m_verification = reply->m_login.m_verification;
    PackageMessageCreatePlayer create;
    create.m_accountId = reply->m_login.m_accountId;
    create.m_roleName = "Tester" + guestId.substr(guestId.size() - 1);
    auto created = Send<PackageMessageReturnCreatePlayer>(create);
    ASSERT_TRUE(created);
    ASSERT_EQ(created->m_iReturnCode, rc::E_SUCCESS);
    m_player = created->m_playerInfo;
    m_playerId = m_player.m_baseInfo.m_playerId;
  }

  // The result the client's own run of the battle gives.
  int ClientResult(const PackageMessageReturnBattleStart& start) {
    cardbattle::CardBattleReplayInfo replay;
    for (long long uid : m_player.m_PlayerDeckInfo.m_deckCards[0])
      replay.m_player1.m_vectorCardInfo.push_back(m_player.m_vectorCardsInfo[uid]);
    replay.m_player1.m_playerHP = m_player.m_baseInfo.m_Hp;
    replay.m_player1.m_playerLevel = m_player.m_baseInfo.m_level;
    replay.m_player1.m_roleName = m_player.m_baseInfo.m_roleName;
    replay.m_player1.m_headIcon = m_player.m_baseInfo.m_headIcon;
    replay.m_player2 = start.m_opponent;
    replay.m_randInfo = start.m_randInfo;
    replay.m_specialInfo = start.m_specialInfo;
    auto battle = cardbattle::ReplayRunner::Build(replay);
    return cardbattle::ReplayRunner::Run(*battle).result;
  }

  std::unique_ptr<DevServer> m_server;
  std::unique_ptr<httplib::Client> m_client;
  std::string m_root;
  CGPlayerInfo m_player;
  int m_playerId = 0;
  int m_verification = 0;
  int m_index = 0;
};

TEST_F(DevServerTest, AccountsRegisterLogInAndRefuseBadCredentials) {
  PackageMessageCreateAccount account;
  account.m_accountName = "alice";
  account.m_password = "secret1";
  auto created = Send<PackageMessageReturnCreateAccount>(account);
  ASSERT_TRUE(created);
  EXPECT_EQ(created->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_NE(created->m_login.m_verification, 0);

  struct Case {
    std::string name, password;
    int code;
  };
  const Case cases[] = {
      {"alice", "secret1", rc::E_SUCCESS},
      {"alice", "wrong!!", rc::E_PASSWORD_ERROR},
      {"nobody", "secret1", rc::E_ACCOUNT_NOT_EXIST},
      {"alice", "", rc::E_ACCOUNT_NAME_PASSWORD_NULL},
  };
  for (const Case& c : cases) {
    PackageMessageLogin login;
    login.m_accountName = c.name;
    login.m_password = c.password;
    auto reply = Send<PackageMessageReturnLogin>(login);
    ASSERT_TRUE(reply) << c.name;
    EXPECT_EQ(reply->m_iReturnCode, c.code) << c.name << "/" << c.password;
  }
  auto again = Send<PackageMessageReturnCreateAccount>(account);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->m_iReturnCode, rc::E_ACCOUNT_EXIST);
}

TEST_F(DevServerTest, PlayerRequestsNeedTheSessionAndThePlayersOwnId) {
  NewPlayer();
  PackageMessageGetMail mail;
  auto mine = Send<PackageMessageReturnGetMail>(mail);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(mine->m_mailInfo.m_mailUnreadCount, 1);

  m_playerId += 1;
  auto otherId = Send<PackageMessageReturn>(mail);
  ASSERT_TRUE(otherId);
  EXPECT_EQ(otherId->m_iReturnCode, rc::E_UNLOGIN);
  m_playerId -= 1;
  m_verification += 1;
  auto noSession = Send<PackageMessageReturn>(mail);
  ASSERT_TRUE(noSession);
  EXPECT_EQ(noSession->m_iReturnCode, rc::E_UNLOGIN);
}

TEST_F(DevServerTest, BattleEndsAreCheckedByRunningTheBattleAgain) {
  NewPlayer();
  PackageMessageBattleStart start;
  start.m_battleInfoId = 3;
  auto started = Send<PackageMessageReturnBattleStart>(start);
  ASSERT_TRUE(started);
  ASSERT_EQ(started->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(started->m_AP, m_player.m_baseInfo.m_AP - DevBattleService::kStoryAPCost);
  EXPECT_EQ(started->m_randInfo.m_values.size(), static_cast<size_t>(DevBattleService::kRandomTableSize));

  struct Case {
    const char* what;
    bool falseResult;
    bool tamperTable;
    int code;
  };
  const Case cases[] = {
      {"a false result", true, false, rc::E_BATTLE_RESULT_VALID_FAIL},
      {"a changed random table", false, true, rc::E_BATTLE_VALID_FAIL},
      {"the true result", false, false, rc::E_SUCCESS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto again = Send<PackageMessageReturnBattleStart>(start);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->m_iReturnCode, rc::E_SUCCESS);
    // Each start deals a new random table, and the skills make the outcome depend on it.
    const int truth = ClientResult(*again);
    PackageMessageBattleEnd end;
    end.m_battleInfoId = start.m_battleInfoId;
    end.m_result = static_cast<short>(c.falseResult ? (truth == 0 ? 1 : 0) : truth);
    end.m_randInfo = again->m_randInfo;
    if (c.tamperTable) end.m_randInfo.m_values[0] = static_cast<unsigned char>(end.m_randInfo.m_values[0] % 100 + 1);
    end.m_strategyTurns = {99999};
    auto ended = Send<PackageMessageReturnBattleEnd>(end);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->m_iReturnCode, c.code);
  }
  PackageMessageBattleEnd late;
  late.m_battleInfoId = start.m_battleInfoId;
  auto unstarted = Send<PackageMessageReturnBattleEnd>(late);
  ASSERT_TRUE(unstarted);
  EXPECT_EQ(unstarted->m_iReturnCode, rc::E_BATTLE_ERROR) << "an end without its start";
}

TEST_F(DevServerTest, CollectionChangesKeepLineupCardsAndRefuseForeignOnes) {
  NewPlayer();
  const long long inDeck = m_player.m_PlayerDeckInfo.m_deckCards[0].front();
  PackageMessageCardSell sell;
  sell.m_cardUIDs = {inDeck};
  auto refused = Send<PackageMessageReturnCardSell>(sell);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->m_iReturnCode, rc::E_CARD_IN_DECK);

  PackageMessageUpdatePlayerDeck deck;
  deck.m_deckInfo = m_player.m_PlayerDeckInfo;
  deck.m_deckInfo.m_deckCards[0].erase(deck.m_deckInfo.m_deckCards[0].begin());
  auto updated = Send<PackageMessageReturnUpdatePlayerDeck>(deck);
  ASSERT_TRUE(updated);
  EXPECT_EQ(updated->m_iReturnCode, rc::E_SUCCESS);
  auto sold = Send<PackageMessageReturnCardSell>(sell);
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(sold->m_cardUIDs, std::vector<long long>{inDeck});
  EXPECT_EQ(sold->m_gold, m_player.m_baseInfo.m_gold + DevCollectionService::kSellGoldPerCard);

  deck.m_deckInfo.m_deckCards[1] = {inDeck};
  auto foreign = Send<PackageMessageReturnUpdatePlayerDeck>(deck);
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->m_iReturnCode, rc::E_UPDATE_DECK_ERROR);
}

TEST_F(DevServerTest, UpdateFolderIsServedWithAListOfItsFilesAndNothingOutsideIt) {
  {
    std::FILE* file = std::fopen((m_root + "/a.txt").c_str(), "wb");
    std::fputs("abc", file);
    std::fclose(file);
  }
  auto list = m_client->Get("/update/UpdateFileList.bin");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->status, 200);
  EXPECT_NE(list->body.find("a.txt"), std::string::npos);
  EXPECT_NE(list->body.find(m_server->Address() + "/game"), std::string::npos);
  auto file = m_client->Get("/update/a.txt");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->body, "abc");
  for (const char* name : {"/update/../CMakeLists.txt", "/update/%2e%2e/x", "/update/missing"}) {
    auto outside = m_client->Get(name);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404) << name;
  }
}

TEST_F(DevServerTest, FaultsHitTheCountedRequestsOnly) {
  PackageMessageGetNotice notice;
  DevFaults faults;
  faults.httpStatus = 503;
  faults.count = 1;
  m_server->SetFaults(faults);
  int status = 0;
  EXPECT_FALSE(Send<PackageMessageReturnGetNotice>(notice, &status));
  EXPECT_EQ(status, 503);
  EXPECT_TRUE(Send<PackageMessageReturn>(notice, &status));
  EXPECT_EQ(status, 200);

  faults = DevFaults();
  faults.wrongClass = true;
  m_server->SetFaults(faults);
  EXPECT_FALSE(Send<PackageMessageReturn>(notice)) << "the heartbeat reply stands in for the notices";
}

}  // namespace
