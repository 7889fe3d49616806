/*
 * Starts a DevServer on a loopback port and plays its client: requests are framed, posted to /game
 * and their replies parsed, and then the replies and the server's player records are checked. Most
 * tests call NewPlayer first, which stores the session and player id that Send stamps on later
 * requests. Battle tests also run the battle locally from the reply, since the server accepts an
 * end only if its own run agrees. The clock is fixed, so opening hours and login days are known.
 * Raw sockets cover idle connections, connection bursts and chunked bodies.
 */
#include "DevServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DevCollection.h"
#include "DevPlayer.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/replay/ReplayRunner.h"
#include "common/GameClock.h"
#include "common/SocketPackageIn.h"
#include "common/ZBase64.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/message/AccountMessages.h"
#include "core/message/BattleMessages.h"
#include "core/message/CollectionMessages.h"
#include "core/message/EventMessages.h"
#include "core/message/MarketMailMessages.h"
#include "core/message/MessageFrame.h"
#include "core/message/PackageMessageFactory.h"
#include "core/message/ResultCode.h"
#include "core/message/ShopMessages.h"
#include "support/TestPaths.h"

namespace {

namespace rc = ResultCode;

// The first level of the table; the level after it, kFirstLevel + 1, stays locked until this one
// is cleared.
constexpr int kFirstLevel = 101;

// Talks to the server the way the client does: a framed request in a form body, the reply from the envelope.
class DevServerTest : public ::testing::Test {
 protected:
  // The tables and the fixed clock are in place before the server starts, so no request can meet
  // missing cards or real time. The client comes last because its port is known only once the
  // server has started.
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
  // The server stops before the clock returns to real time, so a request still in progress does
  // not see the time jump. The clock is global and would otherwise stay fixed for later tests.
  void TearDown() override {
    m_server->Stop();
    GameClock::useRealTime();
  }

  // The form body that carries a request, as the client posts it.
  static std::string FormBody(PackageMessage& request) {
    // The frame is raw bytes; base64 turns it into text that fits in a form field.
    std::string frame = MessageFrame::Frame(request);
    return "package=" + ZBase64::Encode(reinterpret_cast<const unsigned char*>(frame.data()),
                                        static_cast<int>(frame.size()));
  }

  // Stamps the request with the current session, posts it and returns the typed reply. The result
  // is null if the HTTP call fails, the body cannot be parsed, the protocol code does not answer
  // this request, or the reply is not a Reply. Tests that need a bad session change m_playerId or
  // m_verification before calling.
  template <class Reply>
  std::unique_ptr<Reply> Send(PackageMessage& request, int* status = nullptr) {
    request.m_iPlayerID = m_playerId;
    request.m_iVerification = m_verification;
    // A new index makes each call a new request, even when the same message object is sent twice.
    // A true resend has to bypass this method.
    request.m_Index = ++m_index;
    auto result = m_client->Post("/game", FormBody(request), "application/x-www-form-urlencoded");
    if (!result) return nullptr;
    // The status is stored before the body is looked at, so a caller can see a 503 although the
    // result is null.
    if (status) *status = result->status;
    auto reply = PackageMessageFactory::ParseReply(result->body);
    if (!reply) reply = ParseScriptReply<Reply>(result->body);
    // A reply's protocol code is its request's code plus one. This also catches a wrong reply when
    // the caller asks only for the base class, where the cast below would succeed.
    if (!reply || reply->m_ProtocolCode != request.m_ProtocolCode + 1) return nullptr;
    EXPECT_EQ(reply->m_Index, m_index);
    auto* typed = dynamic_cast<Reply*>(reply.get());
    // Ownership moves to the typed pointer only if the cast worked; otherwise `reply` still frees
    // the object and the caller gets null.
    if (typed) reply.release();
    return std::unique_ptr<Reply>(typed);
  }

  // The replies that only the scripts read, which the client's factory does not build.
  template <class Reply>
  static std::unique_ptr<PackageMessageReturn> ParseScriptReply(const std::string& body) {
    std::string frame;
    if (!MessageFrame::Unwrap(body, frame)) return nullptr;
    SocketPackageIn in(frame.data(), static_cast<unsigned long>(frame.size()));
    auto reply = std::make_unique<Reply>();
    if (!reply->parse(&in)) return nullptr;
    return reply;
  }

  // Changes the server's record of the player, as the tests need it.
  template <class Fn>
  void EditPlayer(Fn fn) {
    // The mutex stays held while `fn` runs, so `fn` should only touch the record and not send a
    // request that may need the same mutex.
    std::lock_guard<std::mutex> lock(m_server->Game().Mutex());
    // The result is dereferenced at once, so m_playerId has to name an existing player; call
    // NewPlayer first.
    fn(*m_server->Game().World().FindPlayer(m_playerId));
  }

  // A guest with a player of the starter collection.
  void NewPlayer(const std::string& guestId = "guest-1") {
    PackageMessageLogin login;
    login.m_sessionId = guestId;
    auto reply = Send<PackageMessageReturnLogin>(login);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->m_iReturnCode, rc::E_SUCCESS);
    // The session must be stored before the create request goes out, because Send reads it from
    // this member.
    m_verification = reply->m_login.m_verification;
    PackageMessageCreatePlayer create;
    create.m_accountId = reply->m_login.m_accountId;
    // The last character of the guest id makes the role name, so "starter-3" becomes "Tester3" and
    // guests with different last digits get different names.
    create.m_roleName = "Tester" + guestId.substr(guestId.size() - 1);
    auto created = Send<PackageMessageReturnCreatePlayer>(create);
    ASSERT_TRUE(created);
    ASSERT_EQ(created->m_iReturnCode, rc::E_SUCCESS);
    // This is a copy from the moment of creation. Later changes on the server do not reach it,
    // which makes it the baseline for gold, money and AP in the tests.
    m_player = created->m_playerInfo;
    m_playerId = m_player.m_baseInfo.m_playerId;
  }

  // The result the client's own run of the battle gives.
  int ClientResult(const PackageMessageReturnBattleStart& start) {
    return ClientRun(start.m_opponent, start.m_randInfo, start.m_specialInfo).result;
  }
  // Rebuilds the battle as the client would, from m_player and the data of the start reply. The
  // outcome matches the server's only while m_player has the same cards in lineup 0, level and HP
  // as the server's record. The -1 defaults are for battles without a boss.
  cardbattle::ReplayRunner::Outcome ClientRun(const cardbattle::CardBattlePlayerInfo& opponent,
                                              const cardbattle::CardBattleRandInfo& randInfo,
                                              const cardbattle::CardBattleSpecialInfo& specialInfo = {},
                                              int bossIndex = -1, int bossHp = -1, int bossMaxHp = -1) {
    cardbattle::CardBattleReplayInfo replay;
    // Cards enter in lineup order. Each uid has to be in the map, because operator[] would add a
    // blank card for an unknown one.
    for (long long uid : m_player.m_PlayerDeckInfo.m_deckCards[0])
      replay.m_player1.m_vectorCardInfo.push_back(m_player.m_vectorCardsInfo[uid]);
    replay.m_player1.m_playerHP = m_player.m_baseInfo.m_Hp;
    replay.m_player1.m_playerLevel = m_player.m_baseInfo.m_level;
    replay.m_player1.m_roleName = m_player.m_baseInfo.m_roleName;
    replay.m_player1.m_headIcon = m_player.m_baseInfo.m_headIcon;
    replay.m_player2 = opponent;
    replay.m_randInfo = randInfo;
    replay.m_specialInfo = specialInfo;
    auto battle = cardbattle::ReplayRunner::Build(replay, bossIndex, bossHp, bossMaxHp);
    return cardbattle::ReplayRunner::Run(*battle);
  }

  std::unique_ptr<DevServer> m_server;
  // Declared after m_server and therefore destroyed before it.
  std::unique_ptr<httplib::Client> m_client;
  std::string m_root;
  // The player as created; a test that changes the lineup copies the server's record here before
  // it calls ClientRun.
  CGPlayerInfo m_player;
  // Zero until NewPlayer has created a player, so the login and create requests of a first player
  // carry 0.
  int m_playerId = 0;
  // The session value from the login; adding one to it gives a session the server does not know.
  int m_verification = 0;
  // The index of the last request sent; Send expects the reply to repeat it.
  int m_index = 0;
};

