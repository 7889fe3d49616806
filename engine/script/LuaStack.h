#pragma once

#include <memory>
#include <string>

#include "engine/script/LuaLimits.h"

struct lua_State;

namespace zivo {

class Array;
class LuaStateLimiter;
class Ref;

// One Lua 5.1 state with the sandboxed libraries (LuaSandbox) under the limits of LuaStateLimiter, the
// engine's tolua++ types, and the handler registry. Main thread only.
//
// Calls: push the arguments, then one of the execute operations. Each leaves the stack as it was before
// the arguments were pushed, so calls may nest inside bindings. The error handler of every protected call
// is the global "__G__TRACKBACK__" when it is a function.
class LuaStack {
 public:
  // The tolua++ type name of the engine's base object.
  static constexpr const char* kObjectTypeName = "zivo::Ref";

  explicit LuaStack(const LuaLimits& limits = LuaLimits());
  ~LuaStack();
  LuaStack(const LuaStack&) = delete;
  LuaStack& operator=(const LuaStack&) = delete;

  lua_State* getLuaState() const { return m_state; }
  // Empties the stack.
  void clean();

  void pushInt(int value);
  void pushFloat(float value);
  void pushBoolean(bool value);
  void pushString(const std::string& value);
  void pushNil();
  // An engine object under a registered tolua++ type name; nil for null or an unknown type.
  void pushObject(Ref* object, const char* typeName);
  // Pushes the elements of the array in order: an integer box as a number, a string box as a string, a
  // double box narrowed to single precision, a float box, a boolean box as a boolean, any other object as
  // an engine object. Answers the number pushed (0 for a null array).
  int pushArgs(Array* args);

  // 0 when the code or file ran, else non-zero (the error is logged). Errors name the chunk (the code
  // itself when no name is given). Text chunks only: precompiled code is refused.
  int executeString(const std::string& code, const std::string& chunkName = "");
  int executeScriptFile(const std::string& filename);

  // Calls a global, or the function behind a handler reference, with the `argCount` values on top of the
  // stack and collects `resultCount` results into `results`: each taken from the top (so the last result
  // comes first), a boolean as a boolean box, a number as a double box, a string as a string box, an
  // engine object as itself; nil and anything else is left out. Answers 1 when results were collected or
  // when no call was made because there were no arguments, 0 when there is no results array, the value is
  // not a function, the call failed or no result was asked for.
  int executeFunctionReturnArray(const std::string& global, int argCount, int resultCount, Array* results);
  int executeFunctionReturnArray(int handler, int argCount, int resultCount, Array* results);
  // Calls the function behind a handler with the `argCount` values on top of the stack, results dropped;
  // 1 when it ran.
  int executeFunctionByHandler(int handler, int argCount);
  void removeScriptHandler(int handler);

  // Protected calls now running on this state.
  int getCallDepth() const { return m_callDepth; }

 private:
  // The function is on top of its arguments; answers true when the call succeeded (its results on top).
  bool protectedCall(int argCount, int resultCount);
  int callWithResults(int base, int argCount, int resultCount, Array* results);
  void collectResults(int resultCount, Array* results);
  std::unique_ptr<LuaStateLimiter> m_limiter;
  lua_State* m_state = nullptr;
  int m_callDepth = 0;
};

}  // namespace zivo
