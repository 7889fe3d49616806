/*
 * Forwards script calls to the engine's own LuaStack and keeps one shared default engine.
 * defaultEngine makes it on demand from s_limits, so setLimits must come before that to affect it.
 * The calls with arguments push them first, then pass their count on with the function's name or
 * handler.
 */
#include "engine/script/LuaEngine.h"

#include "tolua++.h"

namespace zivo {

namespace {
LuaEngine* s_defaultEngine = nullptr;
LuaLimits s_limits;
}  // namespace

LuaEngine* LuaEngine::defaultEngine() {
  if (!s_defaultEngine) s_defaultEngine = new LuaEngine(s_limits);
  return s_defaultEngine;
}

void LuaEngine::setLimits(const LuaLimits& limits) { s_limits = limits; }

LuaLimits LuaEngine::limits() { return s_limits; }

LuaEngine::LuaEngine(const LuaLimits& limits) : m_stack(std::make_unique<LuaStack>(limits)) {}

LuaEngine::~LuaEngine() {
  // Cleared only by the default engine itself, so that defaultEngine does not return a destroyed
  // one.
  if (s_defaultEngine == this) s_defaultEngine = nullptr;
}

int LuaEngine::executeScriptFile(const std::string& filename) { return m_stack->executeScriptFile(filename); }

int LuaEngine::executeString(const std::string& code) { return m_stack->executeString(code); }

int LuaEngine::executeGlobalFunctionWithArgs(const std::string& name, Array* args, int resultCount,
                                             Array* results) {
  // Taken before the arguments are pushed, so that the settop below also drops what the call
  // leaves behind.
  int top = lua_gettop(getLuaState());
  int count = m_stack->pushArgs(args);
  int answer = m_stack->executeFunctionReturnArray(name, count, resultCount, results);
  lua_settop(getLuaState(), top);
  return answer;
}

int LuaEngine::executeEventWithArgs(int handler, Array* args) {
  int count = m_stack->pushArgs(args);
  return m_stack->executeFunctionByHandler(handler, count);
}

int LuaEngine::executeEventWithArgs(int handler, Array* args, int resultCount, Array* results) {
  // Without an argument array the handler is not called and results stays untouched.
  if (!args) return 0;
  int count = m_stack->pushArgs(args);
  return m_stack->executeFunctionReturnArray(handler, count, resultCount, results);
}

void LuaEngine::removeScriptHandler(int handler) { m_stack->removeScriptHandler(handler); }

}  // namespace zivo
