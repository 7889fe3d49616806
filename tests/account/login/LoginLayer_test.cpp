/*
 * Runs the real login screen against the test server's world and follows an identity from the
 * tapped button to the screen it leads to and the settings it leaves behind. A test first arranges
 * accounts in world(), the stored identity in CGUserConfig and the offered servers, then calls
 * enterLogin, taps nodes by name and waits for a screen or a box. The later tests cover the server
 * list, partly by calling CGServerChoice directly. Settings, server list and platform hooks are
 * shared objects outside the fixture, so what they hold when the screen is entered decides what it
 * shows.
 */
#include "account/login/LoginLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "account/AccountScreenTest.h"
#include "core/message/AccountMessages.h"
#include "core/message/ResultCode.h"
#include "core/platform/CGPlatformScreens.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/update/CGUpdateFileListProcessor.h"
#include "engine/control/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "startup/CGGamePlatformScreens.h"
#include "support/LogCapture.h"
#include "ui/FakeScreens.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/text/TextString.h"
#include "ui/widget/VqCursorTextField.h"

namespace {

namespace rc = ResultCode;
using Server = CGUpdateFileList::SServerInfo;

// Screen 1 is the real login screen, while 4, 47, 51 and 77, where a login can lead, are fakes.
// The outcome of a login is read from which of them opens.
class LoginLayerTest : public accounttest::AccountScreenTest {
 protected:
  void SetUp() override {
    AccountScreenTest::SetUp();
    CGScreenFactories::SetScreen(1, &CGScreenFactories::Make<LoginLayer>);
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    CGScreenFactories::SetScreen(47, &fakes::makeFake<47>);
    CGScreenFactories::SetScreen(51, &fakes::makeFake<51>);
    CGScreenFactories::SetScreen(77, &fakes::makeFake<77>);
  }
  // The installed platform screens and the offered servers are not owned by the fixture and would
  // carry over into the next test.
  void TearDown() override {
    CGPlatformScreens::Install(nullptr);
    CGUpdateFileListProcessor::Create()->m_server.m_servers.clear();
    AccountScreenTest::TearDown();
  }

  // Call it after the stored identity and the device identifier are arranged, because the buttons
  // depend on them. The wait uses EXPECT since an ASSERT cannot stand in a function that returns a
  // value, so after a failed wait the result may not be usable.
  LoginLayer* enterLogin() {
    LoginScene* scene = runRootScene();
    scene->EnterLayer(-1, LoginLayer::kScreenId, nullptr, false);
    EXPECT_TRUE(waitForScreen(LoginLayer::kScreenId));
    stepSeconds(0.5);  // the buttons slide in
    return static_cast<LoginLayer*>(scene->GetLayer(LoginLayer::kScreenId));
  }
  // Sets the text directly, without keyboard input. A failed ASSERT leaves only this helper, and
  // the calling test goes on.
  void type(const std::string& field, const std::string& text) {
    auto* input = dynamic_cast<VqCursorTextField*>(named(field));
    ASSERT_NE(input, nullptr) << field;
    input->setString(text);
  }
  // The settings as a new start reads them from the file.
  static CGUserConfig stored() {
    // A separate object from the shared one that Create() gives, so values that were changed in
    // memory but never saved do not show up here.
    CGUserConfig config;
    EXPECT_TRUE(config.Load());
    return config;
  }
};

TEST_F(LoginLayerTest, FirstStartOffersLoginRegisterAndStartAndAGuestLoginStoresTheGuestIdUnlogged) {
  LoginLayer* login = enterLogin();
  EXPECT_NE(named("loginButton"), nullptr);
  EXPECT_NE(named("registerButton"), nullptr);
  ASSERT_NE(login->GetStartButton(), nullptr);
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test; whatever follows "V1." is left open.
  EXPECT_EQ(login->GetVersionLabel()->getString().rfind("V1.", 0), 0u);

  testsupport::LogCapture log;
  tapNamed("startButton");
  ASSERT_TRUE(waitForScreen(47));  // a new guest has no role yet
  const std::string guestId = login->GetGuestId();
  // The guest id starts with the device identifier and goes on with numbers, as MakeGuestId builds
  // it.
  EXPECT_EQ(guestId.rfind(kDevice, 0), 0u);
  // The settings below hold neither account nor password, so the id is all that identifies the
  // guest. No line logged since the tap may contain it.
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find(guestId), std::string::npos) << line;

