/*
 * Runs the menu, settings, feedback, invite code and contact screens, mostly by entering them
 * through the root scene and tapping their named nodes, and checks what they show against what was
 * saved or reached the test server. The usual order is to enter a screen, act, wait for the box,
 * read it, answer it and wait until it is closed before the next tap. The channel number in
 * AccessPlatForm::loginType is static state shared by all tests, so the fixture saves it and puts
 * it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/menu/CGConfigLayer.h"
#include "account/menu/CGContactUsLayer.h"
#include "account/menu/CGInviteKeyLayer.h"
#include "account/menu/CGMenuLayer.h"
#include "account/menu/CGSuggestionLayer.h"
#include "common/CGInviteKey.h"
#include "core/config/CGUserConfig.h"
#include "core/platform/AccessPlatForm.h"
#include "core/sound/CGSoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/control/ScrollView.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/EditBox.h"
#include "engine/text/IMEDispatcher.h"
#include "tests/account/HubScreenTest.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/VqCursorTextField.h"

namespace {

using hubtest::base;

class MenuScreensTest : public hubtest::HubScreenTest {
 protected:
  // The real screens are registered after the base set-up. Screen 71, the target of the second
  // menu entry, is a fake, since only arriving there matters. The channel is saved here, before a
  // test can change it.
  void SetUp() override {
    HubScreenTest::SetUp();
    CGScreenFactories::SetScreen(48, &CGScreenFactories::Make<CGMenuLayer>);
    CGScreenFactories::SetScreen(49, &CGScreenFactories::Make<CGConfigLayer>);
    CGScreenFactories::SetScreen(52, &CGScreenFactories::Make<CGSuggestionLayer>);
    CGScreenFactories::SetScreen(69, &CGScreenFactories::Make<CGContactUsLayer>);
    CGScreenFactories::SetScreen(72, &CGScreenFactories::Make<CGInviteKeyLayer>);
    RegisterFakes<71>();
    m_loginType = AccessPlatForm::loginType;
  }
  // The channel is static and outlives the test; left changed, it would alter the number of menu
  // entries and the contact panels in later tests.
  void TearDown() override {
    AccessPlatForm::loginType = m_loginType;
    HubScreenTest::TearDown();
  }
  // The server's own state, by reference, so that a test can check what really arrived and not
  // only what the client shows.
  DevWorld& world() { return server().server().Game().World(); }

  // The picture a switch shows.
  static std::string SwitchImage(zivo::Node* node) {
    auto* button = dynamic_cast<CGControlButton*>(node);
    if (!button) return "<none>";
    zivo::Scale9Sprite* picture = button->getBackgroundSpriteForState(zivo::E_CONTROL_STATE_NORMAL);
    const std::string& key = picture->getSpriteFrame()->getTexture()->getKey();
    return key.substr(key.rfind('/') + 1);
  }
  // The tap must come first: the text goes to the dispatcher and names no field, so it relies on
  // the tapped field taking the input. The length is in bytes.
  void Type(zivo::Node* field, const std::string& text) {
    tapNode(field);
    zivo::IMEDispatcher::getInstance().dispatchInsertText(text.c_str(), text.size());
  }

 private:
  int m_loginType = 0;
};

// The menu bar: five entries, six on the channels with a user centre; each entry enters its screen.
TEST_F(MenuScreensTest, MenuEntriesByChannelLeadToTheirScreens) {
  struct Channel {
    int loginType;
    int entries;
    // Each entry takes 128 points of height: 5 * 128 = 640 and 6 * 128 = 768.
    float contentHeight;
  } channels[] = {{0, 5, 640}, {15, 6, 768}, {3, 6, 768}, {1000, 5, 640}};
  for (const Channel& c : channels) {
    SCOPED_TRACE(c.loginType);
    AccessPlatForm::loginType = c.loginType;
    // From the second round on, the menu is still the current screen. Going through screen 4 makes
    // the next Enter a real change of screen, after the new channel is set.
    Enter(4);
    Enter(CGMenuLayer::kScreenId);
    auto* menu = dynamic_cast<CGMenuLayer*>(rootScene()->GetLayer(CGMenuLayer::kScreenId));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->GetMenubar().GetScrollView(), nullptr);
    EXPECT_EQ(menu->GetMenubar().GetScrollView()->getContentSize().height, c.contentHeight);
    int buttons = 0;
    // Slots count from 1 to kSlotCount inclusive, and a slot without an entry may be null. Each
    // child that is a button adds 1, any other child 0.
    for (int slot = 1; slot <= CGMenubarAnimation::kSlotCount; ++slot) {
      zivo::Node* node = menu->GetMenubar().GetSlot(slot);
      if (!node) continue;
      for (zivo::Node* child : node->getChildren())
        buttons += dynamic_cast<CGControlButton*>(child) != nullptr;
    }
    EXPECT_EQ(buttons, c.entries);
  }

  AccessPlatForm::loginType = 0;
  // In slot order, so slot 1 leads to targets[0], screen 49.
  const int targets[] = {49, 71, 52, 69, 72};
  for (int slot = 1; slot <= 5; ++slot) {
    SCOPED_TRACE(slot);
    Enter(CGMenuLayer::kScreenId);
    stepSeconds(1);
    auto* menu = dynamic_cast<CGMenuLayer*>(rootScene()->GetLayer(CGMenuLayer::kScreenId));
    zivo::Node* button = nullptr;
    for (zivo::Node* child : menu->GetMenubar().GetSlot(slot)->getChildren()) {
      if (dynamic_cast<CGControlButton*>(child)) button = child;
    }
    ASSERT_NE(button, nullptr);
    tapNode(button);
    step(3);
    EXPECT_EQ(rootScene()->GetCurrentLayer(), targets[slot - 1]);
  }
}

// The switches: music and sound on and the automatic mode off on a fresh installation; each tap turns one and
// is kept (music and sound in "User.Config", the automatic mode in the user defaults) for the next run.
TEST_F(MenuScreensTest, SettingsSwitchesAreKeptForTheNextRun) {
  // Sets the starting state explicitly, so that choices kept by an earlier test cannot leak in.
  CGUserConfig::Create()->SetSound(true, true);
  CGSoundManager::Create();
  Enter(CGMenuLayer::kScreenId);
  Enter(CGConfigLayer::kScreenId);
  EXPECT_EQ(SwitchImage(named("musicSwitch")), "kai1.png");
  EXPECT_EQ(SwitchImage(named("soundSwitch")), "kai1.png");
  EXPECT_EQ(SwitchImage(named("autoSwitch")), "guan1.png");

  // Music has to be playing before the tap, else the check that it stopped would pass even if the
  // switch did nothing.
  zivo::AudioEngine::getInstance()->playBackgroundMusic("music/other.mp3", true);
  tapNamed("musicSwitch");
  EXPECT_EQ(SwitchImage(named("musicSwitch")), "guan1.png");
  EXPECT_FALSE(zivo::AudioEngine::getInstance()->isBackgroundMusicPlaying()) << "off at once";
  tapNamed("autoSwitch");
  EXPECT_EQ(SwitchImage(named("autoSwitch")), "kai1.png");

  // A separate object that loads the stored settings shows that the tap was saved, not just
  // changed in memory. The two variables start as the opposite of what is expected, so a GetSound
  // that left them untouched would fail.
  CGUserConfig reread;
  reread.Load();
  bool music = true;
  bool sound = false;
  reread.GetSound(music, sound);
  EXPECT_FALSE(music);
  EXPECT_TRUE(sound);
  // The default is false, so a key that was never written fails the check.
  EXPECT_TRUE(zivo::UserDefault::getInstance()->getBoolForKey(CGConfigLayer::kAutoKey, false));

  // Now both settings are reversed. The variables still hold music off and sound on from the first
  // read, again the opposite of the expected values.
  tapNamed("soundSwitch");
  tapNamed("musicSwitch");
  EXPECT_TRUE(zivo::AudioEngine::getInstance()->isBackgroundMusicPlaying()) << "the main theme starts";
  reread.Load();
  reread.GetSound(music, sound);
  EXPECT_TRUE(music);
  EXPECT_FALSE(sound);

  // Entering again shows what is kept.
  Enter(CGMenuLayer::kScreenId);
  Enter(CGConfigLayer::kScreenId);
  EXPECT_EQ(SwitchImage(named("musicSwitch")), "kai1.png");
  EXPECT_EQ(SwitchImage(named("soundSwitch")), "guan1.png");
  EXPECT_EQ(SwitchImage(named("autoSwitch")), "kai1.png");
}

// Feedback: 11 bytes are refused here with code 78 and nothing goes out; 12 bytes go; long texts are cut to
// 540 and 42 bytes; after the thanks the suggestion box is empty, the contact kept, and the menu shown.
TEST_F(MenuScreensTest, FeedbackIsCheckedCutAndSent) {
  Enter(CGMenuLayer::kScreenId);
  Enter(CGSuggestionLayer::kScreenId);
  auto* form = dynamic_cast<CGSuggestionLayer*>(rootScene()->GetLayer(CGSuggestionLayer::kScreenId));
  ASSERT_NE(form, nullptr);

  // One byte below the limit of 12. The text is set directly, without the keyboard.
  form->GetSuggestionBox()->setText(std::string(11, 's'));
  tapNamed("sendButton");
  waitForBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("E_SUGGESTION_TOO_SHORT"));
  EXPECT_EQ(rootScene()->GetLastErrorCode(), 78);
  AnswerBox(true);
  waitForBoxesClosed();
  // The refusal happens before anything is sent, so the server's list stays empty and the 12-byte
  // text below becomes its entry 0.
  EXPECT_TRUE(world().Suggestions().empty());

  form->GetSuggestionBox()->setText(std::string(12, 't'));
  tapNamed("sendButton");
  WaitForServerBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("SUGGESTION_SUCCESS"));
  AnswerBox(true);
  waitForBoxesClosed();
  stepSeconds(0.5);
  EXPECT_EQ(rootScene()->GetCurrentLayer(), CGMenuLayer::kScreenId);

  Enter(CGSuggestionLayer::kScreenId);
  // The form pointer from the start of the test is used again after the menu was shown, so this
  // relies on the root scene keeping the layer between entries.
  EXPECT_EQ(form->GetSuggestionBox()->getText(), "");
  form->GetSuggestionBox()->setText(std::string(600, 'x'));
  form->GetContactBox()->setText(std::string(50, 'c'));
  tapNamed("sendButton");
  WaitForServerBox();
  AnswerBox(true);
  waitForBoxesClosed();
  ASSERT_EQ(world().Suggestions().size(), 2u);
  EXPECT_EQ(world().Suggestions()[0].text, std::string(12, 't'));
  EXPECT_EQ(world().Suggestions()[1].text, std::string(540, 'x'));
  EXPECT_EQ(world().Suggestions()[1].contact, std::string(42, 'c'));
  // Only the sent copy is cut: the server got 42 bytes while the box still holds all 50.
  EXPECT_EQ(form->GetContactBox()->getText(), std::string(50, 'c')) << "the contact stays";
}

// A cut never splits a character: 179 three-byte characters and a fourth that would end past byte 540.
TEST_F(MenuScreensTest, FeedbackCutKeepsWholeCharacters) {
  Enter(CGSuggestionLayer::kScreenId);
  auto* form = dynamic_cast<CGSuggestionLayer*>(rootScene()->GetLayer(CGSuggestionLayer::kScreenId));
  // The two leading bytes put the limit inside a character: 2 + 3 * 179 = 539 fits, while one more
  // character would end at 542. Without them 180 characters would fill 540 bytes exactly and no
  // character would be at risk.
  std::string text = "ab";
  for (int i = 0; i < 200; ++i) text += "\xE5\x8D\xA1";
  form->GetSuggestionBox()->setText(text);
  tapNamed("sendButton");
  WaitForServerBox();
  ASSERT_EQ(world().Suggestions().size(), 1u);
  EXPECT_EQ(world().Suggestions()[0].text, text.substr(0, 2 + 3 * 179));
}

// The invite code: the player's own code; an empty field asks for one; a wrong code is refused by the server
// and stays in the field; a friend's code is taken, the panel then says so, and the server counts the invite.
TEST_F(MenuScreensTest, InviteCodeRefusalsAndSuccess) {
  Enter(CGMenuLayer::kScreenId);
  Enter(CGInviteKeyLayer::kScreenId);
  auto* screen = dynamic_cast<CGInviteKeyLayer*>(rootScene()->GetLayer(CGInviteKeyLayer::kScreenId));
  std::string own;
  ASSERT_TRUE(CGInviteKey::GetInviteKeyFromRoleId(base().m_playerId, own));
  EXPECT_EQ(dynamic_cast<zivo::LabelTTF*>(named("ownCode"))->getString(), own);

  tapNamed("confirmButton");
  waitForBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("INVITE_KEY_INPUT_ERROR_TIP"));
  AnswerBox(true);
  waitForBoxesClosed();

  // The player's own code is well formed but must be refused like an unknown one, with the same
  // message.
  for (const std::string& wrong : {std::string("WRONG1"), own}) {
    SCOPED_TRACE(wrong);
    screen->GetField()->setString(wrong.c_str(), wrong.c_str());
    tapNamed("confirmButton");
    WaitForServerBox();
    EXPECT_EQ(shownBoxText(), TextString::GetTextString("E_INVITE_KEY_ERROR"));
    AnswerBox(true);
    waitForBoxesClosed();
    // The field disappears only on success, so after a refusal it must still exist and hold the
    // code for correcting.
    ASSERT_NE(screen->GetField(), nullptr);
    EXPECT_EQ(screen->GetField()->getString(), wrong);
  }

  // The last refused code is still in the field, and typing inserts into what is there, so it is
  // emptied first.
  screen->GetField()->setString("", "");
  // A second player on the server, whose id gives a code that belongs to somebody else.
  DevPlayer& friendPlayer = world().AddPlayer(999);
  std::string friendCode;
  ASSERT_TRUE(CGInviteKey::GetInviteKeyFromRoleId(friendPlayer.m_info.m_baseInfo.m_playerId, friendCode));
  Type(named("inviteField"), friendCode);
  EXPECT_EQ(screen->GetField()->getString(), friendCode);
  tapNamed("confirmButton");
  WaitForServerBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("INVITE_KEY_INPUT_SUCCESS_TIP"));
  // The client's own record changes too, and the panel swaps its input field for the notice that a
  // code was already entered.
  EXPECT_NE(base().m_invited, 0);
  EXPECT_EQ(screen->GetField(), nullptr);
  EXPECT_NE(named("alreadyEntered"), nullptr);
  EXPECT_EQ(world().FindPlayer(friendPlayer.m_info.m_baseInfo.m_playerId)->m_info.m_baseInfo.m_inviteCount,
            1);
}

// The contacts: the support panel alone, lower, on a channel other than the game's own.
TEST_F(MenuScreensTest, ContactsShowTheCommunityOnlyOnTheOwnChannel) {
  struct Case {
    int loginType;
    float supportY;
    bool community;
  } cases[] = {{0, 478, true}, {15, 365, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loginType);
    AccessPlatForm::loginType = c.loginType;
    // The layer is created directly and not entered through the root scene, so the channel must be
    // set before this call and the panels are looked up on the layer itself.
    CGContactUsLayer* contacts = CGContactUsLayer::create();
    ASSERT_NE(contacts, nullptr);
    zivo::Node* support = contacts->getChildByName("supportPanel");
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->getPositionY(), c.supportY);
    EXPECT_EQ(contacts->getChildByName("communityPanel") != nullptr, c.community);
    EXPECT_NE(support->getChildByName("KEFU_QQ"), nullptr);
  }
}

}  // namespace
