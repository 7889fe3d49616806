#pragma once

#include <map>
#include <string>

#include "common/CGSingleton.h"

// The settings of a share configuration file (root `Shares`): per section name, key to value. The section
// "Sina" holds the present attributes of the `Sina` element among `appkey`, `appsecret` and `redirecturl`.
// Created empty at start-up; the values are settings of the build and are never logged.
class CGShareConfig : public CGSingleton<CGShareConfig> {
 public:
  static constexpr const char* kSinaSection = "Sina";

  // Empties the settings, then reads the file; false after logging when it cannot be read or has no root
  // `Shares`.
  bool LoadXml(const std::string& path);

  std::map<std::string, std::map<std::string, std::string>> m_sections;
};