  CGUserConfig config = stored();
  EXPECT_EQ(config.m_account, "");
  EXPECT_EQ(config.m_password, "");
  EXPECT_EQ(config.m_deviceId, guestId);
  EXPECT_GT(CGPlayerClientInfoManager::Instance()->m_accountId, 0);
}

TEST_F(LoginLayerTest, WithoutDeviceIdentifierTheFirstStartHasNoStartButton) {
  zivo::Device::setDeviceIdentifier("");
  LoginLayer* login = enterLogin();
  // There is no stored account, and an empty identifier yields an empty guest id, so there is no
  // identity to start with.
  EXPECT_EQ(login->GetStartButton(), nullptr);
  EXPECT_NE(named("registerButton"), nullptr);
}

// Each stored identity leads its own road to the screen the server's player record decides.
struct RoadCase {
  const char* name;
  // Runs before the login screen is entered. It is a plain function pointer, so the lambdas
  // capture nothing and get the world passed in.
  void (*arrange)(accounttest::AccountScreenTest& test, DevWorld& world);
  int next;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RoadCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const RoadCase& road, std::ostream* out) { *out << road.name; }

const RoadCase kRoads[] = {
    {"StoredAccountFinished",
     [](accounttest::AccountScreenTest&, DevWorld& world) {
       int code = 0;
       DevAccountBook::Account* account = world.Accounts().Register("alice", "secret1", "", code);
       DevPlayer& player = world.AddPlayer(account->m_accountId);
       account->m_playerId = player.m_info.m_baseInfo.m_playerId;
       // A player id above 0, a tutorial past 0 and no rename demand are what lead to screen 4.
       // The next entry differs only in the rename demand and ends at 77.
       player.m_info.m_baseInfo.m_tutorial = 30;
       CGUserConfig::Create()->m_account = "alice";
       CGUserConfig::Create()->m_password = "secret1";
     },
     4},
    {"StoredAccountRenameDemanded",
     [](accounttest::AccountScreenTest&, DevWorld& world) {
       int code = 0;
       DevAccountBook::Account* account = world.Accounts().Register("bobby", "secret2", "", code);
       DevPlayer& player = world.AddPlayer(account->m_accountId);
       account->m_playerId = player.m_info.m_baseInfo.m_playerId;
       player.m_info.m_baseInfo.m_tutorial = 30;
       player.m_info.m_baseInfo.m_needRename = 1;
       CGUserConfig::Create()->m_account = "bobby";
       CGUserConfig::Create()->m_password = "secret2";
     },
     77},
    {"StoredGuestTutorialNotStarted",
     [](accounttest::AccountScreenTest&, DevWorld& world) {
       int code = 0;
       DevAccountBook::Account* guest = world.Accounts().LoginGuest("guest-7", code);
       DevPlayer& player = world.AddPlayer(guest->m_accountId);
       guest->m_playerId = player.m_info.m_baseInfo.m_playerId;
       player.m_info.m_baseInfo.m_tutorial = 0;
       player.m_info.m_baseInfo.m_needRename = 1;  // the comic comes first
       // Only the guest id is stored, without an account name, so the start button logs in as this
       // guest.
       CGUserConfig::Create()->m_deviceId = "guest-7";
     },
     51},
    {"PlatformSdkNewAccount",
     [](accounttest::AccountScreenTest&, DevWorld&) { AccessPlatForm::bOpsLogin = true; }, 47},
};