TEST_F(DevServerTest, AccountsRegisterLogInAndRefuseBadCredentials) {
  PackageMessageCreateAccount account;
  account.m_accountName = "alice";
  account.m_password = "secret1";
  auto created = Send<PackageMessageReturnCreateAccount>(account);
  ASSERT_TRUE(created);
  EXPECT_EQ(created->m_iReturnCode, rc::E_SUCCESS);
  // Registering already opens a session, so no separate login is needed to get a verification
  // value.
  EXPECT_NE(created->m_login.m_verification, 0);

  struct Case {
    std::string name, password;
    int code;
  };
  // An empty password has a code of its own, different from the one for a wrong password.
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
  // Send gives the same message a new index, so the server treats it as a second registration and
  // not as a retry of the first.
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
  // A new player starts with one unread mail.
  EXPECT_EQ(mine->m_mailInfo.m_mailUnreadCount, 1);

  // Only the id is wrong here while the session is valid; afterwards the id is restored and only
  // the session is wrong. Each check is therefore tested alone.
  m_playerId += 1;
  // The base reply type is enough, because only the return code of the refusal matters.
  auto otherId = Send<PackageMessageReturn>(mail);
  ASSERT_TRUE(otherId);
  EXPECT_EQ(otherId->m_iReturnCode, rc::E_UNLOGIN);
  m_playerId -= 1;
  m_verification += 1;
  auto noSession = Send<PackageMessageReturn>(mail);
  ASSERT_TRUE(noSession);
  EXPECT_EQ(noSession->m_iReturnCode, rc::E_UNLOGIN);
}

// For each case a battle is started, run locally and then ended with a true or altered claim. A
// wrong result and a changed random table have different codes, so the test also shows which check
// refused the end.
TEST_F(DevServerTest, BattleEndsAreCheckedByRunningTheBattleAgain) {
  NewPlayer();
  PackageMessageBattleStart start;
  start.m_battleInfoId = kFirstLevel;
  auto started = Send<PackageMessageReturnBattleStart>(start);
  ASSERT_TRUE(started);
  ASSERT_EQ(started->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(started->m_randInfo.m_values.size(), static_cast<size_t>(DevBattleService::kRandomTableSize));

  using cardbattle::CardBattle;
  // What the client claims against the result of its own run of the battle.
  enum Claim { E_TRUE_RESULT, E_OTHER_OUTCOME, E_OTHER_WINNING_RESULT };
  struct Case {
    const char* what;
    Claim claim;
    bool tamperTable;
    int code;
  };
  const Case cases[] = {
      {"a false result", E_OTHER_OUTCOME, false, rc::E_BATTLE_RESULT_VALID_FAIL},
      {"a won battle claimed as won with a failed condition, or the other way round", E_OTHER_WINNING_RESULT,
       false, rc::E_BATTLE_RESULT_VALID_FAIL},
      {"a changed random table", E_TRUE_RESULT, true, rc::E_BATTLE_VALID_FAIL},
      {"the true result", E_TRUE_RESULT, false, rc::E_SUCCESS},
  };
  // The retry loop may start a battle up to 30 times and each start costs AP, so the player gets
  // plenty.
  EditPlayer([](DevPlayer& player) { player.m_info.m_baseInfo.m_AP = 999; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each start deals a new random table, and the skills make the outcome depend on it; the claim of the
    // other winning result needs a battle the player won.
    std::unique_ptr<PackageMessageReturnBattleStart> again;
    int truth = CardBattle::E_RESULT_LOST;
    for (int tries = 0; tries < 30; ++tries) {
      again = Send<PackageMessageReturnBattleStart>(start);
      ASSERT_TRUE(again);
      ASSERT_EQ(again->m_iReturnCode, rc::E_SUCCESS);
      truth = ClientResult(*again);
      // Most cases take the first deal whatever its outcome. Only the claim of the other winning
      // result has to repeat the start until the local run is not lost.
      if (c.claim != E_OTHER_WINNING_RESULT || truth != CardBattle::E_RESULT_LOST) break;
    }
    PackageMessageBattleEnd end;
    end.m_battleInfoId = start.m_battleInfoId;
    switch (c.claim) {
      case E_TRUE_RESULT:
        end.m_result = static_cast<short>(truth);
        break;
      case E_OTHER_OUTCOME:
        // A loss is claimed as a win, and either kind of win as a loss.
        end.m_result = static_cast<short>(truth == CardBattle::E_RESULT_LOST ? CardBattle::E_RESULT_WON
                                                                             : CardBattle::E_RESULT_LOST);
        break;
      case E_OTHER_WINNING_RESULT:
        ASSERT_NE(truth, CardBattle::E_RESULT_LOST) << "no won battle in 30 starts";
        // Both values count as won, so a check that compared only winner and loser would let this
        // claim pass.
        end.m_result =
            static_cast<short>(truth == CardBattle::E_RESULT_WON ? CardBattle::E_RESULT_WON_CONDITION_FAILED
                                                                 : CardBattle::E_RESULT_WON);
        break;
    }
    end.m_randInfo = again->m_randInfo;
    // The new value always differs from the old one: 50 becomes 51 and 100 becomes 1. The claimed
    // result stays true, so only the comparison of the random tables can refuse this end.
    if (c.tamperTable)
      end.m_randInfo.m_values[0] = static_cast<unsigned char>(end.m_randInfo.m_values[0] % 100 + 1);
    end.m_strategyTurns = {99999};
    auto ended = Send<PackageMessageReturnBattleEnd>(end);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->m_iReturnCode, c.code);
  }
  // The end of the last case was accepted and closed its battle, so there is no started battle
  // left for this one.
  PackageMessageBattleEnd late;
  late.m_battleInfoId = start.m_battleInfoId;
  auto unstarted = Send<PackageMessageReturnBattleEnd>(late);
  ASSERT_TRUE(unstarted);
  EXPECT_EQ(unstarted->m_iReturnCode, rc::E_BATTLE_ERROR) << "an end without its start";
}

TEST_F(DevServerTest, CollectionChangesKeepLineupCardsAndRefuseForeignOnes) {
  NewPlayer();
  // The first card of lineup 0 is in use, so it cannot be sold until the lineup is saved without
  // it.
  const long long inDeck = m_player.m_PlayerDeckInfo.m_deckCards[0].front();
  PackageMessageCardSell sell;
  sell.m_cardUIDs = {inDeck};
  auto refused = Send<PackageMessageReturnCardSell>(sell);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->m_iReturnCode, rc::E_CARD_IN_DECK);

  PackageMessageUpdatePlayerDeck deck;
  deck.m_deckInfo = m_player.m_PlayerDeckInfo;
  // Removes that same card from the copied lineup. After this save the unchanged sell request
  // succeeds.
  deck.m_deckInfo.m_deckCards[0].erase(deck.m_deckInfo.m_deckCards[0].begin());
  auto updated = Send<PackageMessageReturnUpdatePlayerDeck>(deck);
  ASSERT_TRUE(updated);
  EXPECT_EQ(updated->m_iReturnCode, rc::E_SUCCESS);
  auto sold = Send<PackageMessageReturnCardSell>(sell);
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(sold->m_cardUIDs, std::vector<long long>{inDeck});
  // Compared with the gold at creation, so the refused sale before it must not have paid anything.
  EXPECT_EQ(sold->m_gold, m_player.m_baseInfo.m_gold + DevCollectionService::kSellGoldPerCard);

  // The card was sold a moment ago, so its uid is valid in form but no longer belongs to the
  // player.
  deck.m_deckInfo.m_deckCards[1] = {inDeck};
  auto foreign = Send<PackageMessageReturnUpdatePlayerDeck>(deck);
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->m_iReturnCode, rc::E_UPDATE_DECK_ERROR);
}

TEST_F(DevServerTest, LineupSavesAreCheckedAsTheGameServerChecksThem) {
  NewPlayer();
  // This refers to the live record and not to the m_player copy, so the cost limit set below
  // applies to the next request and the saved lineup can be read back directly.
  DevPlayer& player = *m_server->Game().World().FindPlayer(m_playerId);
  DevCollection collection(m_server->Game().World());
  // A second copy of a card the player already has: the same m_CardID under a new uid. It
  // separates the rule against one uid twice from the rule against one card twice.
  const cardbattle::CardInfo twin =
      collection.MakeCard(player.m_info.m_vectorCardsInfo.begin()->second.m_CardID, 1, 1);
  player.m_info.insert_card(twin.m_CardUID, twin);
  const std::vector<long long> starters = m_player.m_PlayerDeckInfo.m_deckCards[0];  // four cards, 19 cost
  const long long strategy = m_player.m_mapStrategyInfo.begin()->first;
  struct Case {
    const char* what;
    std::vector<long long> lineup;
    short battleLineup;
    long long strategy;
    int cost;
    int code;
  };
  // A 0 marks an empty slot or no strategy. The limit of 60 is well above the starter lineup's 19,
  // so cost cannot be the reason for the other refusals; limits of 18 and 19 then test both sides
  // of the border.
  const Case cases[] = {
      {"eight entries, empty slots as 0",
       {starters[0], 0, starters[1], 0, 0, 0, 0, 0},
       0,
       strategy,
       60,
       rc::E_SUCCESS},
      {"an empty lineup", {}, 1, 0, 60, rc::E_SUCCESS},
      {"over the cost limit", starters, 0, 0, 18, rc::E_UPDATE_DECK_COST_ERROR},
      {"exactly the cost limit", starters, 0, 0, 19, rc::E_SUCCESS},
      {"a card the player does not own", {starters[0], 424242}, 0, 0, 60, rc::E_UPDATE_DECK_ERROR},
      {"a card twice", {starters[0], starters[0]}, 0, 0, 60, rc::E_UPDATE_DECK_ERROR},
      {"the same card twice", {starters[0], twin.m_CardUID}, 0, 0, 60, rc::E_UPDATE_DECK_ERROR},
      {"a card past the usable slots", {0, 0, 0, 0, 0, starters[0]}, 0, 0, 60, rc::E_UPDATE_DECK_ERROR},
      {"more than eight entries", std::vector<long long>(9, 0), 0, 0, 60, rc::E_UPDATE_DECK_ERROR},
      {"a strategy the player does not own", starters, 0, strategy + 1000, 60, rc::E_UPDATE_DECK_ERROR},
      {"a battle lineup outside 0..3", starters, 4, 0, 60, rc::E_UPDATE_DECK_ERROR},
  };
  for (const Case& c : cases) {
    player.m_info.m_baseInfo.m_cost = c.cost;
    // A copy, because the request may change the record before the comparison below.
    const cardbattle::PlayerDeckInfo before = player.m_info.m_PlayerDeckInfo;
    PackageMessageUpdatePlayerDeck deck;
    deck.m_deckInfo.m_deckCards[0] = c.lineup;
    // Lineup 2 holds this card in each case. The saves that put the full starter lineup into
    // lineup 0 as well still succeed, so one card may stand in two different lineups.
    deck.m_deckInfo.m_deckCards[2] = {starters[3]};
    deck.m_deckInfo.m_currentDeck = c.battleLineup;
    deck.m_deckInfo.m_deckStrategy[0] = c.strategy;
    auto reply = Send<PackageMessageReturnUpdatePlayerDeck>(deck);
    ASSERT_TRUE(reply) << c.what;
    EXPECT_EQ(reply->m_iReturnCode, c.code) << c.what;
    const cardbattle::PlayerDeckInfo& after = player.m_info.m_PlayerDeckInfo;
    // A refused save must leave lineup 0 as it was, not store the part that was valid.
    EXPECT_EQ(after.m_deckCards[0], c.code == rc::E_SUCCESS ? c.lineup : before.m_deckCards[0]) << c.what;
  }
}

