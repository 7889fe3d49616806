#pragma once

#include <memory>

#include "engine/script/LuaStack.h"
#include "engine/script/ScriptEngine.h"

namespace zivo {

// The engine's Lua script engine: one LuaStack. Main thread only.
class LuaEngine : public ScriptEngine {
 public:
  // The default engine, made with a fresh script state when there is none. It lives until it is destroyed,
  // normally by ScriptEngineManager::removeScriptEngine once installed; the next call then makes a new one.
  static LuaEngine* defaultEngine();
  // The memory cap and per-call instruction budget of the engines made from now on.
  static void setLimits(const LuaLimits& limits);
  static LuaLimits limits();
  ~LuaEngine() override;

  LuaStack* getLuaStack() const { return m_stack.get(); }
  lua_State* getLuaState() const { return m_stack->getLuaState(); }

  int executeScriptFile(const std::string& filename) override;
  int executeString(const std::string& code) override;
  // Pushes the arguments, calls the global and empties the stack.
  int executeGlobalFunctionWithArgs(const std::string& name, Array* args, int resultCount,
                                    Array* results) override;
  int executeEventWithArgs(int handler, Array* args) override;
  int executeEventWithArgs(int handler, Array* args, int resultCount, Array* results) override;
  void removeScriptHandler(int handler) override;

 private:
  explicit LuaEngine(const LuaLimits& limits);
  std::unique_ptr<LuaStack> m_stack;
};

}  // namespace zivo
