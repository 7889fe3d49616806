/*
 * Keeps one lazily created manager that owns the plugins it has loaded; a name has to be available
 * only for its first load, after which the same object is returned until it is unloaded.
 */
#include "engine/plugin/PluginManager.h"

namespace zivo {

namespace {
std::unique_ptr<PluginManager>& instance() {
  static std::unique_ptr<PluginManager> manager;
  return manager;
}
}  // namespace

PluginManager::PluginManager() : m_available{"SocialWeibo", "SocialWeixin"} {}

PluginManager* PluginManager::getInstance() {
  if (!instance()) instance().reset(new PluginManager());
  return instance().get();
}

void PluginManager::end() { instance().reset(); }

SocialPlugin* PluginManager::loadPlugin(const std::string& name) {
  auto loaded = m_loaded.find(name);
  if (loaded != m_loaded.end()) return loaded->second.get();
  if (!m_available.count(name)) return nullptr;
  return (m_loaded[name] = std::make_unique<SocialPlugin>(name)).get();
}

// Destroys the plugin, so pointers that loadPlugin returned for it dangle afterwards.
void PluginManager::unloadPlugin(const std::string& name) { m_loaded.erase(name); }

void PluginManager::setAvailable(const std::string& name, bool available) {
  if (available) {
    m_available.insert(name);
  } else {
    // A plugin already loaded stays loaded, since loadPlugin looks there first.
    m_available.erase(name);
  }
}

}  // namespace zivo