TEST_F(DevServerTest, UpdateFolderIsServedWithAListOfItsFilesAndNothingOutsideIt) {
  {
    // The file is written after SetUp has started the server, so the list below cannot be one that
    // was fixed at start.
    std::FILE* file = std::fopen((m_root + "/a.txt").c_str(), "wb");
    std::fputs("abc", file);
    std::fclose(file);
  }
  auto list = m_client->Get("/update/UpdateFileList.bin");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->status, 200);
  EXPECT_NE(list->body.find("a.txt"), std::string::npos);
  // The list also names this server's own game address, which is where a client that downloaded it
  // will send its requests.
  EXPECT_NE(list->body.find(m_server->Address() + "/game"), std::string::npos);
  auto file = m_client->Get("/update/a.txt");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->body, "abc");
  // A path that climbs out of the folder, the same in percent encoding, and a plain missing file
  // all get 404.
  for (const char* name : {"/update/../CMakeLists.txt", "/update/%2e%2e/x", "/update/missing"}) {
    auto outside = m_client->Get(name);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404) << name;
  }
}

TEST_F(DevServerTest, FaultsHitTheCountedRequestsOnly) {
  PackageMessageGetNotice notice;
  DevFaults faults;
  // The fault replaces one answer with a 503 and is then used up, so the second identical request
  // is served normally.
  faults.httpStatus = 503;
  faults.count = 1;
  m_server->SetFaults(faults);
  int status = 0;
  // The 503 carries no usable reply, so Send returns null, but it still fills in `status`.
  EXPECT_FALSE(Send<PackageMessageReturnGetNotice>(notice, &status));
  EXPECT_EQ(status, 503);
  EXPECT_TRUE(Send<PackageMessageReturn>(notice, &status));
  EXPECT_EQ(status, 200);

  // Starting from a fresh DevFaults clears the earlier HTTP status, so only the wrong reply class
  // is active.
  faults = DevFaults();
  faults.wrongClass = true;
  m_server->SetFaults(faults);
  // The base class would accept any reply by type; it is the protocol code check in Send that
  // turns this one into null.
  EXPECT_FALSE(Send<PackageMessageReturn>(notice)) << "the heartbeat reply stands in for the notices";
}

// Walks one boss through its opening hours. The fixed clock moves from a closed hour into an
// appearance, later within it, and then into the next one, since starts, chances and the refill
// all depend on the appearance.
TEST_F(DevServerTest, BossBattlesCostAChanceAndScoreTheDamageTheCheckedRunDealt) {
  NewPlayer();
  PackageMessageBossStart start;
  start.m_bossId = 1;
  auto early = Send<PackageMessageReturnBossStart>(start);  // Wednesday 06:13: no boss is about
  ASSERT_TRUE(early);
  EXPECT_EQ(early->m_iReturnCode, rc::E_EVENT_CLOSE);
  GameClock::setFixed(1700000000 + 6 * 3600);  // Wednesday 12:13: the colossus (boss 1) is on until 14:00
  PackageMessageBossStart other;
  other.m_bossId = 2;  // the warlord raids on Sunday night only
  // A boss that exists but is not out now and an id that does not exist get the same code.
  for (int bossId : {2, 99}) {
    other.m_bossId = bossId;
    auto refused = Send<PackageMessageReturnBossStart>(other);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->m_iReturnCode, rc::E_BOSSEVENT_BOSS_ID_DIFF) << bossId;
  }

  struct Case {
    const char* what;
    bool falseResult;
    int code;
  };
  const Case cases[] = {
      {"a false result", true, rc::E_BATTLE_RESULT_VALID_FAIL},
      {"the true result", false, rc::E_SUCCESS},
  };
  // Stays 0 unless the accepted run scores, which the check of the top list allows for.
  int pts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto started = Send<PackageMessageReturnBossStart>(start);
    ASSERT_TRUE(started);
    ASSERT_EQ(started->m_iReturnCode, rc::E_SUCCESS);
    EXPECT_EQ(started->m_bossIndex, 2);
    EXPECT_EQ(started->m_bossInfo.m_maxHp, 60000);
    // The local run starts from the boss's current HP, not its maximum, because earlier battles
    // may have hurt it.
    const int hpBefore = started->m_bossInfo.m_currentHp;
    auto truth = ClientRun(started->m_boss, started->m_randInfo, {}, started->m_bossIndex, hpBefore,
                           started->m_bossInfo.m_maxHp);
    PackageMessageBossEnd end;
    end.m_bossId = start.m_bossId;
    // The false claim turns result 0 into 1 and any other result into 0.
    end.m_result = static_cast<short>(c.falseResult ? (truth.result == 0 ? 1 : 0) : truth.result);
    end.m_randInfo = started->m_randInfo;
    end.m_strategyTurns = {99999};
    auto ended = Send<PackageMessageReturnBossEnd>(end);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->m_iReturnCode, c.code);
    // A refused end has no rewards or boss state worth checking.
    if (c.code != rc::E_SUCCESS) continue;
    // The damage is what the local run took off the boss: from 60000 down to 57000 would be 3000
    // points before any card bonus.
    const int damage = hpBefore - truth.bossHp;
    EXPECT_GE(ended->m_rewards.m_pts, damage) << "the card bonus only adds";
    // A boss brought to 0 is shown at its full 60000 again; otherwise the reply shows what the run
    // left.
    EXPECT_EQ(ended->m_eventInfo.m_boss.m_currentHp, hpBefore - damage == 0 ? 60000 : hpBefore - damage);
    pts = ended->m_eventInfo.m_pts;
  }
  PackageMessageBossTop10 top;
  auto listed = Send<PackageMessageReturnBossTop10>(top);
  ASSERT_TRUE(listed);
  // A score of 0 does not enter the top list, so the expected list is then empty.
  EXPECT_EQ(listed->m_top.m_pts, pts > 0 ? std::vector<int>{pts} : std::vector<int>{});

  PackageMessageBossGetPlayer state;
  auto before = Send<PackageMessageReturnBossGetPlayer>(state);
  ASSERT_TRUE(before);
  // Both cases started a battle, and the one with the refused end still cost its chance: 10 - 2 =
  // 8. The starts refused earlier cost nothing.
  EXPECT_EQ(before->m_eventInfo.m_chance, DevBossService::kChances - 2) << "each start costs one of ten";
  EditPlayer([](DevPlayer& me) { me.m_info.m_bossEventInfo.m_chance = 0; });
  auto noChance = Send<PackageMessageReturnBossStart>(start);
  ASSERT_TRUE(noChance);
  EXPECT_EQ(noChance->m_iReturnCode, rc::E_BOSSEVENT_NOT_ENOUGH_CHANGE);
  // 3000 seconds take the clock from 12:13 to 13:03, still before the boss leaves at 14:00, so the
  // chances must not refill.
  GameClock::setFixed(1700000000 + 6 * 3600 + 3000);  // later in the same appearance: still none
  auto stillNone = Send<PackageMessageReturnBossStart>(start);
  ASSERT_TRUE(stillNone);
  EXPECT_EQ(stillNone->m_iReturnCode, rc::E_BOSSEVENT_NOT_ENOUGH_CHANGE);

  GameClock::setFixed(1700000000 + 14 * 3600);  // Wednesday 20:13: the colossus's next appearance
  // Asking for the state is enough to see the refill; no battle has to be started first.
  auto refilled = Send<PackageMessageReturnBossGetPlayer>(state);
  ASSERT_TRUE(refilled);
  EXPECT_EQ(refilled->m_eventInfo.m_chance, DevBossService::kChances);
  auto again = Send<PackageMessageReturnBossStart>(start);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->m_iReturnCode, rc::E_SUCCESS);
}

