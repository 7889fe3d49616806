/*
 * Passes calls from the game to the scripts and turns their results back into C++ values. Calls of
 * globals run through FirstResult and handler calls with one argument through CallHandlerWith,
 * both of which box the argument in an engine array; CallHandlerWithArgs instead pushes its
 * arguments on the Lua stack itself. The engine is looked up anew for each call, so replacing it
 * needs no change here.
 */
#include "script/CGLuaScriptBridge.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/base/ValueBox.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/ScriptEngineManager.h"

namespace {
zivo::ScriptEngine* InstalledEngine() { return zivo::ScriptEngineManager::getInstance().getScriptEngine(); }

// Tells plain values from engine objects by their type. A further kind of box has to be added
// here, or CallGlobalForObject would hand it out as an object.
bool IsValueBox(zivo::Ref* value) {
  return dynamic_cast<zivo::Bool*>(value) || dynamic_cast<zivo::Double*>(value) ||
         dynamic_cast<zivo::String*>(value) || dynamic_cast<zivo::Integer*>(value) ||
         dynamic_cast<zivo::Float*>(value);
}
}  // namespace

CGLuaScriptBridge& CGLuaScriptBridge::Shared() {
  static CGLuaScriptBridge bridge;
  return bridge;
}

zivo::Ref* CGLuaScriptBridge::FirstResult(const std::string& global, int argument) {
  zivo::ScriptEngine* engine = InstalledEngine();
  if (!engine) return nullptr;
  zivo::Array* args = zivo::Array::create();
  args->addObject(zivo::Integer::create(argument));
  zivo::Array* results = zivo::Array::create();
  engine->executeGlobalFunctionWithArgs(global, args, 1, results);
  // The caller does not own this object: it comes out of an autoreleased array and must not simply
  // be stored for later.
  return results->count() > 0 ? results->objectAtIndex(0) : nullptr;
}

zivo::Ref* CGLuaScriptBridge::CallGlobalForObject(const std::string& global, int argument) {
  zivo::Ref* answer = FirstResult(global, argument);
  return answer && !IsValueBox(answer) ? answer : nullptr;
}

std::optional<bool> CGLuaScriptBridge::CallGlobalForBool(const std::string& global, int argument) {
  // dynamic_cast passes null through, so no engine, no result and a result of another type all end
  // in nullopt, which callers can tell from a real false.
  if (auto* answer = dynamic_cast<zivo::Bool*>(FirstResult(global, argument))) return answer->getValue();
  return std::nullopt;
}

void CGLuaScriptBridge::CallGlobal(const std::string& global, int argument) { FirstResult(global, argument); }

void CGLuaScriptBridge::CallHandlerWith(int handler, zivo::Array* args) {
  if (zivo::ScriptEngine* engine = InstalledEngine()) engine->executeEventWithArgs(handler, args);
}

void CGLuaScriptBridge::CallHandler(int handler, int argument) {
  zivo::Array* args = zivo::Array::create();
  args->addObject(zivo::Integer::create(argument));
  CallHandlerWith(handler, args);
}

void CGLuaScriptBridge::CallHandler(int handler, const std::string& argument) {
  zivo::Array* args = zivo::Array::create();
  args->addObject(zivo::String::create(argument));
  CallHandlerWith(handler, args);
}

void CGLuaScriptBridge::ReleaseHandler(int handler) {
  if (zivo::ScriptEngine* engine = InstalledEngine()) engine->removeScriptHandler(handler);
}

std::optional<bool> CGLuaScriptBridge::CallHandlerWithArgs(int handler, const std::vector<CGScriptArg>& args) {
  // getLuaStack belongs to the Lua engine, so an engine of another type gives no answer, just as
  // none does.
  auto* engine = dynamic_cast<zivo::LuaEngine*>(InstalledEngine());
  if (!engine) return std::nullopt;
  zivo::LuaStack* stack = engine->getLuaStack();
  for (const CGScriptArg& arg : args) {
    // The object wins: m_int is read only when m_object is null.
    if (arg.m_object) {
      stack->pushObject(arg.m_object, arg.m_typeName ? arg.m_typeName : zivo::LuaStack::kObjectTypeName);
    } else {
      stack->pushInt(arg.m_int);
    }
  }
  zivo::Array* results = zivo::Array::create();
  // The count must match the number of values pushed above, since that is how the call finds its
  // arguments on the stack.
  stack->executeFunctionReturnArray(handler, static_cast<int>(args.size()), 1, results);
  if (auto* answer = dynamic_cast<zivo::Bool*>(results->objectAtIndex(0))) return answer->getValue();
  return std::nullopt;
}
