#pragma once

#include <string>

#include "common/CGSingleton.h"

// The packaged build configuration "ClientConfig.xml": update and game-open addresses and the build's version
// (main × 1000000 + minor × 10000 + resource).
class CGClientConfig : public CGSingleton<CGClientConfig> {
 public:
  // True when the file holds `Configs` with `UpdateUrl` and `Version`; start-up ends on false.
  bool Load(const std::string& path);

  int GetMainVersion() const { return m_clientVersion / 1000000; }
  std::string GetMainVersionString() const { return std::to_string(GetMainVersion()); }
  // Main and minor version of the build with the resource version now on the device: the request header's
  // version.
  int GetLocalVersion() const;

  int m_clientVersion = 0;
  std::string m_gameOpenUrl;
  std::string m_updateUrl;
};
