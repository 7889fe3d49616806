/*
 * Opens the share pop-up through the level list, as a player would, and checks the screenshot, the
 * reward row, the text filter and what each button hands to its plugin. SetUp replaces the
 * CGSocialManager singleton with one the fixture owns and loads the plugins into it. Nothing has
 * to leave the machine: the desktop plugins keep a list of their shares, and the tests read it
 * after the taps.
 */
#include "world/share/CGShareLayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/data/CGWordFilter.h"
#include "core/platform/AccessPlatForm.h"
#include "core/reward/CGReward.h"
#include "core/reward/CGRewardManager.h"
#include "core/social/CGSocialManager.h"
#include "engine/base/RefPtr.h"
#include "engine/plugin/PluginManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/text/TextString.h"
#include "world/StoryScreenTest.h"

namespace {

using storytest::Model;

// The share pop-up as the level list opens it, with the share plugins of the desktop.
class CGShareLayerTest : public storytest::StoryScreenTest {
 protected:
  void SetUp() override {
    StoryScreenTest::SetUp();
    // A manager of this test's own, with the plugins fresh.
    m_savedSocial = CGSocialManager::s_instance;
    // Comes before loadSocialPlugin(), so that shares recorded in an earlier test don't count
    // where a test expects none or exactly one.
    zivo::PluginManager::end();
    CGSocialManager::s_instance = m_social.get();
    m_social->loadSocialPlugin();
    ASSERT_NE(CGSocialManager::GetInstance()->m_weibo, nullptr);
    // Registers how the pop-up is built, so that the share button leads to a real CGShareLayer.
    CGScreenFactories::SetShareLayer([](const std::string& text, const std::string& image) -> zivo::Layer* {
      return CGShareLayer::create(text, image);
    });
    const std::string words = writablePath() + "words.txt";
    // The temporary stream closes at the end of the statement, so Load() finds the complete line.
    std::ofstream(words) << "badword\n";
    CGWordFilter::Create()->Load(words);
    // At 0 the level list has its share button; at 14, in the last test, it has none.
    AccessPlatForm::loginType = 0;
  }
  // The order matters. The screens go while s_instance still points to the fixture's manager, then
  // the saved pointer returns, and only then is the manager destroyed; the other way round
  // s_instance would dangle for a while. The plugins end last, because the manager holds pointers
  // to them.
  void TearDown() override {
    CGWordFilter::Create()->Clear();
    StoryScreenTest::TearDown();
    CGSocialManager::s_instance = m_savedSocial;
    m_social.reset();
    zivo::PluginManager::end();
  }
  std::unique_ptr<CGSocialManager> m_social = std::make_unique<CGSocialManager>();
  CGSocialManager* m_savedSocial = nullptr;
  // Looks the layer up anew on each call, so it gives null once the pop-up has closed, and also if
  // the layer is of another type.
  CGShareLayer* Shown() const { return dynamic_cast<CGShareLayer*>(rootScene()->GetShareLayer()); }
  // The level list of field 1, and its share button.
  void ShareFromLevelList() {
    Model()->m_currentBattleFieldId = 1;
    Enter(LevelLayer::kScreenId);
    tapNamed("shareButton");
    ASSERT_NE(Shown(), nullptr);
  }
  // Answers the input box by calling the root scene's handler directly, without key events. The
  // handler takes a char pointer, hence the cast; it points into `text` and is good for this call
  // only.
  void TypeWeiboText(const std::string& text) {
    tapNamed("shareWeibo");
    waitForBox();
    rootScene()->MessageBoxClicked(const_cast<char*>(text.c_str()));
  }
  static const std::vector<zivo::SocialPlugin::Info>& Shares(zivo::SocialPlugin* plugin) {
    return plugin->getShares();
  }
};

TEST_F(CGShareLayerTest, TheLevelListSharesItsScreenshot) {
  ShareFromLevelList();
  CGShareLayer* popup = Shown();
  const std::string path = zivo::FileUtils::getInstance()->getWritablePath() + LevelLayer::kScreenshot;
  EXPECT_EQ(popup->GetImagePath(), path);
  EXPECT_TRUE(zivo::FileUtils::getInstance()->isFileExist(path)) << "saved before the pop-up opened";
  EXPECT_EQ(popup->GetShareText(), TextString::GetTextString("SHARE_CONTENT_LEVEL"));
  const zivo::Node* picture = popup->GetPanel()->getChildByName("sharePicture");
  ASSERT_NE(picture, nullptr);
  // Content size times scale is the size on screen, so the picture must fill 170 x 255 whatever
  // the size of the screenshot.
  EXPECT_FLOAT_EQ(picture->getContentSize().width * picture->getScaleX(), 170);
  EXPECT_FLOAT_EQ(picture->getContentSize().height * picture->getScaleY(), 255);
  // The table's share reward, 5 tickets: text, icon and value in one row centred on 308.
  const zivo::Node* text = popup->GetPanel()->getChildByName("shareRewardText");
  const zivo::Node* icon = popup->GetPanel()->getChildByName("shareRewardIcon");
  const zivo::Node* value = popup->GetPanel()->getChildByName("shareRewardValue");
  ASSERT_TRUE(text && icon && value);
  const float width =
      text->getContentSize().width + icon->getContentSize().width + value->getContentSize().width;
  // Half of the row lies left of 308: a row 120 wide starts at 308 - 60 = 248. The tolerance of 1
  // leaves room for rounding.
  EXPECT_NEAR(text->getPositionX(), 308 - width / 2, 1);
  EXPECT_FLOAT_EQ(value->getPositionX(), icon->getPositionX() + icon->getContentSize().width);

  tapNamed("shareCancel");
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(Shares(CGSocialManager::GetInstance()->m_weibo).empty());
}

// The picture is a JPEG read again on every share: the file of the same name, just saved, not the texture
// cached when the last pop-up showed it.
TEST_F(CGShareLayerTest, EachShareShowsTheScreenshotJustSaved) {
  ShareFromLevelList();
  std::ifstream file(Shown()->GetImagePath(), std::ios::binary);
  char magic[3] = {};
  file.read(magic, sizeof magic);
  // FF D8 FF are the first bytes of a JPEG file. The array has no terminating zero, so the length
  // is passed along.
  EXPECT_EQ(std::string(magic, sizeof magic), "\xFF\xD8\xFF");
  auto* first = dynamic_cast<zivo::Sprite*>(Shown()->GetPanel()->getChildByName("sharePicture"));
  ASSERT_NE(first, nullptr);
  // Holds the first texture after its pop-up has closed. If it were freed, the second could be
  // allocated at the same address, and comparing pointers would prove nothing.
  const zivo::RefPtr<zivo::Texture2D> shownFirst = first->getTexture();
  ASSERT_NE(shownFirst.get(), nullptr);
  tapNamed("shareCancel");

  tapNamed("shareButton");
  ASSERT_NE(Shown(), nullptr);
  auto* second = dynamic_cast<zivo::Sprite*>(Shown()->GetPanel()->getChildByName("sharePicture"));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->getTexture(), shownFirst.get());
}

