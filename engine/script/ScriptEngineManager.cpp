#include "engine/script/ScriptEngineManager.h"

namespace zivo {

ScriptEngineManager& ScriptEngineManager::getInstance() {
  // Never destroyed: a script state closed during static destruction could reach engine objects gone before.
  static ScriptEngineManager* manager = new ScriptEngineManager();
  return *manager;
}

void ScriptEngineManager::setScriptEngine(ScriptEngine* engine) {
  if (engine == m_engine.get()) return;
  std::unique_ptr<ScriptEngine> old = std::move(m_engine);
  m_engine.reset(engine);
}

void ScriptEngineManager::removeScriptEngine() {
  std::unique_ptr<ScriptEngine> old = std::move(m_engine);
}

}  // namespace zivo