TEST_F(DevServerTest, DailyRankBattlesOpenInTheirHoursAndWinningTakesTheOpponentsRank) {
  NewPlayer();
  PackageMessageGetDailyRankPlayers get;
  auto players = Send<PackageMessageReturnGetDailyRankPlayers>(get);
  ASSERT_TRUE(players);
  ASSERT_EQ(players->m_iReturnCode, rc::E_SUCCESS);
  // A player without any rank battles is placed at kFirstRank.
  EXPECT_EQ(players->m_dailyRankInfo.m_dailyRank, DevRankService::kFirstRank);
  ASSERT_EQ(players->m_dailyRankInfo.GetOpponentCount(), DevRankService::kOpponentCount);

  PackageMessageDailyRankStart start;
  auto closed = Send<PackageMessageReturnDailyRankStart>(start);  // 06:13 in the test time zone
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->m_iReturnCode, rc::E_DAILY_RANK_CLOSE);

  // Three hours after the fixed start it is 09:13, when rank battles are open.
  GameClock::setFixed(1700000000 + 3 * 3600);
  // Opponents are numbered from 0, so the count itself is the first index past the list.
  start.m_value = DevRankService::kOpponentCount;
  auto noOpponent = Send<PackageMessageReturnDailyRankStart>(start);
  ASSERT_TRUE(noOpponent);
  EXPECT_EQ(noOpponent->m_iReturnCode, rc::E_DAILY_RANK_PLAYERERROR);

  start.m_value = 0;
  auto started = Send<PackageMessageReturnDailyRankStart>(start);
  ASSERT_TRUE(started);
  ASSERT_EQ(started->m_iReturnCode, rc::E_SUCCESS);
  // One PP is missing compared with the player at creation, so neither the closed hour nor the bad
  // opponent cost any.
  EXPECT_EQ(started->m_baseInfo.m_PP, m_player.m_baseInfo.m_PP - 1);
  PackageMessageDailyRankEnd end;
  // The claim is the honest result, won or lost, so the end is accepted either way and the rank
  // check below handles both.
  end.m_result = static_cast<short>(ClientRun(started->m_opponent, started->m_randInfo).result);
  end.m_randInfo = started->m_randInfo;
  end.m_strategyTurns = {99999};
  auto ended = Send<PackageMessageReturnDailyRankEnd>(end);
  ASSERT_TRUE(ended);
  ASSERT_EQ(ended->m_iReturnCode, rc::E_SUCCESS);
  const bool won = DevBattleService::Won(end.m_result);
  // A win takes the rank that opponent 0 had in the list fetched before the battle; a loss leaves
  // the player at kFirstRank.
  EXPECT_EQ(ended->m_dailyRankInfo.m_dailyRank,
            won ? players->m_dailyRankInfo.GetBattlePlayerPts(0) : DevRankService::kFirstRank);

  PackageMessageDailyRankTop10 top;
  auto listed = Send<PackageMessageReturnDailyRankTop10>(top);
  ASSERT_TRUE(listed);
  // The player is the only entry, so the opponents offered for battle do not appear in the top
  // list.
  ASSERT_EQ(listed->m_top10.size(), 1u);
  EXPECT_EQ(listed->m_top10[0].m_roleName, m_player.m_baseInfo.m_roleName);
  EXPECT_EQ(listed->m_aroundMeRanks, std::vector<int>{ended->m_dailyRankInfo.m_dailyRank});
}

TEST_F(DevServerTest, ShopPurchasesSpendTheirPriceOnceAndRefuseWhatIsNotOffered) {
  NewPlayer();
  PackageMessageMesteryShopGet getGoods;
  auto goods = Send<PackageMessageReturnMesteryShopGet>(getGoods);
  ASSERT_TRUE(goods);
  ASSERT_EQ(goods->m_goods.size(), static_cast<size_t>(DevShopService::kMysteryOfferCount));
  // The price is read from the offer itself, because this test does not fix which goods are
  // offered.
  const int goodsPrice = goods->m_goods[0].m_value1;

  // Returns the return code and the money left. Without a reply the code is -1, which matches no
  // expected code and so fails the case.
  auto buyGift = [this](int id) {
    PackageMessageGiftShopBuy buy;
    buy.m_value = id;
    auto reply = Send<PackageMessageReturnGiftShopBuy>(buy);
    return reply ? std::make_pair(reply->m_iReturnCode, reply->m_baseInfo.m_money) : std::make_pair(-1, 0);
  };
  auto buyGoods = [this](int index) {
    PackageMessageMesteryShopBuy buy;
    buy.m_value = index;
    auto reply = Send<PackageMessageReturnMesteryShopBuy>(buy);
    return reply ? std::make_pair(reply->m_iReturnCode, reply->m_baseInfo.m_money) : std::make_pair(-1, 0);
  };
  // The expected balance, lowered only by purchases that succeed.
  int money = m_player.m_baseInfo.m_money;
  struct Case {
    const char* what;
    std::function<std::pair<int, int>()> send;
    int code;
    int price;
  };
  // The order matters: a gift and a mystery offer can be bought out only after the case before
  // them has bought them.
  const Case cases[] = {
      {"a gift", [&] { return buyGift(1); }, rc::E_SUCCESS, 20},
      {"a gift bought out", [&] { return buyGift(1); }, rc::E_GOODS_BUY_OUT, 0},
      {"an unknown gift", [&] { return buyGift(99); }, rc::E_NOU_FIND_GOODS, 0},
      {"mystery goods", [&] { return buyGoods(0); }, rc::E_SUCCESS, goodsPrice},
      {"the same goods again", [&] { return buyGoods(0); }, rc::E_GOODS_BUY_OUT, 0},
      {"goods past the list", [&] { return buyGoods(DevShopService::kMysteryOfferCount); },
       rc::E_NOU_FIND_GOODS, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto [code, balance] = c.send();
    ASSERT_EQ(code, c.code);
    // Refusals are not checked for their balance here, but a hidden charge for the refused gifts
    // would show in the balance after the mystery goods are bought.
    if (code != rc::E_SUCCESS) continue;
    money -= c.price;
    EXPECT_EQ(balance, money);
  }
  PackageMessageGiftShopGet getGifts;
  auto gifts = Send<PackageMessageReturnGiftShopGet>(getGifts);
  ASSERT_TRUE(gifts);
  // The count is 1 and not 2, so the refused second purchase was not counted.
  EXPECT_EQ(gifts->m_giftShop.m_gifts.at(0).m_value4, 1) << "the gift shop counts the purchase";

  // One unit less than the refresh costs, which tests the border of the price check; the same
  // balance is also too small for gift 2.
  EditPlayer([](DevPlayer& me) { me.m_info.m_baseInfo.m_money = DevShopService::kMysteryRefreshCost - 1; });
  PackageMessageMesteryShopRefresh refresh;
  auto poor = Send<PackageMessageReturnMesteryShopRefresh>(refresh);
  ASSERT_TRUE(poor);
  EXPECT_EQ(poor->m_iReturnCode, rc::E_NOT_ENOUGH_MONEY);
  EXPECT_EQ(buyGift(2).first, rc::E_NOT_ENOUGH_MONEY);
}

TEST_F(DevServerTest, TokenExchangeGrantsTheOfferedCardForItsTokens) {
  NewPlayer();
  auto exchange = [this](int cardId) {
    PackageMessageSmeltingExchange request;
    request.m_cardId = cardId;
    return Send<PackageMessageReturnSmeltingExchange>(request);
  };
  auto poor = exchange(8);
  ASSERT_TRUE(poor);
  EXPECT_EQ(poor->m_iReturnCode, rc::E_NOT_ENOUGH_TOKEN);
  auto unknown = exchange(9);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->m_iReturnCode, rc::E_NOT_FIND_SMELTING_EXCHANGE);

  // 350 tokens leave 50 after the exchange, so card 8 costs 300 tokens.
  EditPlayer([](DevPlayer& me) { me.m_info.m_baseInfo.m_token = 350; });
  auto done = exchange(8);
  ASSERT_TRUE(done);
  ASSERT_EQ(done->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(done->m_baseInfo.m_token, 50);
  ASSERT_EQ(done->m_rewards.m_cards.size(), 1u);
  EXPECT_EQ(done->m_rewards.m_cards[0].m_CardID, 8);
}

// Covers both ways to bless a card. A chosen inscription goes on at once and uses up one owned
// copy; a random one is only offered and has to be confirmed by a second request.
TEST_F(DevServerTest, BlessPutsAnOwnedInscriptionOnAFinishedCardAndARandomOneAfterItsConfirmation) {
  NewPlayer();
  long long uid = 0;
  int gold = 0;
  // An ASSERT that fails in here leaves only the lambda, not the test, because the lambda is a
  // function of its own.
  EditPlayer([&](DevPlayer& me) {
    const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(2);
    ASSERT_TRUE(definition);
    cardbattle::CardInfo card;
    // Blessing needs a card at its maximum level and star, which a new player does not have, so
    // one is built straight from its definition.
    ASSERT_TRUE(card.MakeInfo(2, definition->GetMaxLevel(), definition->GetMaxStar()));
    card.m_CardUID = uid = 777;
    me.m_info.insert_card(uid, card);
    // One copy of each, so a single bless with 2000 uses it up and the next attempt has to fail.
    for (int id : {0, 2000}) {
      cardbattle::InscriptionInfo owned;
      owned.m_inscriptionId = id;
      owned.m_count = 1;
      me.m_info.insert_inscription(id, owned);
    }
    gold = me.m_info.m_baseInfo.m_gold;
  });
  const long long inDeck = m_player.m_PlayerDeckInfo.m_deckCards[0].front();
  struct Case {
    const char* what;
    long long card;
    int inscription;
    int code;
  };
  // The cases run in order on the same stock: the third spends the only copy of 2000 that the
  // fourth then asks for.
  const Case cases[] = {
      {"a card not at its maximum", inDeck, 2000, rc::E_BLESS_CARD_INVALID},
      {"an inscription not owned", uid, 2030, rc::E_INSCRIPTION_NOT_EXIST},
      {"an owned inscription", uid, 2000, rc::E_SUCCESS},
      {"the last one used up", uid, 2000, rc::E_INSCRIPTION_NOT_EXIST},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PackageMessageCardBless bless;
    bless.m_cardUID = c.card;
    bless.m_inscriptionId = c.inscription;
    auto reply = Send<PackageMessageReturnCardBless>(bless);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->m_iReturnCode, c.code);
    if (c.code != rc::E_SUCCESS) continue;
    EXPECT_FALSE(reply->m_choicePending);
    EXPECT_EQ(reply->m_card.m_inscriptionId, 2000);
    // Measured from the gold before the first case, so the two refused blessings before this one
    // were free.
    EXPECT_EQ(reply->m_gold, gold - DevBlessService::kGoldPerRare);
  }

  PackageMessageCardBless random;
  random.m_cardUID = uid;
  random.m_inscriptionId = DevBlessService::kRandomInscription;
  auto rolled = Send<PackageMessageReturnCardBless>(random);
  ASSERT_TRUE(rolled);
  ASSERT_EQ(rolled->m_iReturnCode, rc::E_SUCCESS);
  // The reply only offers an inscription; the choice stays open on the server until the confirm
  // request.
  ASSERT_TRUE(rolled->m_choicePending);
  const int offered = rolled->m_card.m_inscriptionId;
  // The card already carries 2000, and the roll must offer something else.
  EXPECT_NE(offered, 2000);
  PackageMessageComfirmRandomBless confirm;
  confirm.m_cardUID = uid;
  // Any value other than the offered one is refused, so a client cannot pick its own inscription.
  confirm.m_inscriptionId = offered + 1;
  auto other = Send<PackageMessageReturnComfirmRandomBless>(confirm);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->m_iReturnCode, rc::E_RANDOM_BLESS_VALID) << "only the rolled inscription";
  // The right value still works after the wrong one, so a failed confirmation does not cancel the
  // offer.
  confirm.m_inscriptionId = offered;
  auto kept = Send<PackageMessageReturnComfirmRandomBless>(confirm);
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(kept->m_card.m_inscriptionId, offered);
}

