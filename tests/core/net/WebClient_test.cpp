/*
 * Exercises the web client end to end against a development server started by the fixture. Tests
 * send requests, step the engine until the channel they use is idle, and compare what the server
 * received with what the recorders saw: a host in the root scene's place, a screen with reply
 * methods, and script handlers. Faults set on the server make it refuse, delay or damage its
 * answers. Assertions placed between a send and the next step rely on that request still being in
 * flight.
 */
#include "core/net/WebClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "common/CGDateTime.h"
#include "common/GameClock.h"
#include "common/SocketPackageIn.h"
#include "core/app/CGScriptBridge.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGUserConfig.h"
#include "core/message/AccountMessages.h"
#include "core/message/ResultCode.h"
#include "core/net/CGSocketPackageInObject.h"
#include "core/net/CGSocketPackageObject.h"
#include "core/net/CGWebClientHost.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/RefPtr.h"
#include "engine/network/HttpClient.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

namespace {

namespace rc = ResultCode;

// The root scene's part, recorded.
class RecordingHost : public CGWebClientHost {
 public:
  void StartWebRequire() override { ++m_overlayStarts; }
  void EndWebRequire() override { ++m_overlayEnds; }
  void onSetPackage() override { ++m_posts; }
  void UpdateMainBG() override { ++m_hubRefreshes; }
  void CheckNewReward() override { ++m_rewardChecks; }
  // Code and index are pushed together, so the same position in both vectors belongs to one reply.
  bool DefaultProcessMessage(PackageMessageReturn* reply) override {
    m_defaultCodes.push_back(reply->m_iReturnCode);
    m_defaultIndexes.push_back(reply->m_Index);
    return true;
  }
  // Nothing is shown: the callback is kept so that a test can answer later, by invoking it with a
  // pointer to 1 for a resend or to 2 for going back to the start.
  void ShowRetryBox(CommonCallBack onAnswer) override {
    ++m_retryBoxes;
    m_retry = std::move(onAnswer);
  }
  void ReturnToStart() override { ++m_returnsToStart; }

  int m_overlayStarts = 0, m_overlayEnds = 0, m_posts = 0, m_hubRefreshes = 0, m_rewardChecks = 0;
  int m_retryBoxes = 0, m_returnsToStart = 0;
  std::vector<int> m_defaultCodes, m_defaultIndexes;
  CommonCallBack m_retry;
};

// A screen waiting for replies.
class Screen : public zivo::Ref {
 public:
  // The screen comes back autoreleased, so it dies when the pool is drained unless someone retains
  // it. The fixture retains its own screen, other tests hold one in a RefPtr, and one test leaves
  // it to the client on purpose. The counter behind destroyed must outlive the screen, because the
  // destructor writes to it.
  static Screen* create(int* destroyed = nullptr) {
    auto* screen = new Screen(destroyed);
    screen->autorelease();
    return screen;
  }
  ~Screen() override {
    if (m_destroyed) ++*m_destroyed;
  }
  bool onReply(PackageMessageReturn* reply) {
    m_codes.push_back(reply->m_iReturnCode);
    m_replyClasses.push_back(reply->m_ProtocolCode);
    m_indexes.push_back(reply->m_Index);
    // This runs before the answer is returned, so a request sent from here starts while the client
    // is still inside the handling of the current reply.
    if (m_then) m_then();
    return m_answer;
  }
  bool onFile(const WebClient::FileResult& file) {
    m_files.push_back(file.second ? std::string(file.second->begin(), file.second->end()) : "<none>");
    return true;
  }

  bool m_answer = true;
  std::function<void()> m_then;
  std::vector<int> m_codes, m_replyClasses, m_indexes;
  std::vector<std::string> m_files;

 private:
  explicit Screen(int* destroyed) : m_destroyed(destroyed) {}
  int* m_destroyed;
};

// The script side of the script channels: one handler writes the request it is given, the others take the
// replies and read the first field after the header.
class ScriptHandlers : public CGScriptBridge {
 public:
  static constexpr int kWrite = 1;
  struct Reply {
    int handler;
    int code;
    bool bodyRead;
    std::vector<int> extra;  // arguments after the reader
  };