class LoginRoadTest : public LoginLayerTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(LoginRoadTest, ReachesTheScreenThePlayerNeeds) {
  const RoadCase& road = GetParam();
  // Installed for every road, though only the one through the SDK calls back through it; TearDown
  // takes it out again.
  CGPlatformScreens::Install(&CGGamePlatformScreens::Shared());
  road.arrange(*this, world());
  LoginLayer* login = enterLogin();
  tapNamed("startButton");
  if (AccessPlatForm::bOpsLogin) {
    // The SDK answers later through the platform callbacks, which reach the login screen.
    EXPECT_FALSE(WebClient::GetInstance()->IsSending());
    // Name and session id are handed over before the login callback, so the login finds both in
    // place. Until then the tap has sent nothing.
    AccessPlatForm::OnSetAccountName("sdk-user");
    AccessPlatForm::OnSetSid("sdk-session");
    AccessPlatForm::OnPlatformLogin();
    EXPECT_EQ(login->GetAccount(), "sdk-user");
  }
  ASSERT_TRUE(waitForScreen(road.next));
  const CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  EXPECT_GT(model->m_accountId, 0);
  // The cache flag belongs to the road to screen 4 alone; 47, 51 and 77 leave it false. The
  // billboard flag is set on every road.
  EXPECT_EQ(model->m_bClearCache, road.next == 4);
  EXPECT_TRUE(model->m_bShowLoginBillboardLayer);
}

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Roads, LoginRoadTest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<RoadCase>& info) { return info.param.name; });

// The checks have an order. A player id of 0 or below gives 47 whatever else is set, as in {0, 5,
// 1}. Next a tutorial of 0 gives 51 even with a rename demanded, then any rename value other than
// 0 gives 77 (both 1 and 2 occur here), and what remains goes to 4.
TEST_F(LoginLayerTest, NextScreenTable) {
  struct Case {
    int playerId, tutorial, rename, next;
  };
  for (const Case& c :
       {Case{0, 5, 1, 47}, Case{-1, 0, 0, 47}, Case{3, 0, 1, 51}, Case{3, 5, 2, 77}, Case{3, 5, 0, 4}}) {
    CGPlayerBaseInfo base;
    base.m_playerId = c.playerId;
    base.m_tutorial = c.tutorial;
    base.m_needRename = c.rename;
    EXPECT_EQ(LoginLayer::NextScreenOf(base), c.next) << c.playerId << " " << c.tutorial << " " << c.rename;
  }
  // The numbers follow the identifier without a separator. An empty identifier gives no id at all
  // instead of a bare "12345", and 300 characters plus two digits are cut down to kMaxGuestId.
  EXPECT_EQ(LoginLayer::MakeGuestId("dev", 12, 345), "dev12345");
  EXPECT_EQ(LoginLayer::MakeGuestId("", 12, 345), "");
  EXPECT_EQ(LoginLayer::MakeGuestId(std::string(300, 'd'), 1, 2).size(), LoginLayer::kMaxGuestId);
}

// Local checks and server refusals read the same: the default error display's box for the code.
TEST_F(LoginLayerTest, EveryRefusalOfLoginAndRegistrationShowsItsBox) {
  // A known account makes two of the server's refusals possible: a wrong password for an existing
  // name, and the registration of a name already taken.
  addAccountWithPlayer("carol", "secret3", 30);
  struct Case {
    const char* dialog;  // the strip button that opens it
    const char* account;
    const char* password;
    // Null for the login dialog, where nothing is typed into a confirm field.
    const char* confirm;
    int code;
    // True when the refusal comes from the server, false when the screen stops the input itself.
    bool sent;
  };
  // The entries sit close to the limits. Three bytes are too short for an account or a password
  // while four pass; a password of 26 bytes is too long while 25 pass in the registration after
  // the loop. An empty account name counts as missing, not as too short.
  const Case cases[] = {
      {"loginButton", "carol", "", nullptr, rc::E_ACCOUNT_NAME_PASSWORD_NULL, false},
      {"loginButton", "carol", "wrong", nullptr, rc::E_PASSWORD_ERROR, true},
      {"loginButton", "nobody", "secret3", nullptr, rc::E_ACCOUNT_NOT_EXIST, true},
      {"registerButton", "", "abcd", "abcd", rc::E_ACCOUNT_NAME_PASSWORD_NULL, false},
      {"registerButton", "abc", "abcd", "abcd", rc::E_ACCOUNT_TOO_SHORT, false},
      {"registerButton", "a234567890123456789012345678901234567890123456", "abcd", "abcd",
       rc::E_ACCOUNT_TOO_LONG, false},
      {"registerButton", "dave", "abc", "abc", rc::E_PASSWORD_TOO_SHORT, false},
      {"registerButton", "dave", "12345678901234567890123456", "12345678901234567890123456",
       rc::E_PASSWORD_TOO_LONG, false},
      {"registerButton", "dave", "abcd", "abce", rc::E_PASSWORD_CONFIRM_ERROR, false},
      {"registerButton", "carol", "abcd", "abcd", rc::E_ACCOUNT_EXIST, true},
  };
  enterLogin();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.account) + "/" + c.password);
    tapNamed(c.dialog);
    type("accountField", c.account);
    type("passwordField", c.password);
    if (c.confirm) type("confirmField", c.confirm);
    // The client's message index moves when a request goes out, so reading it just before the tap
    // tells a local refusal from one by the server.
    const int before = WebClient::GetInstance()->GetMessageIndex();
    tapNamed("dialogOk");
    waitForReply();
    EXPECT_EQ(WebClient::GetInstance()->GetMessageIndex() != before, c.sent);
    waitForBox();
    EXPECT_EQ(shownBoxText(), errorText(c.code));
    tap(zivo::Vec2(320, 480));
    waitForBoxesClosed();
    EXPECT_EQ(rootScene()->GetCurrentLayer(), LoginLayer::kScreenId);
    // The dialog stays open after a refusal. It is closed here so that the next entry can open its
    // own from the strip.
    tapNamed("dialogCancel");
  }
  // A 4-byte account with a matching 25-byte password is sent and registered.
  tapNamed("registerButton");
  type("accountField", "erin");
  type("passwordField", "1234567890123456789012345");
  type("confirmField", "1234567890123456789012345");
  tapNamed("dialogOk");
  // A newly registered account has no player yet, which is why it ends at 47.
  ASSERT_TRUE(waitForScreen(47));
  EXPECT_EQ(stored().m_account, "erin");
}

