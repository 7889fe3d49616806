/*
 * Covers the naming of a player: the name check itself, the random names, the creation of a role
 * and the forced rename. The two screens are driven through their text fields and buttons, and
 * their results are read from the message box, the client's model and the development server's
 * records. SetUp fills the shared word filter and name tables from the shipped resources, which
 * the checks and the random names depend on. A refusal shows a box that has to be closed before
 * the next attempt, while a success is seen by the change of screen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "account/AccountScreenTest.h"
#include "account/firstrun/CGRoleNameCheck.h"
#include "account/firstrun/CreatePlayerLayer.h"
#include "account/firstrun/RenamePlayerLayer.h"
#include "core/data/CGTextLineFile.h"
#include "core/data/CGWordFilter.h"
#include "core/message/ResultCode.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/table/CGPlayerRandomName.h"
#include "support/TestPaths.h"
#include "ui/FakeScreens.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/VqCursorTextField.h"

namespace {

namespace rc = ResultCode;

// Screens 47 and 77 are the real naming screens; 4 and 51 are fakes, where a rename and a creation
// end.
class RoleNameScreensTest : public accounttest::AccountScreenTest {
 protected:
  void SetUp() override {
    AccountScreenTest::SetUp();
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    CGScreenFactories::SetScreen(51, &fakes::makeFake<51>);
    CGScreenFactories::SetScreen(47, &CGScreenFactories::Make<CreatePlayerLayer>);
    CGScreenFactories::SetScreen(77, &CGScreenFactories::Make<RenamePlayerLayer>);
    CGWordFilter::Create()->Load(testsupport::resourcePath("wordblock.txt"));
    // The tables as start-up's file lookup finds them.
    CGPlayerRandomName* names = CGPlayerRandomName::Create();
    // The tables are shared by whoever calls Create, so they are emptied before being filled and
    // hold nothing from an earlier test.
    names->Clear();
    CGTextLineFile::Read(testsupport::resourcePath(CGPlayerRandomName::kSurnameFile), names->m_surnames);
    CGTextLineFile::Read(testsupport::resourcePath(CGPlayerRandomName::kMaleFile), names->m_maleNames);
    CGTextLineFile::Read(testsupport::resourcePath(CGPlayerRandomName::kFemaleFile), names->m_femaleNames);
  }
  void TearDown() override {
    // The filter outlives the fixture; clearing it keeps the blocked words out of tests that do
    // not load them.
    CGWordFilter::Create()->Clear();
    AccountScreenTest::TearDown();
  }

  // Logs a new guest in, as the login screen does, so that the session is the server's.
  void logInNewGuest() {
    int code = 0;
    DevAccountBook::Account* guest = world().Accounts().LoginGuest("guest-role", code);
    ASSERT_NE(guest, nullptr);
    PackageMessageLogin request;
    request.m_sessionId = "guest-role";
    logIn(request);
  }
  void enter(int id) {
    // Reuses a root scene that is already running, so a test can come back to a screen within the
    // same scene. That is how the tests below make their second visits.
    LoginScene* scene = rootScene() ? rootScene() : runRootScene();
    scene->EnterLayer(-1, id, nullptr, false);
    ASSERT_TRUE(waitForScreen(id));
    stepSeconds(0.5);  // the pad grows in
  }
  std::string nameText() { return dynamic_cast<VqCursorTextField*>(named("nameField"))->getString(); }
  void typeName(const std::string& name) {
    dynamic_cast<VqCursorTextField*>(named("nameField"))->setString(name);
  }
  // Whether the name is a surname of the tables followed by a given name of that gender.
  static bool IsNameOf(const std::string& name, bool male) {
    const CGPlayerRandomName* names = CGPlayerRandomName::Create();
    for (const std::string& surname : names->m_surnames) {
      // With 0 as the start, rfind matches only at the beginning of the name. A surname that does
      // not fit is skipped, and one that fits without a matching given name does not end the
      // search, since another surname may share its first characters.
      if (name.rfind(surname, 0) != 0) continue;
      for (const std::string& given : male ? names->m_maleNames : names->m_femaleNames) {
        if (name == surname + given) return true;
      }
    }
    return false;
  }
};

TEST_F(RoleNameScreensTest, NameCheckTable) {
  // Takes the first word of the shipped list at run time, so the test follows the list when its
  // contents change.
  const std::string blocked = [] {
    std::string word;
    std::ifstream(testsupport::resourcePath("wordblock.txt")) >> word;
    return word;
  }();
  ASSERT_FALSE(blocked.empty());
  struct Case {
    std::string name;
    int code;
  };
  // Names of two to eight characters pass: "ab" and "abcdefgh" succeed, while one character is too
  // short and nine are too long. A single space is reported as a blank, not as too short, so the
  // blank check takes precedence. The last case puts a letter in front of the blocked word, which
  // shows that the word is found inside a longer name too.
  const Case cases[] = {
      {"ab", rc::E_SUCCESS},
      {"a", rc::E_NAME_TOOSHORT},
      {"", rc::E_NAME_TOOSHORT},
      {"abcdefghi", rc::E_NAME_TOOLONG},
      {"abcdefgh", rc::E_SUCCESS},
      {"a b", rc::E_NAME_HAVE_BLANK},
      {"\xe5\xbc\xa0\xe4\xb8\x89", rc::E_SUCCESS},  // two characters of three bytes each
      {" ", rc::E_NAME_HAVE_BLANK},
      {"x" + blocked, rc::E_NAME_BLOCKED},
  };
  for (const Case& c : cases) EXPECT_EQ(CGRoleNameCheck::Check(c.name), c.code) << c.name;
}

TEST_F(RoleNameScreensTest, EveryRandomNameOfTheShippedTablesPassesTheNameCheck) {
  const CGPlayerRandomName* names = CGPlayerRandomName::Create();
  ASSERT_FALSE(names->m_surnames.empty());
  // Tries every surname with every given name of both genders, since the random name button can
  // produce any such pair and must not offer a name that would then be refused.
  for (const std::string& surname : names->m_surnames) {
    for (const auto* given : {&names->m_maleNames, &names->m_femaleNames}) {
      for (const std::string& name : *given) {
        EXPECT_EQ(CGRoleNameCheck::Check(surname + name), rc::E_SUCCESS) << surname + name;
      }
    }
  }
}

TEST_F(RoleNameScreensTest, RandomNamesComeFromTheNameTablesOfTheChosenGender) {
  logInNewGuest();
  enter(CreatePlayerLayer::kScreenId);
  auto* layer = static_cast<CreatePlayerLayer*>(rootScene()->GetLayer(CreatePlayerLayer::kScreenId));
  ASSERT_FALSE(CGPlayerRandomName::Create()->m_surnames.empty());
  EXPECT_TRUE(layer->IsMaleChosen());
  EXPECT_TRUE(IsNameOf(nameText(), true)) << nameText();
  tapNamed("femaleButton");
  EXPECT_FALSE(layer->IsMaleChosen());
  EXPECT_TRUE(IsNameOf(nameText(), false)) << nameText();
  // Drawn several times, because a single random name from the right table could be luck.
  for (int i = 0; i < 5; ++i) {
    tapNamed("randomNameButton");
    EXPECT_TRUE(IsNameOf(nameText(), false)) << nameText();
  }
  // A new visit starts with male again.
  rootScene()->EnterLayer(47, 4, nullptr, false);
  ASSERT_TRUE(waitForScreen(4));
  enter(CreatePlayerLayer::kScreenId);
  // Still the pointer from the first visit: the scene keeps the layer object, so the choice of
  // gender has to be reset on entry and not by building the layer anew.
  EXPECT_TRUE(layer->IsMaleChosen());
  EXPECT_TRUE(IsNameOf(nameText(), true)) << nameText();
}

TEST_F(RoleNameScreensTest, CreationRefusalsAndThenARoleLeadToTheComic) {
  // Puts one player on the server, whose name is changed further down to provoke the duplicate.
  // The guest logged in next has no player yet.
  addAccountWithPlayer("taken", "secret", 30);
  logInNewGuest();
  enter(CreatePlayerLayer::kScreenId);
  struct Case {
    const char* name;
    const char* invite;
    int code;
  };
  // "takenRole" is refused for its nine characters, not for being in use. "short" has five and
  // passes the name check, so that its refusal comes from the invite code.
  const Case cases[] = {
      {"a b", "", rc::E_NAME_HAVE_BLANK},           {"a", "", rc::E_NAME_TOOSHORT},
      {"takenRole", "", rc::E_NAME_TOOLONG},        {"x", "", rc::E_NAME_TOOSHORT},
      {"short", "ZZZZZZZ", rc::E_INVITE_KEY_ERROR},  // no player has that code
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    typeName(c.name);
    dynamic_cast<VqCursorTextField*>(named("inviteField"))->setString(c.invite);
    tapNamed("okButton");
    waitForReply();
    waitForBox();
    EXPECT_EQ(shownBoxText(), errorText(c.code));
    tap(zivo::Vec2(320, 480));
    // The box must be gone before the next round types and taps.
    waitForBoxesClosed();
    EXPECT_EQ(rootScene()->GetCurrentLayer(), CreatePlayerLayer::kScreenId);
  }
  // The server refuses a name a player already has.
  world().FindPlayer(world().Players().begin()->first)->m_info.m_baseInfo.m_roleName = "Zed";
  typeName("Zed");
  // The last case left its unknown code in the field, which would spoil this attempt.
  dynamic_cast<VqCursorTextField*>(named("inviteField"))->setString("");
  tapNamed("okButton");
  waitForReply();
  waitForBox();
  EXPECT_EQ(shownBoxText(), errorText(rc::E_PLAYER_NAME_EXIST));
  tap(zivo::Vec2(320, 480));
  waitForBoxesClosed();

  tapNamed("femaleButton");
  typeName("Mara");
  tapNamed("okButton");
  ASSERT_TRUE(waitForScreen(51));
  const CGPlayerBaseInfo& base = CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo;
  EXPECT_GT(base.m_playerId, 0);
  EXPECT_EQ(base.m_roleName, "Mara");
  // With the old slot count equal to the current one, the hub finds no lineup slots to announce as
  // new for a fresh player.
  EXPECT_EQ(CGPlayerClientInfoManager::Instance()->m_oldSlotNum, base.m_slot);
}

TEST_F(RoleNameScreensTest, TheRenameNoticeFollowsTheDemandAndTheNewNameLeadsHome) {
  struct Case {
    int demand;
    const char* notice;
  };
  // Each demand gets its own account, because a successful rename sets the demand back to 0 and
  // the notice could not be provoked twice with one player.
  for (const Case& c : {Case{1, "E_PLAYER_RENAME"}, Case{2, "E_PLAYER_RENAME1"}}) {
    SCOPED_TRACE(c.demand);
    DevPlayer& player = addAccountWithPlayer(c.demand == 1 ? "renameA" : "renameB", "secret", 30, c.demand);
    int code = 0;
    DevAccountBook::Account* account =
        world().Accounts().Login(c.demand == 1 ? "renameA" : "renameB", "secret", code);
    ASSERT_NE(account, nullptr);
    PackageMessageLogin request;
    request.m_accountName = account->m_name;
    request.m_password = "secret";
    logIn(request);

    enter(RenamePlayerLayer::kScreenId);
    waitForBox();
    EXPECT_EQ(shownBoxText(), TextString::GetTextString(c.notice));
    tap(zivo::Vec2(320, 480));
    waitForBoxesClosed();
    typeName("a b");
    tapNamed("okButton");
    waitForBox();
    EXPECT_EQ(shownBoxText(), errorText(rc::E_NAME_HAVE_BLANK));
    tap(zivo::Vec2(320, 480));
    waitForBoxesClosed();
    const std::string name = c.demand == 1 ? "Newname" : "Other";
    typeName(name);
    tapNamed("okButton");
    ASSERT_TRUE(waitForScreen(4));
    EXPECT_EQ(CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo.m_roleName, name);
    EXPECT_EQ(CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo.m_needRename, 0);
    // The reference points at the server's own record, so this shows that the name was accepted
    // there and not just changed in the client.
    EXPECT_EQ(player.m_info.m_baseInfo.m_roleName, name);
  }
  // A second visit shows one panel.
  int panels = 0;
  // A std::function is needed because the lambda calls itself to walk down the whole node tree.
  std::function<void(zivo::Node*)> count = [&](zivo::Node* node) {
    if (node->getName() == "renamePanel") ++panels;
    for (zivo::Node* child : node->getChildren()) count(child);
  };
  // The loop above entered this screen twice in one scene, so a panel added on each entry without
  // removing the former one would give 2.
  count(rootScene()->GetLayer(RenamePlayerLayer::kScreenId));
  EXPECT_EQ(panels, 1);
}

}  // namespace