  zivo::Ref* CallGlobalForObject(const std::string&, int) override { return nullptr; }
  std::optional<bool> CallGlobalForBool(const std::string&, int) override { return std::nullopt; }
  void CallGlobal(const std::string&, int) override {}
  void CallHandler(int, int) override {}
  void CallHandler(int, const std::string&) override {}
  void ReleaseHandler(int handler) override { m_released.push_back(handler); }
  // The handler number decides the role. kWrite receives the outgoing package as argument 0 and
  // lets m_request write itself into it, so m_request must be set before a script send. Other
  // numbers are reply handlers, with the result code as argument 0 and the package reader as
  // argument 1.
  std::optional<bool> CallHandlerWithArgs(int handler, const std::vector<CGScriptArg>& args) override {
    if (handler == kWrite) {
      m_request->create(static_cast<CGSocketPackageObject*>(args.at(0).m_object)->GetPackage());
      return std::nullopt;
    }
    SocketPackageIn* in = static_cast<CGSocketPackageInObject*>(args.at(1).m_object)->GetPackage();
    std::string name;
    // bodyRead becomes true if a string can be read from where the reader stands; the check of in
    // comes first so that a missing package gives false.
    Reply reply{handler, args.at(0).m_int, in && in->readString(name), {}};
    for (size_t i = 2; i < args.size(); ++i) reply.extra.push_back(args[i].m_int);
    m_replies.push_back(reply);
    return m_answer;
  }

  PackageMessage* m_request = nullptr;
  // This is what the reply handlers return. An empty optional plays a script that gives no
  // boolean, which the client treats as not handled.
  std::optional<bool> m_answer = true;
  std::vector<Reply> m_replies;
  std::vector<int> m_released;
};

class WebClientTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // With a fixed clock the day-change test can move the date by exact amounts, whatever the real
    // time is.
    GameClock::setFixed(1700000000);  // 2023-11-15 06:13:20 in Shanghai
    DevGame::LoadTables(testsupport::resourcePath(""));
    DevServerOptions options;
    options.root = testsupport::scratchDir("webclient-updates");
    m_server = std::make_unique<DevServer>(options);
    ASSERT_GT(m_server->Start(), 0);
    // The port is known after Start, so the addresses are written into the configurations here and
    // not earlier.
    CGUserConfig::Create()->m_server.m_address = m_server->Address() + "/game";
    CGClientConfig::Create()->m_gameOpenUrl = m_server->Address() + "/gameopen";
    CGClientConfig::GetInstance()->m_clientVersion = 1020000;
    CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
    // The player model is a singleton: without this reset a session from an earlier test could end
    // up in the request headers.
    model->m_verification = 0;
    model->m_playerInfo = CGPlayerInfo();
    WebClient::SetHost(&m_host);
    m_screen = Screen::create();
    // Tests step the engine many times and the pool would free the screen on the way; this retain
    // is paired with the release in TearDown.
    m_screen->retain();
  }
  void TearDown() override {
    m_screen->release();
    // The client goes first, while the host and the server still exist. The host pointer is then
    // cleared because m_host is a member of the fixture and dies with it.
    WebClient::DestroyInstance();
    zivo::HttpClient::destroyInstance();
    WebClient::SetHost(nullptr);
    m_server->Stop();
    GameClock::useRealTime();
    EngineTest::TearDown();
  }

  WebClient* client() { return WebClient::GetInstance(); }
  bool waitIdle() {
    // This looks at the main and background channels. Game-open records and downloads have their
    // own state, so tests using them wait on their own conditions.
    return stepUntil([this] { return !client()->IsSending() && !client()->IsSendingBackGround(); });
  }
  void setFaults(DevFaults faults) { m_server->SetFaults(faults); }
  // Logs in as a guest and keeps the session in the player model, as the login screen does.
  void logIn() {
    PackageMessageLogin login;
    login.m_sessionId = "guest-net";
    struct Keeper : zivo::Ref {
      PackageMessageReturnLogin reply;
      bool on(PackageMessageReturn* r) {
        // The whole reply is copied inside the handler, so its fields can be read after the wait
        // without relying on how long the client keeps the reply object.
        reply = *static_cast<PackageMessageReturnLogin*>(r);
        return true;
      }
    };
    zivo::RefPtr<Keeper> kept(new Keeper());
    // The new object starts with one reference and the RefPtr adds its own; dropping the first
    // leaves kept as the owner.
    kept->release();
    Keeper* keeper = kept.get();
    ASSERT_TRUE(client()->send(&login, keeper, &Keeper::on));
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(keeper->reply.m_iReturnCode, rc::E_SUCCESS);
    CGPlayerClientInfoManager::Instance()->m_verification = keeper->reply.m_login.m_verification;
    CGPlayerClientInfoManager::Instance()->m_accountId = keeper->reply.m_login.m_accountId;
    // Counting goes on from the verification value: if it is 500, the next main request carries
    // index 501.
    client()->SetMessageIndex(keeper->reply.m_login.m_verification);
  }

  RecordingHost m_host;
  std::unique_ptr<DevServer> m_server;
  Screen* m_screen = nullptr;
};