TEST_F(LoginLayerTest, TheGuestBindsItsGameToANewAccountAndKeepsItsId) {
  int code = 0;
  DevAccountBook::Account* guest = world().Accounts().LoginGuest("guest-9", code);
  DevPlayer& player = world().AddPlayer(guest->m_accountId);
  guest->m_playerId = player.m_info.m_baseInfo.m_playerId;
  player.m_info.m_baseInfo.m_tutorial = 30;
  CGUserConfig::Create()->m_deviceId = "guest-9";

  LoginLayer* login = enterLogin();
  // A stored guest id with no account name puts the screen on the bind road, where the bind button
  // takes the place of the login button.
  EXPECT_TRUE(login->IsBindRoad());
  EXPECT_EQ(named("loginButton"), nullptr);
  tapNamed("bindButton");
  auto* title = dynamic_cast<zivo::Sprite*>(named("dialogTitle"));
  ASSERT_NE(title, nullptr);
  const std::string file = title->getFileName();
  // The name may carry the root the file was found under, so it is compared from its last "UI/"
  // onwards. Without that part rfind would give npos and substr would throw.
  EXPECT_EQ(file.substr(file.rfind("UI/")), "UI/StartMenu/BindTitle.png");
  type("accountField", "frank");
  type("passwordField", "secret4");
  type("confirmField", "secret4");
  tapNamed("dialogOk");
  ASSERT_TRUE(waitForScreen(4));  // the guest's own player, bound
  CGUserConfig config = stored();
  EXPECT_EQ(config.m_account, "frank");
  EXPECT_EQ(config.m_password, "secret4");
  EXPECT_EQ(config.m_deviceId, "guest-9");
  // Looked up by the guest's own account id: the bind gave the existing account its name, so the
  // player stays attached to it.
  EXPECT_EQ(world().Accounts().Find(guest->m_accountId)->m_name, "frank");
}

TEST_F(LoginLayerTest, ABindPromptKeepsThePlayerOnTheLoginScreenAndTakesTheReplysGuestId) {
  LoginLayer* login = enterLogin();
  // The reply is built by hand and given straight to the handler, with no request behind it.
  PackageMessageReturnLogin reply;
  reply.m_iReturnCode = 0;
  // On its own this player would go on to screen 4, with an id above 0 and the tutorial at 30. The
  // bind flag below is what keeps the login screen open.
  reply.m_login.m_playerInfo.m_baseInfo.m_playerId = 5;
  reply.m_login.m_playerInfo.m_baseInfo.m_tutorial = 30;
  reply.m_bindOfficialAccount = true;
  reply.m_guestAccountId = "guest-from-server";
  EXPECT_TRUE(login->onWebLogin(&reply));
  waitForBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("BIND_OFFICIAL_ACCOUNT_TIP"));
  EXPECT_EQ(CGUserConfig::Create()->m_deviceId, "guest-from-server");
  // Closing the prompt leads directly into the registration dialog.
  tap(zivo::Vec2(320, 480));
  waitForBoxesClosed();
  EXPECT_NE(login->GetRegisterDialog(), nullptr);
  EXPECT_EQ(rootScene()->GetCurrentLayer(), LoginLayer::kScreenId);
}

