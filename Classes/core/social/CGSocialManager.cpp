/*
 * Loads the two share plugins, gives each its developer settings and the same result listener, and
 * passes a share on to the plugin of the chosen mode. The plugin pointers double as state: null
 * means that nothing can be shared or unloaded there.
 */
#include "core/social/CGSocialManager.h"

#include "engine/plugin/PluginManager.h"

// Developer information of the plugins: settings of the build.
#if !defined(GAME_WEIBO_APP_KEY) || !defined(GAME_WEIBO_REDIRECT_URL) || !defined(GAME_WEIXIN_APP_ID)
#error "the build sets GAME_WEIBO_APP_KEY, GAME_WEIBO_REDIRECT_URL and GAME_WEIXIN_APP_ID"
#endif

// The plugins go first because they were handed a raw pointer to the listener, which must outlive
// their use of it.
CGSocialManager::~CGSocialManager() {
  unloadSocialPlugin();
  m_listener.reset();
}

void CGSocialManager::loadSocialPlugin() {
  if (m_listener) return;
  m_listener = std::make_unique<CGShareResult>();
  zivo::PluginManager* plugins = zivo::PluginManager::getInstance();
  m_weibo = plugins->loadPlugin(kWeibo);
  // Each plugin is set up on its own, so one that fails to load does not hold back the other.
  if (m_weibo) {
    m_weibo->configDeveloperInfo({{"WeiboAppKey", GAME_WEIBO_APP_KEY}, {"WeiboRedirectUrl", GAME_WEIBO_REDIRECT_URL}});
    m_weibo->setDebugMode(false);
    m_weibo->setResultListener(m_listener.get());
  }
  m_weixin = plugins->loadPlugin(kWeixin);
  if (m_weixin) {
    m_weixin->configDeveloperInfo({{"WeixinAppID", GAME_WEIXIN_APP_ID}});
    m_weixin->setDebugMode(true);
    m_weixin->setResultListener(m_listener.get());
  }
}

void CGSocialManager::unloadSocialPlugin() {
  zivo::PluginManager* plugins = zivo::PluginManager::getInstance();
  if (m_weibo) plugins->unloadPlugin(kWeibo);
  if (m_weixin) plugins->unloadPlugin(kWeixin);
  // Clearing the pointers makes a second unload, such as the one in the destructor, skip both
  // plugins.
  m_weibo = nullptr;
  m_weixin = nullptr;
}

void CGSocialManager::shareByMode(std::map<std::string, std::string> info, ShareMode mode) {
  zivo::SocialPlugin* plugin = mode == E_SHARE_WEIBO ? m_weibo : mode == E_SHARE_WEIXIN ? m_weixin : nullptr;
  if (plugin) plugin->share(info);
}
