#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/CGSingleton.h"
#include "core/social/CGShareResult.h"

namespace zivo {
class SocialPlugin;
}

// The two social share plugins of the platform and sharing through them. A plugin that does not load stays
// null and sharing through it does nothing. Main thread only.
class CGSocialManager : public CGSingleton<CGSocialManager> {
 public:
  enum ShareMode { E_SHARE_WEIBO = 1, E_SHARE_WEIXIN = 2 };
  static constexpr const char* kWeibo = "SocialWeibo";
  static constexpr const char* kWeixin = "SocialWeixin";

  ~CGSocialManager() override;

  // Runs once: nothing when the listener exists already.
  void loadSocialPlugin();
  void unloadSocialPlugin();
  // Mode 1 shares through Weibo, 2 through WeChat; any other mode does nothing.
  void shareByMode(std::map<std::string, std::string> info, ShareMode mode);

  zivo::SocialPlugin* m_weixin = nullptr;
  zivo::SocialPlugin* m_weibo = nullptr;
  std::unique_ptr<CGShareResult> m_listener;
};