TEST_F(DevServerTest, StoreReceiptsEventRewardsAndAccessTokens) {
  NewPlayer();
  PackageMessageReceiptIap receipt;
  receipt.m_text1 = "money_pack_30";
  receipt.m_text2 = "receipt-data";
  auto paid = Send<PackageMessageReturnReceiptIap>(receipt);
  ASSERT_TRUE(paid);
  ASSERT_EQ(paid->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(paid->m_money, m_player.m_baseInfo.m_money + 330) << "money and bonus of the product";
  // Integer division: the VIP level rises only for full steps of kPayPerVipLevel.
  EXPECT_EQ(paid->m_vip, 330 / DevPlayerService::kPayPerVipLevel);
  // Send gives this a new index, so it is a new request with an old receipt and not a resend. The
  // receipt itself has to be remembered.
  auto again = Send<PackageMessageReturnReceiptIap>(receipt);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->m_iReturnCode, rc::E_ORDER_ERROR) << "a receipt is credited once";
  // The product stays the same and only the receipt text changes, which is enough to be credited
  // again.
  receipt.m_text2 = "receipt-data-2";
  auto next = Send<PackageMessageReturnReceiptIap>(receipt);
  ASSERT_TRUE(next);
  ASSERT_EQ(next->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(next->m_money, paid->m_money + 330);
  receipt.m_text1 = "no_such_product";
  // This receipt text is first sent with an unknown product and then with a valid one, so the
  // server may mark a receipt as used only after it has found the product.
  receipt.m_text2 = "receipt-data-3";
  auto unknown = Send<PackageMessageReturnReceiptIap>(receipt);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->m_iReturnCode, rc::E_ORDER_ERROR);
  receipt.m_text1 = "money_pack_30";
  auto afterUnknown = Send<PackageMessageReturnReceiptIap>(receipt);
  ASSERT_TRUE(afterUnknown);
  EXPECT_EQ(afterUnknown->m_iReturnCode, rc::E_SUCCESS) << "a refused product does not use the receipt up";

  PackageMessageGetEventRewardInfo info;
  auto events = Send<PackageMessageReturnGetEventRewardInfo>(info);
  ASSERT_TRUE(events);
  ASSERT_EQ(events->m_eventRewards.count(DevPlayerService::kDailyEventType), 1u);
  struct Case {
    int type;
    int code;
  };
  // The daily reward is asked for twice in a row: the first request pays it out and the second
  // finds it already taken. Type 7 is not on offer.
  for (const Case& c :
       {Case{7, rc::E_REWARD_NO_FOUND}, Case{DevPlayerService::kDailyEventType, rc::E_SUCCESS},
        Case{DevPlayerService::kDailyEventType, rc::E_REWARD_CANNOT_RECEIVE}}) {
    PackageMessageReceiveEventReward receive;
    receive.m_value = c.type;
    auto reply = Send<PackageMessageReturnReceiveEventReward>(receive);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->m_iReturnCode, c.code) << c.type;
    if (c.code == rc::E_SUCCESS) {
      EXPECT_EQ(reply->m_rewards.m_gold, DevPlayerService::kDailyEventGold);
    }
  }

  // The same message is sent twice, but with two indexes, so the server has to make two tokens and
  // may not repeat its first reply.
  PackageMessageGetAccessToken token;
  auto first = Send<PackageMessageReturnGetAccessToken>(token);
  auto second = Send<PackageMessageReturnGetAccessToken>(token);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->m_accessToken.size(), static_cast<size_t>(DevAccountService::kAccessTokenLength));
  EXPECT_NE(first->m_accessToken, second->m_accessToken);
  m_verification += 1;
  auto noSession = Send<PackageMessageReturnGetAccessToken>(token);
  ASSERT_TRUE(noSession);
  EXPECT_EQ(noSession->m_iReturnCode, rc::E_UNLOGIN);
}

// A paid order waits, visible in the player record, until a payment check credits it once.
TEST_F(DevServerTest, PaidOrdersWaitForTheirPaymentCheck) {
  NewPlayer();
  const int money = m_player.m_baseInfo.m_money;
  PackageMessagePay pay;
  pay.m_orderInfo.m_orderId = "order-1";
  // A price of 6 becomes 60 of the game's money, ten for each unit.
  pay.m_orderInfo.m_price = 6;
  auto ordered = Send<PackageMessageReturnPay>(pay);
  ASSERT_TRUE(ordered);
  ASSERT_EQ(ordered->m_iReturnCode, rc::E_SUCCESS);
  // The order is only noted as waiting; the player's money does not grow until the check below.
  EditPlayer([](DevPlayer& me) { EXPECT_EQ(me.m_info.m_baseInfo.m_payedMoney, 60); });

  PackageMessageCheckPay check;
  auto credited = Send<PackageMessageReturnCheckPay>(check);
  ASSERT_TRUE(credited);
  ASSERT_EQ(credited->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(credited->m_money, money + 60);
  EXPECT_EQ(credited->m_vip, 60 / DevPlayerService::kPayPerVipLevel);
  // Crediting clears the waiting amount, which is why the second check adds nothing.
  EditPlayer([](DevPlayer& me) { EXPECT_EQ(me.m_info.m_baseInfo.m_payedMoney, 0); });
  auto again = Send<PackageMessageReturnCheckPay>(check);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->m_money, money + 60) << "credited once";

  // An order without an id is refused.
  pay.m_orderInfo.m_orderId.clear();
  auto refused = Send<PackageMessageReturnPay>(pay);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->m_iReturnCode, rc::E_ORDER_ERROR);
}

}  // namespace

