#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/plugin/SocialPlugin.h"

namespace zivo {

// Loads the platform's plugins by name. The desktop offers the two social plugins "SocialWeibo" and
// "SocialWeixin" as stand-ins; tests can make one unavailable. Main thread only.
class PluginManager {
 public:
  static PluginManager* getInstance();
  // Unloads everything; the next getInstance starts afresh.
  static void end();

  // The plugin, loaded on the first request; null when there is no such plugin.
  SocialPlugin* loadPlugin(const std::string& name);
  void unloadPlugin(const std::string& name);
  bool isLoaded(const std::string& name) const { return m_loaded.count(name) != 0; }

  // Whether a plugin of that name can load (the two stand-ins can by default).
  void setAvailable(const std::string& name, bool available);

 private:
  PluginManager();
  std::set<std::string> m_available;
  std::map<std::string, std::unique_ptr<SocialPlugin>> m_loaded;
};

}  // namespace zivo
