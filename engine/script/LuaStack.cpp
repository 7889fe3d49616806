/*
 * Runs script code and calls script functions on one Lua state, keeping the stack level while host
 * and script calls nest. Every run passes through protectedCall, which brackets lua_pcall with the
 * limiter's enterCall and leaveCall and logs the error. The calls by global or handler first work
 * out the level under their arguments, then fetch the function, move it below them, and cut back
 * to that level on each way out.
 */
#include "engine/script/LuaStack.h"

#include <algorithm>
#include <cstdlib>
#include <lua.hpp>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/ValueBox.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/LuaObjectTracker.h"
#include "engine/script/LuaSandbox.h"
#include "engine/script/LuaStateLimiter.h"
#include "engine/script/ToluaFix.h"

// The engine's own tolua++ types, generated from Zivo.pkg.
int tolua_Zivo_open(lua_State* L);

namespace zivo {

namespace {
constexpr const char* kTracebackGlobal = "__G__TRACKBACK__";

// The error value on top of the stack as text.
const char* errorText(lua_State* L) {
  // lua_tostring gives null for a value that is neither string nor number, such as a table passed
  // to error(). The pointer belongs to the Lua value, so callers log it before they pop.
  const char* text = lua_tostring(L, -1);
  return text ? text : "(error object is not a string)";
}
}  // namespace

// The limiter comes first because the state allocates through it. The final settop drops whatever
// the library openers left, so the first caller starts at level 0.
LuaStack::LuaStack(const LuaLimits& limits) : m_limiter(std::make_unique<LuaStateLimiter>(limits)) {
  m_state = m_limiter->newState();
  if (!m_state) {
    log("lua: cannot create a script state");
    std::abort();
  }
  LuaSandbox::openLibraries(m_state);
  tolua_Zivo_open(m_state);
  lua_settop(m_state, 0);
}

LuaStack::~LuaStack() {
  // The tracker forgets the state while its pointer is still valid. lua_close then frees through
  // the limiter, which as a member outlives this destructor body.
  LuaObjectTracker::forgetState(m_state);
  lua_close(m_state);
}

void LuaStack::clean() { lua_settop(m_state, 0); }

void LuaStack::pushInt(int value) { lua_pushnumber(m_state, static_cast<lua_Number>(value)); }

void LuaStack::pushFloat(float value) { lua_pushnumber(m_state, static_cast<lua_Number>(value)); }

void LuaStack::pushBoolean(bool value) { lua_pushboolean(m_state, value ? 1 : 0); }

void LuaStack::pushString(const std::string& value) { lua_pushlstring(m_state, value.data(), value.size()); }

void LuaStack::pushNil() { lua_pushnil(m_state); }

void LuaStack::pushObject(Ref* object, const char* typeName) {
  toluafix_pushusertype_ccobject(m_state, object, typeName);
}

int LuaStack::pushArgs(Array* args) {
  if (!args) return 0;
  // The 8 extra slots leave room for the function, the error handler and temporaries above the
  // arguments. On failure nothing has been pushed, so 0 is the true count.
  if (!lua_checkstack(m_state, static_cast<int>(args->count()) + 8)) {
    log("lua: too many arguments (%zu)", args->count());
    return 0;
  }
  int count = 0;
  for (Ref* element : *args) {
    // A null element takes no slot and later arguments move up: 7, null, "a" pushes two values.
    // Callers therefore need the returned count, not the array's size.
    if (!element) continue;
    if (auto* integer = dynamic_cast<Integer*>(element)) {
      pushInt(integer->getValue());
    } else if (auto* text = dynamic_cast<String*>(element)) {
      pushString(text->getString());
    } else if (auto* real = dynamic_cast<Double*>(element)) {
      pushFloat(static_cast<float>(real->getValue()));
    } else if (auto* single = dynamic_cast<Float*>(element)) {
      pushFloat(single->getValue());
    } else if (auto* flag = dynamic_cast<Bool*>(element)) {
      pushBoolean(flag->getValue());
    } else {
      pushObject(element, kObjectTypeName);
    }
    ++count;
  }
  return count;
}

int LuaStack::executeString(const std::string& code, const std::string& chunkName) {
  const std::string& name = chunkName.empty() ? code : chunkName;
  if (LuaSandbox::loadText(m_state, code.data(), code.size(), name.c_str()) != 0) {
    log("[LUA ERROR] %s", errorText(m_state));
    lua_pop(m_state, 1);
    return 1;
  }
  // The level below the loaded chunk, which is now on top.
  int base = lua_gettop(m_state) - 1;
  bool ran = protectedCall(0, 0);
  lua_settop(m_state, base);
  return ran ? 0 : 1;
}

int LuaStack::executeScriptFile(const std::string& filename) {
  FileUtils* files = FileUtils::getInstance();
  std::string path = files->fullPathForFilename(filename);
  std::vector<char> code;
  if (path.empty() || !files->isFileExist(path) || !files->readFile(path, code)) {
    log("[LUA ERROR] cannot read the script %s", filename.c_str());
    return 1;
  }
  // The "@" tells Lua that the chunk name is a file name, so messages show it as such instead of
  // quoting it as source text.
  return executeString(std::string(code.begin(), code.end()), "@" + filename);
}

bool LuaStack::protectedCall(int argCount, int resultCount) {
  lua_State* L = m_state;
  // With the function at 4 and two arguments at 5 and 6, the top is 6 and this gives 4. The
  // handler is inserted there and the function moves to 5, so the handler stays below everything
  // lua_pcall consumes and is removed by index afterwards.
  int functionIndex = lua_gettop(L) - argCount;
  int handlerIndex = 0;
  lua_getglobal(L, kTracebackGlobal);
  if (lua_isfunction(L, -1)) {
    lua_insert(L, functionIndex);
    handlerIndex = functionIndex;
  } else {
    lua_pop(L, 1);
  }
  ++m_callDepth;
  m_limiter->enterCall(L);
  int status = lua_pcall(L, argCount, resultCount, handlerIndex);
  // Leaving may collect garbage, but the error value is still on the stack and so survives for the
  // log below. lua_pcall returns on script errors too, which keeps enter and leave paired.
  m_limiter->leaveCall(L);
  --m_callDepth;
  if (status != 0) {
    log("[LUA ERROR] %s", errorText(L));
    lua_pop(L, 1);
  }
  if (handlerIndex) lua_remove(L, handlerIndex);
  return status == 0;
}

// Expects the arguments above `base` and the fetched value on top of them. Without arguments the
// function is dropped uncalled, yet the answer is 1.
int LuaStack::callWithResults(int base, int argCount, int resultCount, Array* results) {
  lua_State* L = m_state;
  if (!lua_isfunction(L, -1)) {
    lua_settop(L, base);
    return 0;
  }
  if (argCount <= 0) {
    lua_settop(L, base);
    return 1;
  }
  lua_insert(L, base + 1);
  // A negative count is raised to 0, since -1 would mean LUA_MULTRET and leave an unknown number
  // of results. With 0 the function still runs, but the answer is 0.
  if (!protectedCall(argCount, std::max(resultCount, 0)) || resultCount <= 0) {
    lua_settop(L, base);
    return 0;
  }
  collectResults(resultCount, results);
  lua_settop(L, base);
  return 1;
}

// lua_pcall pads or cuts to the requested number, so exactly `resultCount` values are there to
// pop. Results 1, nil, "x" are stored as "x", 1.
void LuaStack::collectResults(int resultCount, Array* results) {
  lua_State* L = m_state;
  for (int i = 0; i < resultCount; ++i) {
    switch (lua_type(L, -1)) {
      case LUA_TBOOLEAN:
        results->addObject(Bool::create(lua_toboolean(L, -1) != 0));
        break;
      case LUA_TNUMBER:
        results->addObject(Double::create(lua_tonumber(L, -1)));
        break;
      case LUA_TSTRING: {
        size_t length = 0;
        // Taking the length keeps zero bytes inside the string.
        const char* text = lua_tolstring(L, -1, &length);
        results->addObject(String::create(std::string(text, length)));
        break;
      }
      case LUA_TUSERDATA: {
        // Only a handle of an engine object is taken for one; other userdata is no engine object.
        // tolua++ wants absolute indexes.
        int index = lua_gettop(L);
        tolua_Error error;
        if (tolua_isusertype(L, index, kObjectTypeName, 0, &error)) {
          results->addObject(static_cast<Ref*>(tolua_tousertype(L, index, nullptr)));
        }
        break;
      }
      default:
        break;
    }
    lua_pop(L, 1);
  }
}

namespace {
// Clamps the count to what the stack holds and answers the level below the arguments: top 5 with 2
// arguments gives 3, while 9 arguments become 5 with base 0.
int argumentBase(lua_State* L, int& argCount) {
  int top = lua_gettop(L);
  argCount = std::min(argCount, top);
  return top - std::max(argCount, 0);
}
}  // namespace

int LuaStack::executeFunctionReturnArray(const std::string& global, int argCount, int resultCount,
                                         Array* results) {
  int base = argumentBase(m_state, argCount);
  if (!results) {
    lua_settop(m_state, base);
    return 0;
  }
  lua_getglobal(m_state, global.c_str());
  return callWithResults(base, argCount, resultCount, results);
}

int LuaStack::executeFunctionReturnArray(int handler, int argCount, int resultCount, Array* results) {
  int base = argumentBase(m_state, argCount);
  if (!results) {
    lua_settop(m_state, base);
    return 0;
  }
  toluafix_get_function_by_refid(m_state, handler);
  return callWithResults(base, argCount, resultCount, results);
}

int LuaStack::executeFunctionByHandler(int handler, int argCount) {
  lua_State* L = m_state;
  int base = argumentBase(L, argCount);
  // An unknown handler pushes nil, so the test below drops the arguments and answers 0. Unlike
  // callWithResults, this makes the call even with no arguments.
  toluafix_get_function_by_refid(L, handler);
  if (!lua_isfunction(L, -1)) {
    lua_settop(L, base);
    return 0;
  }
  lua_insert(L, base + 1);
  bool ran = protectedCall(argCount, 0);
  lua_settop(L, base);
  return ran ? 1 : 0;
}

void LuaStack::removeScriptHandler(int handler) { toluafix_remove_function_by_refid(m_state, handler); }

}  // namespace zivo