namespace {

// How long a raw connection waits for the server's bytes or its close.
constexpr int kIdleWaitSeconds = 10;

// A plain TCP connection to the server, for what the HTTP client does not send.
class RawConnection {
 public:
  // Connects to the loopback address and leaves the outcome in Open, so callers must test that
  // before they send or read.
  explicit RawConnection(int port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Both directions get the same time limit, so a server that stops answering makes a test fail
    // instead of hang.
    timeval wait{kIdleWaitSeconds, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    m_open = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawConnection() { ::close(m_fd); }
  bool Open() const { return m_open; }
  int Fd() const { return m_fd; }
  // True only if one call took all the bytes. MSG_NOSIGNAL turns a write to a closed connection
  // into an error result; without it the signal would end the whole test process.
  bool Send(const std::string& bytes) {
    return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // What arrives until the server closes the connection or the wait runs out.
  std::string ReadAll() {
    std::string received;
    char buffer[4096];
    ssize_t n;
    while ((n = ::recv(m_fd, buffer, sizeof buffer, 0)) > 0) received.append(buffer, static_cast<size_t>(n));
    // recv returns 0 when the server closes in an orderly way, and -1 on a timeout or a reset, so
    // only the first counts as closed.
    m_closedByServer = n == 0;
    return received;
  }
  // Whether the last ReadAll ended because the server closed the connection (not because the wait ran out).
  bool ClosedByServer() const { return m_closedByServer; }

 private:
  int m_fd = -1;
  bool m_open = false;
  bool m_closedByServer = false;
};

// Writes the headers of a chunked request and appends `body`, which must already be in chunks.
// With an empty body only the headers go out and the chunks can follow one by one. "Connection:
// close" lets ReadAll end with the answer.
std::string ChunkedPost(const std::string& body) {
  return "POST /game HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
         "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n" +
         body;
}

// A chunk is its size in hexadecimal, the data and a line end: 5 bytes start with "5" and 65536
// bytes with "10000". Empty data would give the chunk that ends the body.
std::string Chunk(const std::string& data) {
  char size[32];
  std::snprintf(size, sizeof size, "%zx\r\n", data.size());
  return size + data + "\r\n";
}

}  // namespace

// The ids are well outside the tables. Looking up a record by such an id must not create one, or
// each request could make the player's record grow.
TEST_F(DevServerTest, OneRequestMakesNoRecordForAnIdItNamesAndNoTotalWraps) {
  NewPlayer();
  PackageMessageCampaignStart campaign;
  campaign.m_campaignId = 300000000;
  auto started = Send<PackageMessageReturnCampaignStart>(campaign);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->m_iReturnCode, rc::E_CAMPAIGN_ERROR);
  PackageMessageJoinCompete join;
  join.m_competeType = 1000000000;
  auto joined = Send<PackageMessageReturnJoinCompete>(join);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->m_iReturnCode, rc::E_COMPETE_CLOSE);
  PackageMessageReceiveReward reward;
  reward.m_ruleId = 123456;
  auto received = Send<PackageMessageReturnReceiveReward>(reward);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->m_iReturnCode, rc::E_REWARD_NO_FOUND);
  // Checks that the three refusals left no entries, then puts the waiting amount just below the
  // largest int for the payment that follows.
  EditPlayer([](DevPlayer& player) {
    EXPECT_TRUE(player.m_info.m_levelProcess.m_campaigns.empty());
    EXPECT_TRUE(player.m_info.m_competeInfo.m_competeInfo.empty());
    EXPECT_TRUE(player.m_info.m_rewardProgress.m_progress.empty());
    player.m_pendingPayMoney = INT_MAX - 10;
  });
  PackageMessagePay pay;
  pay.m_orderInfo.m_orderId = "order-1";
  pay.m_orderInfo.m_price = 100000;
  auto paid = Send<PackageMessageReturnPay>(pay);
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->m_iReturnCode, rc::E_SUCCESS);
  // The sum would pass INT_MAX, so it stops there and does not turn negative.
  EditPlayer([](DevPlayer& player) { EXPECT_EQ(player.m_pendingPayMoney, INT_MAX); });
}

TEST_F(DevServerTest, IdleConnectionsCannotHoldEveryWorker) {
  NewPlayer();
  std::vector<std::unique_ptr<RawConnection>> idle;
  // The connections stay open in the vector and send nothing, while a normal request has to be
  // answered beside them.
  for (int i = 0; i < 100; ++i) {
    idle.push_back(std::make_unique<RawConnection>(m_server->Port()));
    ASSERT_TRUE(idle.back()->Open());
  }
  PackageMessageGetMail mail;
  auto answered = Send<PackageMessageReturnGetMail>(mail);
  ASSERT_TRUE(answered) << "no answer while idle connections are open";
  EXPECT_EQ(answered->m_iReturnCode, rc::E_SUCCESS);
  // The server gives up on a connection that sends nothing.
  EXPECT_EQ(idle.front()->ReadAll(), "");
  EXPECT_TRUE(idle.front()->ClosedByServer()) << "still open after " << kIdleWaitSeconds << " s";
}