TEST_F(WebClientTest, ASecondMainRequestWhileOneIsInFlightIsDropped) {
  PackageMessageGetRandomName first, second;
  EXPECT_TRUE(client()->send(&first, m_screen, &Screen::onReply));
  // The refusal is immediate and nothing is queued, which is why the server later counts one
  // request and the screen gets one code.
  EXPECT_FALSE(client()->send(&second, m_screen, &Screen::onReply));
  ASSERT_TRUE(waitIdle());
  // A second request queued by mistake would get the chance to go out in these extra steps, before
  // the requests are counted.
  step(5);
  EXPECT_EQ(m_server->GameRequestCount(), 1);
  EXPECT_EQ(m_screen->m_codes, std::vector<int>{rc::E_SUCCESS});
  EXPECT_EQ(m_host.m_overlayStarts, 1);
  EXPECT_EQ(m_host.m_overlayEnds, 1);
  EXPECT_EQ(m_host.m_posts, 1);
}

TEST_F(WebClientTest, HeadersCarryTheSessionAndCountOnFromTheVerificationValue) {
  EXPECT_EQ(client()->GetMessageIndex(), 0);
  logIn();
  const int verification = CGPlayerClientInfoManager::Instance()->m_verification;
  PackageMessageGetNotice notices;
  ASSERT_TRUE(client()->send(&notices, m_screen, &Screen::onReply));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(m_screen->m_codes, std::vector<int>{rc::E_SUCCESS}) << "the server knows the session";
  // The reply brings back the index of its request, so the value is checked on the screen here and
  // in the server's copy of the header below.
  EXPECT_EQ(m_screen->m_indexes, std::vector<int>{verification + 1});
  DevRequestHeader header = m_server->Game().LastHeader();
  EXPECT_EQ(header.m_index, verification + 1);
  EXPECT_EQ(header.m_verification, verification);
  EXPECT_EQ(header.m_version, CGClientConfig::GetInstance()->GetLocalVersion());

  PackageMessageGetNotice background;
  ASSERT_TRUE(client()->sendBackGround(&background, m_screen, &Screen::onReply));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(m_server->Game().LastHeader().m_index, 0) << "background requests are not counted";
  EXPECT_EQ(client()->GetMessageIndex(), verification + 1);
}

