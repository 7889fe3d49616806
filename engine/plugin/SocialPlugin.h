#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/plugin/ShareResultListener.h"

namespace zivo {

// A social share plugin of the platform. On the desktop it is a stand-in that keeps what it was given and
// answers a share only when told to (answerShare), as the real network would later. Main thread only.
class SocialPlugin {
 public:
  using Info = std::map<std::string, std::string>;

  explicit SocialPlugin(std::string name) : m_name(std::move(name)) {}
  virtual ~SocialPlugin() = default;

  const std::string& getName() const { return m_name; }
  virtual void configDeveloperInfo(const Info& info) { m_developerInfo = info; }
  virtual void setDebugMode(bool debug) { m_debug = debug; }
  // Not owned.
  void setResultListener(ShareResultListener* listener) { m_listener = listener; }
  ShareResultListener* getResultListener() const { return m_listener; }
  virtual void share(const Info& info) { m_shares.push_back(info); }

  // The stand-in's records, and the answer of the last share.
  const Info& getDeveloperInfo() const { return m_developerInfo; }
  bool isDebugMode() const { return m_debug; }
  const std::vector<Info>& getShares() const { return m_shares; }
  void answerShare(ShareResultCode code, const char* message) {
    if (m_listener) m_listener->onShareResult(code, message);
  }

 private:
  std::string m_name;
  Info m_developerInfo;
  bool m_debug = false;
  ShareResultListener* m_listener = nullptr;
  std::vector<Info> m_shares;
};

}  // namespace zivo
