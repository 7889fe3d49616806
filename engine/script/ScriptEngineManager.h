#pragma once

#include <memory>

#include "engine/script/ScriptEngine.h"

namespace zivo {

// Holds the installed script engine, if any. Main thread only.
class ScriptEngineManager {
 public:
  static ScriptEngineManager& getInstance();

  // The installed engine, or null.
  ScriptEngine* getScriptEngine() const { return m_engine.get(); }
  // Installs an engine and takes ownership; the engine installed before is destroyed.
  void setScriptEngine(ScriptEngine* engine);
  // Destroys the installed engine (its script state with it).
  void removeScriptEngine();

 private:
  ScriptEngineManager() = default;
  std::unique_ptr<ScriptEngine> m_engine;
};

}  // namespace zivo