// The server's end of a loopback connection whose other end is `clientFd` (both ends live in this process),
// or -1 while it has not been accepted.
int ServerEndOf(int clientFd) {
  // The client's own address and its peer are read first; the server's end of the same connection
  // has these two ports swapped.
  sockaddr_in local{}, peer{};
  socklen_t length = sizeof local;
  if (::getsockname(clientFd, reinterpret_cast<sockaddr*>(&local), &length) != 0) return -1;
  length = sizeof peer;
  if (::getpeername(clientFd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return -1;
  // The limit on open files can be very large, so the search is capped at 65536.
  const long limit = std::min(::sysconf(_SC_OPEN_MAX), 65536L);
  for (int fd = 0; fd < limit; ++fd) {
    sockaddr_in own{}, other{};
    socklen_t ownLength = sizeof own, otherLength = sizeof other;
    // Skips the client's own descriptor and anything that is not a connected socket, such as a
    // plain file or a listening socket.
    if (fd == clientFd || ::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &ownLength) != 0 ||
        ::getpeername(fd, reinterpret_cast<sockaddr*>(&other), &otherLength) != 0)
      continue;
    // If the client goes from port 40000 to port 8600, the server's end has 8600 as its own port
    // and 40000 as its peer's.
    if (own.sin_port == peer.sin_port && other.sin_port == local.sin_port) return fd;
  }
  return -1;
}

TEST_F(DevServerTest, ConnectionsSendAtOnceAndABurstOfNewOnesWaitsToBeAccepted) {
  RawConnection client(m_server->Port());
  ASSERT_TRUE(client.Open());
  int serverEnd = -1;
  // The connection can be open on the client's side before the server accepts it, so this tries
  // for about five seconds, 2500 times 2 ms.
  for (int i = 0; i < 2500 && serverEnd < 0; ++i) {
    serverEnd = ServerEndOf(client.Fd());
    if (serverEnd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_GE(serverEnd, 0);
  // Starts at 0, the value for an option that is off, so only the server's own setting can make
  // the check pass.
  int noDelay = 0;
  socklen_t length = sizeof noDelay;
  ASSERT_EQ(::getsockopt(serverEnd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
  EXPECT_NE(noDelay, 0) << "a small reply must not wait for the acknowledgement of the last one";

  // A server that is bound but accepts nothing yet: a burst of 64 connects is held, none is dropped.
  DevServerOptions options;
  options.root = m_root;
  DevServer waiting(options);
  // Bind opens the port without accepting, so the system has to hold the whole burst in its queue.
  const int port = waiting.Bind();
  ASSERT_GT(port, 0);
  constexpr int kBurst = 64;
  std::vector<pollfd> burst;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (int i = 0; i < kBurst; ++i) {
    // Non-blocking sockets let all 64 connects be under way together; blocking ones would wait for
    // each other.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(fd, 0);
    const int connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // EINPROGRESS is the normal result of a non-blocking connect that has not finished yet.
    EXPECT_TRUE(connected == 0 || errno == EINPROGRESS);
    burst.push_back({fd, POLLOUT, 0});
  }
  // A connect past the backlog is dropped and retried after a second, and dropped again while nothing
  // accepts: it would never finish here.
  int established = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (established < kBurst && std::chrono::steady_clock::now() < deadline) {
    ::poll(burst.data(), burst.size(), 100);
    // Counted anew in each round, because a finished connection is reported again by every poll.
    established = 0;
    for (const pollfd& entry : burst) {
      // A failed connect can also be reported as writable, so SO_ERROR has to be 0 as well. The
      // start value -1 cannot be mistaken for success.
      int error = -1;
      socklen_t size = sizeof error;
      if ((entry.revents & POLLOUT) && ::getsockopt(entry.fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
          error == 0)
        ++established;
    }
  }
  EXPECT_EQ(established, kBurst);
  for (const pollfd& entry : burst) ::close(entry.fd);
  // The thread uses `waiting` by reference, so it has to be joined before the server object goes
  // away.
  std::thread serving([&] { waiting.Serve(); });
  httplib::Client probe("127.0.0.1", port);
  EXPECT_TRUE(probe.Get("/update/none"));  // serving: the stop below is not lost
  waiting.Stop();
  serving.join();
}

TEST_F(DevServerTest, ChunkedBodiesAreReadUpToTheSameLimit) {
  NewPlayer();
  PackageMessageGetMail mail;
  // The request goes out over a raw socket and not through Send, so the player id and session are
  // filled in by hand.
  mail.m_iPlayerID = m_playerId;
  mail.m_iVerification = m_verification;
  const std::string body = FormBody(mail);
  RawConnection small(m_server->Port());
  ASSERT_TRUE(small.Open());
  // The first chunk ends inside the field name, after "packa", so the server has to join the
  // chunks before it reads the form.
  ASSERT_TRUE(small.Send(ChunkedPost(Chunk(body.substr(0, 5)) + Chunk(body.substr(5)) + "0\r\n\r\n")));
  // rfind with position 0 tests only the start of the text, so this asks whether the answer begins
  // with a 200.
  EXPECT_EQ(small.ReadAll().rfind("HTTP/1.1 200", 0), 0u);

  RawConnection large(m_server->Port());
  ASSERT_TRUE(large.Open());
  // Only the headers go out, without a Content-Length, so the server can notice the size only
  // while it reads the chunks.
  ASSERT_TRUE(large.Send(ChunkedPost("")));
  const std::string piece = Chunk(std::string(64 << 10, 'A'));
  int sent = 0;
  while (sent < 40 && large.Send(piece)) ++sent;  // 2.5 MiB at most
  // The result is ignored, because the server may already have answered and closed the connection.
  large.Send("0\r\n\r\n");
  std::string answer = large.ReadAll();
  EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer.substr(0, 64);
  EXPECT_LE(sent, 40);

  // Refusing the large body must not disturb later requests.
  auto after = Send<PackageMessageReturnGetMail>(mail);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->m_iReturnCode, rc::E_SUCCESS);
}

namespace {

// Gives a reference into the loaded level table. The level and the difficulty (0 to 2) must exist,
// because both pointers are dereferenced.
const CGLevelDifficulty& LevelDifficulty(int level, int difficulty) {
  const CGLevelInfo* info = CGLevelInfoManager::GetInstance()->GetLevelInfo(level);
  EXPECT_NE(info, nullptr);
  return *info->GetDifficulty(difficulty);
}

}  // namespace

TEST_F(DevServerTest, TheFirstRunRoadTakesEveryStarterCardByPositionOrCardId) {
  struct Case {
    int choice;
    int cardId;
  };
  // The values 1 to 3 are positions in the starter choice and stand for cards 27, 28 and 32; those
  // card ids are accepted directly as well.
  const Case cases[] = {{1, 27}, {2, 28}, {3, 32}, {27, 27}, {28, 28}, {32, 32}};
  int guest = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // A starter card can be chosen once per player, so each case needs a guest of its own.
    NewPlayer("starter-" + std::to_string(++guest));
    PackageMessageChooseStartCard choose;
    choose.m_cardId = c.choice;
    auto chosen = Send<PackageMessageReturnChooseStartCard>(choose);
    ASSERT_TRUE(chosen);
    ASSERT_EQ(chosen->m_iReturnCode, rc::E_SUCCESS);
    ASSERT_EQ(chosen->m_cards.size(), 1u);
    EXPECT_EQ(chosen->m_cards[0].m_CardID, c.cardId);
    EXPECT_EQ(chosen->m_cards[0].m_state, cardbattle::CardInfoWithState::E_NORMAL);
    EXPECT_NE(cardbattle::CardBaseInfo::GetCardBaseInfo(c.cardId), nullptr);
    const auto& lineup = chosen->m_deckInfo.m_deckCards[0];
    EXPECT_NE(std::find(lineup.begin(), lineup.end(), chosen->m_cards[0].m_CardUID), lineup.end());
    // Sent with a new index, so this is a second choice and not a resend that would get the first
    // success again.
    auto twice = Send<PackageMessageReturnChooseStartCard>(choose);
    ASSERT_TRUE(twice);
    EXPECT_NE(twice->m_iReturnCode, rc::E_SUCCESS);

    // The home screen's data: the next login brings the player with the card in the lineup.
    PackageMessageLogin login;
    login.m_sessionId = "starter-" + std::to_string(guest);
    auto again = Send<PackageMessageReturnLogin>(login);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->m_iReturnCode, rc::E_SUCCESS);
    const CGPlayerInfo& home = again->m_login.m_playerInfo;
    EXPECT_EQ(home.m_vectorCardsInfo.count(chosen->m_cards[0].m_CardUID), 1u);
    // The lineup after a fresh login equals the one in the choice's reply, so the choice was
    // stored and not only reported.
    EXPECT_EQ(home.m_PlayerDeckInfo.m_deckCards[0], lineup);
  }
  NewPlayer("starter-" + std::to_string(++guest));
  // 0 and 4 lie just outside the positions 1 to 3. Card 87 exists in the table but is not a
  // starter, so knowing a card is not enough to be given it.
  for (int refused : {0, 4, 12, 20, 87}) {
    PackageMessageChooseStartCard choose;
    choose.m_cardId = refused;
    auto chosen = Send<PackageMessageReturnChooseStartCard>(choose);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->m_iReturnCode, rc::E_CARD_NOT_EXIST) << refused;
  }
  EXPECT_NE(cardbattle::CardBaseInfo::GetCardBaseInfo(87), nullptr) << "the tutorial's composition card";
}

TEST_F(DevServerTest, TheFirstLevelFightsTheTablesLineupAndANewPlayerWinsIt) {
  NewPlayer();
  PackageMessageChooseStartCard choose;
  choose.m_cardId = 1;
  ASSERT_TRUE(Send<PackageMessageReturnChooseStartCard>(choose));
  // The chosen card has joined the lineup since creation. Without this update the local run would
  // fight with the old lineup and could reach another result than the server.
  EditPlayer([this](DevPlayer& player) { m_player = player.m_info; });

  const CGLevelDifficulty& normal = LevelDifficulty(kFirstLevel, 0);
  PackageMessageBattleStart start;
  start.m_battleInfoId = kFirstLevel;
  auto started = Send<PackageMessageReturnBattleStart>(start);
  ASSERT_TRUE(started);
  ASSERT_EQ(started->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(started->m_AP, m_player.m_baseInfo.m_AP - normal.m_ap) << "the table's AP";
  const cardbattle::CardBattlePlayerInfo& enemy = started->m_opponent;
  EXPECT_EQ(enemy.m_roleName, normal.m_name);
  EXPECT_EQ(enemy.m_playerHP, normal.m_hp);
  EXPECT_EQ(enemy.m_playerLevel, normal.m_level);
  EXPECT_EQ(enemy.m_headIcon, normal.m_icon);
  // The sizes must be equal before the loop, which uses one index for both lists.
  ASSERT_EQ(enemy.m_vectorCardInfo.size(), normal.m_battle.m_cards.size());
  // The enemy's cards stand in the table's order.
  for (size_t i = 0; i < enemy.m_vectorCardInfo.size(); ++i) {
    EXPECT_EQ(enemy.m_vectorCardInfo[i].m_CardID, normal.m_battle.m_cards[i].m_id);
    EXPECT_EQ(enemy.m_vectorCardInfo[i].m_Level, normal.m_battle.m_cards[i].m_level);
  }

  const cardbattle::ReplayRunner::Outcome outcome = ClientRun(started->m_opponent, started->m_randInfo);
  // A battle that did not finish has no result worth claiming, so this is checked first.
  ASSERT_TRUE(outcome.finished);
  EXPECT_NE(outcome.result, cardbattle::CardBattle::E_RESULT_LOST) << "the starter lineup loses level 101";
  PackageMessageBattleEnd end;
  end.m_battleInfoId = kFirstLevel;
  end.m_result = static_cast<short>(outcome.result);
  end.m_randInfo = started->m_randInfo;
  auto ended = Send<PackageMessageReturnBattleEnd>(end);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->m_iReturnCode, rc::E_SUCCESS) << "the server's re-run agrees";
  // Entry 0 belongs to the first difficulty, the one this battle was started on.
  EXPECT_EQ(ended->m_levelProcess.m_difficultyClear[0], 1);
}

TEST_F(DevServerTest, ALevelOpensOnlyAfterTheOneBeforeItIsClearedAndCostsWhatTheTableSays) {
  NewPlayer();
  PackageMessageBattleStart start;
  // This level exists but is locked, which has its own code; the ids in the loop below are not
  // levels at all.
  start.m_battleInfoId = kFirstLevel + 1;
  auto locked = Send<PackageMessageReturnBattleStart>(start);
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->m_iReturnCode, rc::E_LEVEL_UNLOCK);
  for (int unknown : {3, 0, -1, 100000}) {
    start.m_battleInfoId = unknown;
    auto refused = Send<PackageMessageReturnBattleStart>(start);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->m_iReturnCode, rc::E_LEVEL_ERROR) << unknown;
  }
  start.m_battleInfoId = kFirstLevel;
  // Difficulties run from 0 to 2, so 3 is the first value past the end.
  start.m_difficulty = 3;
  auto noDifficulty = Send<PackageMessageReturnBattleStart>(start);
  ASSERT_TRUE(noDifficulty);
  EXPECT_EQ(noDifficulty->m_iReturnCode, rc::E_LEVEL_ERROR);
  EditPlayer([](DevPlayer& player) {
    EXPECT_TRUE(player.m_info.m_levelProcess.m_levels.empty());
    player.m_info.m_baseInfo.m_AP = 40;
    // Level 101 is marked as cleared on its first difficulty only, and that is enough to open the
    // next level.
    player.m_info.m_levelProcess.m_levels[kFirstLevel] = {kFirstLevel, {1, 0, 0}, {}};
  });
  // Once 101 is cleared, 102 opens; each difficulty charges its own AP.
  for (int difficulty : {0, 1, 2}) {
    start.m_battleInfoId = kFirstLevel + 1;
    start.m_difficulty = difficulty;
    int before = 0;
    // The AP is read again for each start, since the one before has already been charged.
    EditPlayer([&](DevPlayer& player) { before = player.m_info.m_baseInfo.m_AP; });
    auto opened = Send<PackageMessageReturnBattleStart>(start);
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->m_iReturnCode, rc::E_SUCCESS) << difficulty;
    EXPECT_EQ(opened->m_AP, before - LevelDifficulty(kFirstLevel + 1, difficulty).m_ap) << difficulty;
  }
  // The request still asks for difficulty 2 from the last round, and 1 AP does not pay for it.
  EditPlayer([](DevPlayer& player) { player.m_info.m_baseInfo.m_AP = 1; });
  auto tired = Send<PackageMessageReturnBattleStart>(start);
  ASSERT_TRUE(tired);
  EXPECT_EQ(tired->m_iReturnCode, rc::E_NOT_ENOUGH_AP);
}