// Each row first sends one request on the starting day and then another after the clock has moved.
// In the first row the clock goes on one day and the check is armed, so the notice request stays
// in the client: the server's count does not change and the default display gets E_AFK. The second
// row differs just in the request's code and goes through.
TEST_F(WebClientTest, TheDayChangeCheckStopsTheFirstLaterRequestOfANewDayOnce) {
  struct Case {
    const char* what;
    bool armed;
    int daysLater;
    bool lowCode;
    bool sent;
  };
  const Case cases[] = {
      {"armed, next day, code 50", true, 1, false, false},
      {"armed, next day, code 8", true, 1, true, true},
      {"not armed, next day", false, 1, false, true},
      {"armed, same day", true, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new client for each row has no earlier send time and no armed check left over from the row
    // before.
    WebClient::DestroyInstance();
    m_host.m_defaultCodes.clear();
    GameClock::setFixed(1700000000);
    client()->SetCheckTime();
    PackageMessageGetNotice very;  // the very first request is never stopped: nothing was sent before
    ASSERT_TRUE(client()->send(&very, m_screen, &Screen::onReply));
    ASSERT_TRUE(waitIdle());

    // One day is 86400 seconds, which leads from 06:13:20 on the 15th to the same time on the 16th
    // in Shanghai; zero days keep the date.
    GameClock::advance(c.daysLater * 86400.0);
    if (c.armed) client()->SetCheckTime();
    PackageMessageGetNotice notices;
    PackageMessageGetRandomName name;
    // The two requests have different types, so one side is cast to the base class to give the
    // conditional a common pointer type.
    PackageMessage* request = c.lowCode ? static_cast<PackageMessage*>(&name) : &notices;
    // The count is taken after the row's first request, so the difference below concerns the
    // second one alone.
    const int before = m_server->GameRequestCount();
    // A stopped request is answered too (by the 83 box): only a busy channel answers false.
    EXPECT_TRUE(client()->send(request, m_screen, &Screen::onReply));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(m_server->GameRequestCount(), before + (c.sent ? 1 : 0));
    EXPECT_EQ(m_host.m_defaultCodes, c.sent ? std::vector<int>{} : std::vector<int>{rc::E_AFK});

    PackageMessageGetNotice after;  // the check fires once
    EXPECT_TRUE(client()->send(&after, m_screen, &Screen::onReply));
    ASSERT_TRUE(waitIdle());
  }
}

TEST_F(WebClientTest, UnreadableRepliesBecomeCode6AndTheRetryResendsTheSameBytes) {
  struct Case {
    const char* what;
    DevFaults faults;
  };
  auto fault = [](auto set) {
    DevFaults faults;
    // One answer is spoiled and the next is normal, so the resend from the retry box can succeed.
    faults.count = 1;
    set(faults);
    return faults;
  };
  const Case cases[] = {
      {"HTTP error", fault([](DevFaults& f) { f.httpStatus = 500; })},
      {"truncated frame", fault([](DevFaults& f) { f.truncateFrame = true; })},
      {"corrupt frame", fault([](DevFaults& f) { f.corruptFrame = true; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_screen->m_codes.clear();
    m_host.m_retryBoxes = 0;
    setFaults(c.faults);
    PackageMessageGetRandomName request;
    ASSERT_TRUE(client()->send(&request, m_screen, &Screen::onReply));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(m_host.m_retryBoxes, 1);
    EXPECT_TRUE(m_screen->m_codes.empty()) << "code 6 never reaches the reply method";
    // The body must be saved before the retry, because the resend replaces what LastBody returns.
    const std::string firstBody = m_server->LastBody();

    int yes = 1;
    // The callback reads the answer through the pointer; 1 means yes and sends the stored request
    // again.
    m_host.m_retry.invoke(&yes);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(m_server->LastBody(), firstBody) << "the identical bytes";
    EXPECT_EQ(m_screen->m_codes, std::vector<int>{rc::E_SUCCESS});
  }

  DevFaults always;
  // No count is set here, as this part ends with the answer no and needs no good reply afterwards.
  always.httpStatus = 502;
  setFaults(always);
  PackageMessageGetRandomName request;
  ASSERT_TRUE(client()->send(&request, m_screen, &Screen::onReply));
  ASSERT_TRUE(waitIdle());
  int no = 2;
  // The answer 2 declines the resend: the host is told once to return to the start, and the main
  // channel is free again.
  m_host.m_retry.invoke(&no);
  EXPECT_EQ(m_host.m_returnsToStart, 1);
  EXPECT_FALSE(client()->IsSending());
}

TEST_F(WebClientTest, RefusalsAndRepliesOfAnotherClassGoToTheDefaultDisplayWithTheirOwnCode) {
  ScriptHandlers script;
  CGScriptBridge::Install(&script);
  // script is a local object, so the bridge must not keep pointing to it. The guard is declared
  // after it and therefore destroyed before it, and it also runs when a failed ASSERT leaves the
  // test early.
  struct Uninstall {
    ~Uninstall() { CGScriptBridge::Install(nullptr); }
  } uninstall;
  struct Case {
    const char* what;
    int refuseCode;  // 0: a successful reply of another class
    bool byScript;
  };
  const Case cases[] = {
      {"bare refusal", rc::E_NOT_ENOUGH_GOLD, false},
      {"bare refusal of a script request", rc::E_NOT_ENOUGH_GOLD, true},
      {"a refusal that is no transfer failure", rc::E_ERROR, false},
      {"successful reply of another class", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_screen->m_codes.clear();
    // Assigning a fresh recorder clears the counters and vectors at once while the object keeps
    // its address, so the pointer given to SetHost stays valid.
    m_host = RecordingHost();
    script.m_replies.clear();
    script.m_released.clear();
    DevFaults faults;
    faults.count = 1;
    faults.refuseCode = c.refuseCode;
    // The two faults exclude each other: a row with refuse code 0 asks for a successful reply of
    // the wrong class, the others for a refusal with the given code.
    faults.wrongClass = c.refuseCode == 0;
    setFaults(faults);
    PackageMessageGetRandomName request;
    script.m_request = &request;
    // In the script form 7 is the reply handler and kWrite the handler that fills in the request.
    ASSERT_TRUE(c.byScript ? client()->send_lua(&request, 7, ScriptHandlers::kWrite)
                           : client()->send(&request, m_screen, &Screen::onReply));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(m_host.m_defaultCodes, std::vector<int>{c.refuseCode});
    EXPECT_EQ(m_host.m_retryBoxes, 0) << "a readable reply is no transfer failure";
    EXPECT_EQ(m_host.m_hubRefreshes, 0);
    EXPECT_TRUE(m_screen->m_codes.empty()) << "never handed to a reply method of another class";
    EXPECT_TRUE(script.m_replies.empty());
    if (c.refuseCode != 0) {
      EXPECT_EQ(m_host.m_defaultIndexes, std::vector<int>{client()->GetMessageIndex()})
          << "the refusal carries the request's index";
    }
    if (c.byScript) {
      // Handler 7 was not called, yet it is released after the writer; otherwise a refused script
      // request would keep its handler.
      EXPECT_EQ(script.m_released, (std::vector<int>{ScriptHandlers::kWrite, 7}));
    }

    PackageMessageGetRandomName next;  // nothing is left waiting
    ASSERT_TRUE(client()->send(&next, m_screen, &Screen::onReply));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(m_screen->m_codes, std::vector<int>{rc::E_SUCCESS});
  }

  // The background handler is typed by its request's class too: it is told of a failure.
  zivo::RefPtr<Screen> kept = Screen::create();
  DevFaults refusal;
  refusal.count = 1;
  refusal.refuseCode = rc::E_NOT_ENOUGH_GOLD;
  setFaults(refusal);
  PackageMessageGetNotice notices;
  ASSERT_TRUE(client()->sendBackGround(&notices, kept.get(), &Screen::onReply));
  ASSERT_TRUE(waitIdle());
  // The handler does not see the refusal's own code: not enough gold reaches it as E_TIME_OUT.
  EXPECT_EQ(kept->m_codes, std::vector<int>{rc::E_TIME_OUT});
}

TEST_F(WebClientTest, AHandledReplyRefreshesTheHubAndAnUnhandledOneGoesToTheDefaultDisplay) {
  PackageMessageGetNotice notices;  // no session: refused with 5
  // This refusal comes as a reply of the request's own class, unlike the bare refusals of the
  // previous test, so it does reach onReply. The screen answers true, and that answer, not the
  // result code, makes the reply count as handled.
  ASSERT_TRUE(client()->send(&notices, m_screen, &Screen::onReply));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(m_host.m_hubRefreshes, 1);
  EXPECT_EQ(m_host.m_rewardChecks, 1);
  EXPECT_TRUE(m_host.m_defaultCodes.empty());

  m_screen->m_answer = false;
  // The same refusal, now answered with false, goes to the default display, and the hub refresh
  // count stays at 1.
  ASSERT_TRUE(client()->send(&notices, m_screen, &Screen::onReply));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(m_host.m_hubRefreshes, 1);
  EXPECT_EQ(m_host.m_defaultCodes, std::vector<int>{rc::E_UNLOGIN});
}

TEST_F(WebClientTest, TheBackgroundChannelRunsBesideTheMainOneAndGetsItsFailures) {
  DevFaults slow;
  // The delay holds the main channel open long enough for a complete background exchange.
  slow.delayMs = 400;
  slow.count = 1;
  setFaults(slow);
  zivo::RefPtr<Screen> kept = Screen::create();
  Screen* background = kept.get();
  PackageMessageGetRandomName main;
  PackageMessageGetNotice first, second;
  const int before = m_server->GameRequestCount();
  ASSERT_TRUE(client()->send(&main, m_screen, &Screen::onReply));
  // The main request must take the one slow answer before the background request arrives.
  for (int i = 0; i < 500 && m_server->GameRequestCount() == before; ++i) {
    // Sleeping instead of stepping leaves the client untouched while the server takes the request.
    // The loop gives up after 500 rounds of 2 ms, about a second, and the assertion below then
    // ends the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_GT(m_server->GameRequestCount(), before);
  EXPECT_TRUE(client()->sendBackGround(&first, background, &Screen::onReply));
  EXPECT_FALSE(client()->sendBackGround(&second, background, &Screen::onReply));
  // The wait ends with the first background reply and not with idle channels, so the main request
  // can still be seen in flight.
  ASSERT_TRUE(stepUntil([&] { return !background->m_codes.empty(); }));
  EXPECT_TRUE(client()->IsSending()) << "the background reply came first";
  ASSERT_TRUE(waitIdle());

  DevFaults broken;
  broken.httpStatus = 500;
  setFaults(broken);
  ASSERT_TRUE(client()->sendBackGround(&first, background, &Screen::onReply));
  ASSERT_TRUE(waitIdle());
  // On this channel an HTTP 500 is given to the handler as E_TIME_OUT, where the main channel
  // would open the retry box.
  EXPECT_EQ(background->m_codes.back(), rc::E_TIME_OUT);
  EXPECT_EQ(m_host.m_retryBoxes, 0);
  EXPECT_TRUE(m_host.m_defaultCodes.empty());
  EXPECT_EQ(m_host.m_overlayStarts, 1) << "no overlay for the background";
}

TEST_F(WebClientTest, ALateReplyNeverReachesANewerRequestsCallback) {
  DevFaults slow;
  slow.delayMs = 300;
  slow.count = 1;
  setFaults(slow);
  zivo::RefPtr<Screen> kept = Screen::create();
  Screen* old = kept.get();
  PackageMessageGetRandomName first;
  ASSERT_TRUE(client()->send(&first, old, &Screen::onReply));
  // Cancelling frees the main channel at once, although the server is still holding the first
  // answer back.
  client()->cancelSend();
  PackageMessageGetNotice second;
  ASSERT_TRUE(client()->send(&second, m_screen, &Screen::onReply));
  ASSERT_TRUE(waitIdle());
  // The first answer is due after 300 ms, so 400 ms outlast it, and the steps that follow would
  // deliver it if the client still cared for it.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  step(5);
  EXPECT_TRUE(old->m_codes.empty());
  // A reply's class is its request's code plus one, which shows that the answer belongs to the
  // second request.
  EXPECT_EQ(m_screen->m_replyClasses, std::vector<int>{P_GET_NOTICE + 1});
}

TEST_F(WebClientTest, AScreenDroppedInFlightIsCalledAliveAndThenFreed) {
  int destroyed = 0;
  Screen* screen = Screen::create(&destroyed);
  PackageMessageGetRandomName request;
  ASSERT_TRUE(client()->send(&request, screen, &Screen::onReply));
  step();  // the autorelease pool lets go of the screen
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(destroyed, 0) << "the stored callback keeps the last request's target";
  PackageMessageGetRandomName next;
  ASSERT_TRUE(client()->send(&next, m_screen, &Screen::onReply));
  // Storing the new callback drops the old one and with it the last reference, so the first screen
  // is destroyed inside send, before any reply to the new request.
  EXPECT_EQ(destroyed, 1);
  ASSERT_TRUE(waitIdle());
}

// The nested send has to return true, so the main channel must already be free when the reply
// method is called.
TEST_F(WebClientTest, AReplyHandlerMaySendTheNextRequest) {
  PackageMessageGetNotice next;
  m_screen->m_then = [&] {
    m_screen->m_then = nullptr;
    EXPECT_TRUE(client()->send(&next, m_screen, &Screen::onReply));
  };
  PackageMessageGetRandomName first;
  ASSERT_TRUE(client()->send(&first, m_screen, &Screen::onReply));
  // Two recorded replies are awaited, since an idle channel alone would not prove that the nested
  // request had been sent.
  ASSERT_TRUE(stepUntil([&] { return m_screen->m_codes.size() == 2; }));
  EXPECT_EQ(m_screen->m_replyClasses, (std::vector<int>{P_GET_RANDOM_NAME + 1, P_GET_NOTICE + 1}));
}

TEST_F(WebClientTest, DownloadsOfOneNameKeepTheirOwnCallbacks) {
  {
    // The scratch name is the one used in SetUp, which puts the file in the server's root, served
    // below /update/.
    std::FILE* file = std::fopen((testsupport::scratchDir("webclient-updates") + "/x.txt").c_str(), "wb");
    std::fputs("xyz", file);
    std::fclose(file);
  }
  zivo::RefPtr<Screen> kept = Screen::create();
  Screen* other = kept.get();
  ASSERT_TRUE(
      client()->RequestFile("x.txt", m_server->Address() + "/update/x.txt", m_screen, &Screen::onFile));
  // The name is the same but the address leads nowhere. If results were matched by name, one
  // screen could receive the other's file.
  ASSERT_TRUE(
      client()->RequestFile("x.txt", m_server->Address() + "/update/missing", other, &Screen::onFile));
  ASSERT_TRUE(stepUntil([&] { return m_screen->m_files.size() == 1 && other->m_files.size() == 1; }));
  EXPECT_EQ(m_screen->m_files, std::vector<std::string>{"xyz"});
  EXPECT_EQ(other->m_files, std::vector<std::string>{"<none>"});
}

TEST_F(WebClientTest, TheGameOpenRecordGoesToItsOwnAddressWithAnEmptyHeader) {
  // A verification value other than zero is set first, so that the 0 found in the header below
  // shows that the session was left out.
  CGPlayerClientInfoManager::Instance()->m_verification = 1234;
  PackageMessageGameOpen record;
  record.m_deviceKey = "device7";
  ASSERT_TRUE(client()->sendGameOpen(&record, m_screen, &Screen::onReply));
  EXPECT_FALSE(client()->sendGameOpen(&record, m_screen, &Screen::onReply));
  // waitIdle does not cover the game-open channel, so its own flag is polled.
  ASSERT_TRUE(stepUntil([&] { return !client()->IsSendingGameOpen(); }));
  EXPECT_EQ(m_screen->m_codes, std::vector<int>{rc::E_SUCCESS});
  EXPECT_EQ(m_server->Game().World().GameOpenCount(), 1);
  EXPECT_EQ(m_server->Game().LastHeader().m_verification, 0);
  EXPECT_EQ(m_host.m_overlayStarts, 0);
}

TEST_F(WebClientTest, ScriptRequestsAreWrittenAndAnsweredByTheirHandlersAndReleasedAfterTheirUse) {
  ScriptHandlers script;
  CGScriptBridge::Install(&script);
  struct Uninstall {
    ~Uninstall() { CGScriptBridge::Install(nullptr); }
  } uninstall;
  PackageMessageGetRandomName request;
  script.m_request = &request;

  ASSERT_TRUE(client()->send_lua(&request, 2, ScriptHandlers::kWrite));
  EXPECT_EQ(script.m_released, std::vector<int>{ScriptHandlers::kWrite})
      << "the writer goes right after writing";
  ASSERT_TRUE(waitIdle());
  ASSERT_EQ(script.m_replies.size(), 1u);
  EXPECT_EQ(script.m_replies[0].handler, 2);
  EXPECT_EQ(script.m_replies[0].code, rc::E_SUCCESS);
  // The reader is handed over past the header, so the script's first read returns a field of the
  // body.
  EXPECT_TRUE(script.m_replies[0].bodyRead) << "the reader stands after the reply header";
  EXPECT_EQ(script.m_released, (std::vector<int>{ScriptHandlers::kWrite, 2}));
  EXPECT_EQ(m_host.m_hubRefreshes, 1);
  EXPECT_EQ(m_host.m_overlayStarts, 1);

  // A failed transfer keeps the reply handler for the resend, which goes through the script completion.
  DevFaults broken;
  broken.httpStatus = 500;
  broken.count = 1;
  setFaults(broken);
  ASSERT_TRUE(client()->send_lua(&request, 3, ScriptHandlers::kWrite));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(m_host.m_retryBoxes, 1);
  // The failed transfer did not call handler 3: the one reply recorded so far is still that of
  // handler 2.
  EXPECT_EQ(script.m_replies.size(), 1u);
  const std::string firstBody = m_server->LastBody();
  int yes = 1;
  m_host.m_retry.invoke(&yes);
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(m_server->LastBody(), firstBody);
  ASSERT_EQ(script.m_replies.size(), 2u);
  EXPECT_EQ(script.m_replies[1].handler, 3);
  // Handler 3 is released after the reply to the resend, not after the failed attempt.
  EXPECT_EQ(script.m_released.back(), 3);

  // An answer other than true goes to the default display.
  script.m_answer = std::nullopt;
  ASSERT_TRUE(client()->send_lua(&request, 4, ScriptHandlers::kWrite));
  ASSERT_TRUE(waitIdle());
  // The transfer succeeded, so the default display receives E_SUCCESS; what sent it there is the
  // missing boolean from the handler.
  EXPECT_EQ(m_host.m_defaultCodes, std::vector<int>{rc::E_SUCCESS});
  // The two refreshes come from handler 2 and from the resend answered by handler 3; the reply of
  // handler 4 adds none.
  EXPECT_EQ(m_host.m_hubRefreshes, 2);

  // The background form: no overlay, and the client's message index as a third argument.
  const int overlays = m_host.m_overlayStarts;
  ASSERT_TRUE(client()->sendBackGround_lua(&request, 5, ScriptHandlers::kWrite));
  EXPECT_FALSE(client()->sendBackGround_lua(&request, 6, ScriptHandlers::kWrite));
  ASSERT_TRUE(waitIdle());
  // Handlers 2, 3, 4 and 5 have one reply each, so the background reply stands at position 3. The
  // refused call with handler 6 adds nothing.
  ASSERT_EQ(script.m_replies.size(), 4u);
  EXPECT_EQ(script.m_replies[3].handler, 5);
  EXPECT_EQ(script.m_replies[3].extra, std::vector<int>{client()->GetMessageIndex()});
  EXPECT_EQ(m_host.m_overlayStarts, overlays);
  EXPECT_EQ(m_host.m_hubRefreshes, 2);
}

}  // namespace