TEST_F(LoginLayerTest, AnUnchangedIdentityDoesNotRewriteTheSettingsFile) {
  addAccountWithPlayer("gina", "secret5", 30);
  CGUserConfig* config = CGUserConfig::Create();
  // The identity is set in memory only and no settings file exists yet, so its absence after the
  // login shows that nothing was saved.
  config->m_account = "gina";
  config->m_password = "secret5";
  enterLogin();
  tapNamed("startButton");
  ASSERT_TRUE(waitForScreen(4));
  EXPECT_FALSE(std::filesystem::exists(writablePath() + "/" + CGUserConfig::kFileName));
}

// Server list.

std::vector<Server> Servers(std::initializer_list<std::pair<const char*, int>> entries) {
  std::vector<Server> servers;
  int id = 0;
  for (const auto& [name, state] : entries) {
    Server server;
    server.m_id = ++id;
    server.m_name = name;
    server.m_address = "http://127.0.0.1:1/" + std::string(name);
    server.m_status = state;
    server.m_code = "code-" + std::string(name);
    servers.push_back(server);
  }
  return servers;
}

TEST_F(LoginLayerTest, DefaultServerChoiceTable) {
  struct Case {
    const char* what;
    std::vector<Server> list;
    std::string stored;
    std::string chosen;
  };
  std::vector<Server> twice = Servers({{"A", 0}, {"B", 1}, {"A", 3}});
  // Gives the second "A" an address of its own, the only way to see below which of the two was
  // chosen.
  twice[2].m_address = "http://127.0.0.1:1/A2";
  // With no stored name, state 3 wins over 0 and 0 over 1, and among equals the first entry is
  // taken: {A 0, B 3, C 3} gives B. A stored name is kept even when the list lacks it, as "Z"
  // shows.
  const Case cases[] = {
      {"recommended first", Servers({{"A", 0}, {"B", 3}, {"C", 3}}), "", "B"},
      {"then normal", Servers({{"A", 1}, {"B", 0}}), "", "B"},
      {"then the first", Servers({{"A", 1}, {"B", 1}}), "", "A"},
      {"stored name, the last of that name", twice, "A", "A"},
      {"stored name not listed keeps it", Servers({{"A", 0}}), "Z", "Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Server chosen;
    chosen.m_name = c.stored;
    chosen.m_address = "http://127.0.0.1:1/stored";
    CGServerChoice::ChooseDefault(chosen, c.list);
    EXPECT_EQ(chosen.m_name, c.chosen);
  }
  Server chosen;
  chosen.m_name = "A";
  CGServerChoice::ChooseDefault(chosen, twice);
  // The name alone would fit both entries called "A"; the address proves that the last one was
  // taken, and the code is filled in from the list as well.
  EXPECT_EQ(chosen.m_address, "http://127.0.0.1:1/A2");
  EXPECT_EQ(chosen.m_code, "code-A");
}

TEST_F(LoginLayerTest, ServerAddressesOtherThanHttpWithAHostAreRefused) {
  for (const char* good :
       {"http://127.0.0.1:8080/game", "https://game.example/x?y", "HTTP://host", "http://[::1]:80/"}) {
    EXPECT_TRUE(CGServerChoice::IsUsableAddress(good)) << good;
  }
  for (const char* bad :
       {"", "ftp://host/", "file:///etc/passwd", "http://", "http:///game", "http://user@host/",
        "javascript:alert(1)", "http://ho st/", "http://:80/", "host/game"}) {
    EXPECT_FALSE(CGServerChoice::IsUsableAddress(bad)) << bad;
  }
  std::vector<Server> servers = Servers({{"A", 0}, {"B", 3}});
  servers[1].m_address = "file:///data/game";
  CGUpdateFileListProcessor::Create()->m_server.m_servers = servers;
  testsupport::LogCapture log;
  // The same rule filters the offered list: of two servers one is left, and the log names the
  // dropped one by its id.
  EXPECT_EQ(CGServerChoice::Offered().size(), 1u);
  EXPECT_TRUE(log.contains("Server 2 refused"));
}

TEST_F(LoginLayerTest, TheServerListIsSizedByItsServersAndAChoiceIsSaved) {
  struct Case {
    int count;
    // Each row adds 89, from 324 for three servers to 413 for four. Five keep the height of four
    // and scroll instead.
    float height;
    bool scrolled;
  };
  LoginLayer* login = nullptr;
  for (const Case& c : {Case{3, 324, false}, Case{4, 413, false}, Case{5, 413, true}}) {
    SCOPED_TRACE(c.count);
    std::vector<Server> servers = Servers({{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"E", 0}});
    servers.resize(c.count);
    CGUpdateFileListProcessor::Create()->m_server.m_servers = servers;
    // Only the first round enters the screen. Later rounds swap the servers underneath it, so the
    // list has to be built anew each time it is opened.
    if (!login) login = enterLogin();
    tapNamed("selectServerButton");
    ASSERT_NE(login->GetServerList(), nullptr);
    EXPECT_EQ(login->GetServerList()->getContentSize().height, c.height);
    auto* scroll = dynamic_cast<zivo::ScrollView*>(named("serverScroll"));
    EXPECT_EQ(scroll != nullptr, c.scrolled);
    if (scroll) {
      EXPECT_EQ(scroll->getContentSize().height, 422);
    }
    if (!c.scrolled) {
      // Rows run downwards, 89 apart, with y counted from the bottom edge: for three servers they
      // stand at 232, 143 and 54.
      for (int i = 0; i < c.count; ++i)
        EXPECT_EQ(named("serverRow" + std::to_string(i))->getPosition().y, c.height - 92 - 89 * i);
    }
    // Row 2 is "C" with state 2 and exists in all three rounds. A server shown as closed can still
    // be chosen and saved.
    tapNamed("serverRow2");
    EXPECT_EQ(login->GetServerList(), nullptr);
    CGUserConfig config = stored();
    EXPECT_EQ(config.m_server.m_name, "C");
    EXPECT_EQ(config.m_server.m_status, 2);
    EXPECT_EQ(login->GetServerStateLabel()->getString(), TextString::GetTextString("SERVER_CLOSE"));
    EXPECT_EQ(CGUserConfig::Create()->m_server.m_code, "code-C");
    // The bar's name and state stand side by side, centred together between x 50 and 350, left of the select
    // button.
    const zivo::LabelTTF* name = login->GetServerNameLabel();
    const zivo::LabelTTF* state = login->GetServerStateLabel();
    const float nameWidth = name->getContentSize().width;
    const float stateWidth = state->getContentSize().width;
    // Both labels are placed by their centres. With widths of 60 and 40 the centres would be 180
    // and 230: the edges meet at 210, and 100 is left free on either side. The tolerances leave
    // room for rounding.
    EXPECT_NEAR(name->getPositionX() + nameWidth / 2, state->getPositionX() - stateWidth / 2, 1);
    EXPECT_NEAR(name->getPositionX() - nameWidth / 2 - 50, 350 - state->getPositionX() - stateWidth / 2, 2);
    EXPECT_EQ(name->getPositionY(), 50);
  }
  // A touch elsewhere closes an open list.
  tapNamed("selectServerButton");
  tap(zivo::Vec2(600, 900));
  EXPECT_EQ(login->GetServerList(), nullptr);
}

TEST_F(LoginLayerTest, WithoutAServerTheBarShowsTheServerDownBox) {
  // No servers are offered in this test either, so without the stored address the screen has no
  // server to turn to.
  CGUserConfig::Create()->m_server.m_address.clear();
  LoginLayer* login = enterLogin();
  waitForBox();
  EXPECT_EQ(shownBoxText(), errorText(rc::E_SERVER_DOWN));
  EXPECT_EQ(login->GetServerBar(), nullptr);
}

}  // namespace