TEST_F(DevServerTest, OnlyALevelWonOnAllThreeDifficultiesIsExplored) {
  NewPlayer();
  PackageMessageBattleExplore explore;
  explore.m_battleInfoId = kFirstLevel;
  struct Case {
    const char* name;
    std::array<short, 3> cleared;
    int result;
  };
  for (const Case& c : {Case{"first only", {1, 0, 0}, rc::E_LEVEL_UNCOMPLETE},
                        Case{"two of three", {1, 1, 0}, rc::E_LEVEL_UNCOMPLETE},
                        Case{"the second missing", {1, 0, 1}, rc::E_LEVEL_UNCOMPLETE},
                        Case{"all three", {1, 1, 1}, rc::E_SUCCESS}}) {
    // Sets the AP back to 40 and rewrites all three marks, so no case depends on the one before.
    EditPlayer([&](DevPlayer& player) {
      player.m_info.m_baseInfo.m_AP = 40;
      auto& level = player.m_info.m_levelProcess.m_levels[kFirstLevel];
      level.m_levelId = kFirstLevel;
      for (int d = 0; d < 3; ++d) level.m_difficultyClear[d] = c.cleared[d];
    });
    auto reply = Send<PackageMessageReturnBattleExplore>(explore);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->m_iReturnCode, c.result) << c.name;
    short ap = 0;
    EditPlayer([&](DevPlayer& player) { ap = player.m_info.m_baseInfo.m_AP; });
    // Both sides are truth values: less than 40 AP is left exactly when the explore succeeded.
    EXPECT_EQ(ap < 40, c.result == rc::E_SUCCESS) << c.name << ": AP is spent on an explore only";
  }
}

TEST_F(DevServerTest, AResentRequestGetsTheSameBytesAndIsAppliedOnce) {
  NewPlayer();
  // Posts without a stamp, so two calls with an unchanged request send identical bytes, as a
  // client does that retries after a lost reply.
  auto post = [this](PackageMessage& request) {
    auto result = m_client->Post("/game", FormBody(request), "application/x-www-form-urlencoded");
    return result ? result->body : std::string();
  };
  // Does what Send does before posting. Calling it again is what turns the same message into a new
  // request.
  auto stamp = [this](PackageMessage& request) {
    request.m_iPlayerID = m_playerId;
    request.m_iVerification = m_verification;
    request.m_Index = ++m_index;
  };
  int apBefore = 0;
  EditPlayer([&](DevPlayer& player) { apBefore = player.m_info.m_baseInfo.m_AP; });

  // A battle start and its end, each sent twice with the same bytes.
  PackageMessageBattleStart start;
  start.m_battleInfoId = kFirstLevel;
  stamp(start);
  const std::string started = post(start);
  EXPECT_EQ(post(start), started);
  auto startReply = PackageMessageFactory::ParseReply(started);
  // This pointer belongs to startReply, which has to stay alive while the end is built from it.
  auto* begun = dynamic_cast<PackageMessageReturnBattleStart*>(startReply.get());
  ASSERT_NE(begun, nullptr);
  ASSERT_EQ(begun->m_iReturnCode, rc::E_SUCCESS);
  EditPlayer([&](DevPlayer& player) {
    // Read after the second post, so a second charge would already show.
    EXPECT_EQ(player.m_info.m_baseInfo.m_AP, apBefore - LevelDifficulty(kFirstLevel, 0).m_ap)
        << "charged once";
  });

  PackageMessageBattleEnd end;
  end.m_battleInfoId = kFirstLevel;
  end.m_result = static_cast<short>(ClientRun(begun->m_opponent, begun->m_randInfo).result);
  end.m_randInfo = begun->m_randInfo;
  stamp(end);
  const std::string ended = post(end);
  int goldAfterEnd = 0;
  // The gold is noted between the first end and its resend, so any reward paid twice shows as a
  // difference.
  EditPlayer([&](DevPlayer& player) { goldAfterEnd = player.m_info.m_baseInfo.m_gold; });
  EXPECT_EQ(post(end), ended) << "the retry of an accepted end gets the same reply";
  auto endReply = PackageMessageFactory::ParseReply(ended);
  ASSERT_TRUE(endReply);
  EXPECT_EQ(endReply->m_iReturnCode, rc::E_SUCCESS);
  EditPlayer([&](DevPlayer& player) {
    EXPECT_EQ(player.m_info.m_baseInfo.m_gold, goldAfterEnd) << "credited once";
  });

  // A refusal is repeated as it was; the next index is a new request.
  PackageMessageChooseStartCard choose;
  choose.m_cardId = 99;
  stamp(choose);
  const std::string refused = post(choose);
  EXPECT_EQ(post(choose), refused);
  // The card number changes together with the index. The refusal before it must neither be
  // repeated for the new index nor use up the choice.
  choose.m_cardId = 2;
  stamp(choose);
  auto chosen = PackageMessageFactory::ParseReply(post(choose));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->m_iReturnCode, rc::E_SUCCESS);
  EXPECT_EQ(chosen->m_Index, m_index);
}

namespace {

// A veteran server's players start after a week of play; each first login of a day counts one more login
// day (in a row after a login the day before) and asks for the login-reward page, a second login that day
// does not.
TEST_F(DevServerTest, VeteransStartAfterAWeekAndTheFirstLoginOfADayCountsOneMore) {
  // Has to be set before NewPlayer, because the starting state is given when the player is
  // created.
  m_server->Game().Collection().SetVeteran(true);
  NewPlayer();
  EXPECT_EQ(m_player.m_baseInfo.m_tutorial, DevCollection::kVeteranTutorial);
  EXPECT_EQ(m_player.m_baseInfo.m_level, DevCollection::kVeteranLevel);
  EXPECT_EQ(m_player.m_baseInfo.m_totalLogin, 7);
  EXPECT_GT(m_player.size_card(), DevCollection::kVeteranCards);

  // The shift counts from the start day and not from the case before. Shift 1 is the day after, so
  // both counts rise from 7 to 8, and its second login changes nothing. Shift 3 leaves day 2 out:
  // the total still rises to 9, but the row starts again at 1.
  struct Case {
    int dayShift;
    bool loginReward;
    int totalLogin, inARow;
  } cases[] = {{0, false, 7, 7}, {1, true, 8, 8}, {1, false, 8, 8}, {3, true, 9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayShift);
    m_server->Game().World().SetDayShift(c.dayShift);
    PackageMessageLogin login;
    // The guest that NewPlayer uses by default, so each login reaches the same player.
    login.m_sessionId = "guest-1";
    auto reply = Send<PackageMessageReturnLogin>(login);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->m_login.m_showLoginReward, c.loginReward);
    EXPECT_EQ(reply->m_login.m_playerInfo.m_baseInfo.m_totalLogin, c.totalLogin);
    EXPECT_EQ(reply->m_login.m_playerInfo.m_baseInfo.m_continuousLogin, c.inARow);
  }
}

}  // namespace
