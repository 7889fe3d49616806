/*
 * Drives the social manager against the plugin manager and checks loading, routing of shares and
 * handling of the answer. loadSocialPlugin fetches the two plugins, configures them and registers
 * the shared listener. shareByMode then passes the text to one of them, and the plugin's answer
 * comes back through the listener. The plugin manager is a process-wide singleton, so the fixture
 * ends it around every test.
 */
#include "core/social/CGSocialManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/plugin/PluginManager.h"
#include "support/FakePlatformScreens.h"
#include "support/FixedGameClock.h"

namespace {

using testing::ElementsAre;

class CGSocialManagerTest : public testing::Test {
 protected:
  void SetUp() override { zivo::PluginManager::end(); }
  void TearDown() override {
    // Destroying the manager unloads its plugins through the PluginManager, so it has to go before
    // the singleton is ended.
    m_social.reset();
    zivo::PluginManager::end();
  }
  std::unique_ptr<CGSocialManager> m_social = std::make_unique<CGSocialManager>();
};

TEST_F(CGSocialManagerTest, BothPluginsLoadOnceWithTheirSettings) {
  m_social->loadSocialPlugin();
  ASSERT_NE(m_social->m_weibo, nullptr);
  ASSERT_NE(m_social->m_weixin, nullptr);
  EXPECT_EQ(m_social->m_weibo->getName(), "SocialWeibo");
  EXPECT_EQ(m_social->m_weixin->getName(), "SocialWeixin");
  EXPECT_EQ(m_social->m_weibo->getDeveloperInfo().count("WeiboAppKey"), 1u);
  EXPECT_EQ(m_social->m_weibo->getDeveloperInfo().count("WeiboRedirectUrl"), 1u);
  EXPECT_EQ(m_social->m_weixin->getDeveloperInfo().count("WeixinAppID"), 1u);
  EXPECT_FALSE(m_social->m_weibo->isDebugMode());
  EXPECT_TRUE(m_social->m_weixin->isDebugMode());
  EXPECT_EQ(m_social->m_weibo->getResultListener(), m_social->m_listener.get());

  CGShareResult* listener = m_social->m_listener.get();
  m_social->loadSocialPlugin();
  // A second load must keep the same listener object, because the plugins hold a plain pointer to
  // it.
  EXPECT_EQ(m_social->m_listener.get(), listener);

  m_social.reset();
  EXPECT_FALSE(zivo::PluginManager::getInstance()->isLoaded("SocialWeibo"));
  EXPECT_FALSE(zivo::PluginManager::getInstance()->isLoaded("SocialWeixin"));
}

TEST_F(CGSocialManagerTest, SharesGoByMode) {
  // With Weibo unavailable its pointer stays null, and a share in that mode must be ignored.
  zivo::PluginManager::getInstance()->setAvailable("SocialWeibo", false);
  m_social->loadSocialPlugin();
  EXPECT_EQ(m_social->m_weibo, nullptr);
  const std::map<std::string, std::string> info = {{"text", "hello"}};
  for (int mode : {1, 2, 3, 0}) m_social->shareByMode(info, static_cast<CGSocialManager::ShareMode>(mode));
  // Of the four modes tried, exactly one reaches Weixin.
  EXPECT_EQ(m_social->m_weixin->getShares(), (std::vector<std::map<std::string, std::string>>{info}));

  // A new singleton forgets that Weibo was made unavailable, so both plugins load again below.
  zivo::PluginManager::end();
  zivo::PluginManager::getInstance();
  // The assignment destroys the old manager before the new one loads, so the old one's unloading
  // cannot touch the plugins loaded next.
  m_social = std::make_unique<CGSocialManager>();
  m_social->loadSocialPlugin();
  m_social->shareByMode(info, CGSocialManager::E_SHARE_WEIBO);
  EXPECT_EQ(m_social->m_weibo->getShares().size(), 1u);
  EXPECT_TRUE(m_social->m_weixin->getShares().empty());
}

TEST_F(CGSocialManagerTest, TheShareResultShowsABoxAndStampsASuccess) {
  testsupport::FixedGameClock clock("2014-3-7-12-0-0");
  CGDateTime::SetServerTimeOffset(3600);
  CGPlayerClientInfoManager::s_instance = new CGPlayerClientInfoManager();
  testsupport::FakePlatformScreens screens;
  m_social->loadSocialPlugin();

  m_social->m_weixin->answerShare(zivo::E_SHARE_FAIL, "no network");
  // A failed share shows its box but leaves the share time unset, with year 0.
  EXPECT_EQ(CGPlayerClientInfoManager::s_instance->m_ShareTime.m_year, 0);
  m_social->m_weibo->answerShare(zivo::E_SHARE_SUCCESS, "");
  EXPECT_THAT(screens.m_calls, ElementsAre("box SHARE_FAILED", "box SHARE_SUCCESS"));
  const CGDateTime& stamped = CGPlayerClientInfoManager::s_instance->m_ShareTime;
  EXPECT_EQ(stamped.m_year, 2014);
  // The stamp is server time: 12:00 on the fixed clock plus the offset of 3600 seconds gives hour
  // 13.
  EXPECT_EQ(stamped.m_hour, 13);

  delete CGPlayerClientInfoManager::s_instance;
  CGPlayerClientInfoManager::s_instance = nullptr;
}

}  // namespace