TEST_F(CGShareLayerTest, WeiboTextsAreCheckedWithoutTheirSpaces) {
  ShareFromLevelList();
  TypeWeiboText("bad word here");
  // A second wait, because two boxes follow each other: the input box answered in TypeWeiboText(),
  // then the error. Without its spaces the text reads "badwordhere", which contains the filtered
  // "badword".
  waitForBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("E_SHARE_TEXT_ERROR"));
  EXPECT_NE(Shown(), nullptr) << "a refused text leaves the pop-up open";
  EXPECT_TRUE(Shares(CGSocialManager::GetInstance()->m_weibo).empty());
  // The error box must be gone before the next try, or the wait for the input box could be met by
  // the old one.
  tapNode(shownBox());
  waitForBoxesClosed();

  TypeWeiboText("my fine words");
  const auto& shares = Shares(CGSocialManager::GetInstance()->m_weibo);
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].at(CGShareLayer::kTextKey), "my fine words") << "shared as typed";
  EXPECT_EQ(shares[0].at(CGShareLayer::kImageKey),
            zivo::FileUtils::getInstance()->getWritablePath() + LevelLayer::kScreenshot);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(CGShareLayerTest, WeixinSharesThePictureAlone) {
  ShareFromLevelList();
  tapNamed("shareWeixin");
  const auto& shares = Shares(CGSocialManager::GetInstance()->m_weixin);
  ASSERT_EQ(shares.size(), 1u);
  // at() requires the key, so the text is passed along as empty and not left out.
  EXPECT_EQ(shares[0].at(CGShareLayer::kTextKey), "");
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(CGShareLayerTest, WithoutAShareRuleThereIsNoRewardLine) {
  CGRewardManager* rewards = CGRewardManager::GetInstance();
  ASSERT_NE(rewards, nullptr);
  std::string path = writablePath() + "NoShare.xml";
  std::ofstream(path) << "<Rewards/>";
  // Loads an empty table over the usual one, before the pop-up is opened. The check that follows
  // makes sure the share rule is really gone.
  rewards->Load(path);
  ASSERT_EQ(rewards->GetRewardByType(CGReward::E_SHARE), nullptr);
  ShareFromLevelList();
  EXPECT_EQ(Shown()->GetPanel()->getChildByName("shareRewardText"), nullptr);
  EXPECT_NE(Shown()->GetPanel()->getChildByName("shareWeibo"), nullptr);
}

TEST_F(CGShareLayerTest, OtherEditionsHaveNoShareButton) {
  // Set before Enter(), because the level list decides on its button while it is being built.
  AccessPlatForm::loginType = 14;
  Model()->m_currentBattleFieldId = 1;
  Enter(LevelLayer::kScreenId);
  EXPECT_EQ(named("shareButton"), nullptr);
  // The value is static, so it is put back for tests that don't set it themselves.
  AccessPlatForm::loginType = 0;
}

}  // namespace
