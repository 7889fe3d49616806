/*
 * Sets up the Lua libraries for a script state and replaces the standard loaders with ones that
 * take source text only. openLibraries runs once per state: it opens the libraries, trims their
 * tables and ends with installLoaders. Code given as a string or by a reader function goes through
 * loadText, while loadfile, dofile and require go through loadScript, which reads from the
 * resources. Both leave one value on the stack, the compiled function or an error message, and
 * loadResult, doFile and loadModule build on that.
 */
#include "engine/script/LuaSandbox.h"

#include <tolua++.h>

#include <cstdio>
#include <lua.hpp>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace zivo {

namespace {

constexpr const char* kRefusedBinary = "precompiled chunks are refused";

// Lua's loader recognises a precompiled chunk by its first byte, so that byte decides here too.
// Empty code counts as text.
bool isBinary(const char* code, size_t size) { return size > 0 && code[0] == LUA_SIGNATURE[0]; }

// The functions a library keeps; the rest of its table is cleared.
const char* const kOsKept[] = {"time", "clock", nullptr};
// For the error handler scripts install ("__G__TRACKBACK__"); it only reads.
const char* const kDebugKept[] = {"traceback", nullptr};
const char* const kBaseRemoved[] = {"newproxy", "setfenv", nullptr};
const char* const kStringRemoved[] = {"dump", nullptr};
// Taking ownership attaches tolua++'s default collector, which frees a host object (made with new, held by
// the host) when the script drops it.
const char* const kToluaRemoved[] = {"takeownership", "releaseownership", nullptr};

void removeFields(lua_State* L, const char* table, const char* const* fields) {
  lua_getglobal(L, table);
  // If the global is no table the loop does not run, and the pop below removes whatever was
  // pushed.
  for (const char* const* field = fields; lua_istable(L, -1) && *field; ++field) {
    lua_pushnil(L);
    lua_setfield(L, -2, *field);
  }
  lua_pop(L, 1);
}

// Passes the library name as the opener's argument, as luaL_openlibs does. The call is
// unprotected, so an error in the opener goes to the caller's protected call, if there is one.
void openLibrary(lua_State* L, const char* name, lua_CFunction open) {
  lua_pushcfunction(L, open);
  lua_pushstring(L, name);
  lua_call(L, 1, 0);
}

// The results of a load as the standard functions give them: the function, or nil and the message.
int loadResult(lua_State* L, int status) {
  if (status == 0) return 1;
  lua_pushnil(L);
  // Moves nil below the message, which gives scripts the order nil, message.
  lua_insert(L, -2);
  return 2;
}

}  // namespace

void LuaSandbox::openLibraries(lua_State* L) {
  openLibrary(L, "", luaopen_base);
  openLibrary(L, LUA_LOADLIBNAME, luaopen_package);
  openLibrary(L, LUA_TABLIBNAME, luaopen_table);
  openLibrary(L, LUA_STRLIBNAME, luaopen_string);
  openLibrary(L, LUA_MATHLIBNAME, luaopen_math);
  openLibrary(L, LUA_OSLIBNAME, luaopen_os);
  openLibrary(L, LUA_DBLIBNAME, luaopen_debug);
  // Trimming comes after opening, since a library opened later would bring its full table back.
  // For the same reason the tolua table is trimmed after tolua_open, and installLoaders comes last
  // to replace the base functions.
  keepOnly(L, LUA_OSLIBNAME, kOsKept);
  keepOnly(L, LUA_DBLIBNAME, kDebugKept);
  removeFields(L, "_G", kBaseRemoved);
  removeFields(L, LUA_STRLIBNAME, kStringRemoved);
  // Opened once per state: the bindings opened later keep this table.
  tolua_open(L);
  removeFields(L, "tolua", kToluaRemoved);
  installLoaders(L);
}

void LuaSandbox::keepOnly(lua_State* L, const char* library, const char* const* kept) {
  lua_getglobal(L, library);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return;
  }
  // The names are gathered first and cleared after the walk, so the table does not change under
  // lua_next.
  std::vector<std::string> removed;
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    lua_pop(L, 1);
    // lua_tostring would turn a number key into a string in place, which confuses the next
    // lua_next. Entries with other key types are left as they are.
    if (lua_type(L, -1) != LUA_TSTRING) continue;
    std::string key = lua_tostring(L, -1);
    bool keep = false;
    for (const char* const* name = kept; *name; ++name) keep = keep || key == *name;
    if (!keep) removed.push_back(key);
  }
  for (const std::string& key : removed) {
    lua_pushnil(L);
    lua_setfield(L, -2, key.c_str());
  }
  lua_pop(L, 1);
}

void LuaSandbox::installLoaders(lua_State* L) {
  lua_register(L, "loadstring", &LuaSandbox::loadString);
  lua_register(L, "load", &LuaSandbox::load);
  lua_register(L, "loadfile", &LuaSandbox::loadFile);
  lua_register(L, "dofile", &LuaSandbox::doFile);
  lua_register(L, "getfenv", &LuaSandbox::getEnvironment);

  lua_getglobal(L, LUA_LOADLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, -2, "loadlib");
  // Only the preloaded modules and the resources: no search of the file system, no native modules.
  lua_newtable(L);
  lua_getfield(L, -2, "loaders");
  // The first standard loader looks in package.preload; it is carried over, and loadModule becomes
  // the second and last entry.
  lua_rawgeti(L, -1, 1);
  lua_rawseti(L, -3, 1);
  lua_pop(L, 1);
  lua_pushcfunction(L, &LuaSandbox::loadModule);
  lua_rawseti(L, -2, 2);
  lua_setfield(L, -2, "loaders");
  lua_pushstring(L, "");
  lua_setfield(L, -2, "path");
  lua_pushstring(L, "");
  lua_setfield(L, -2, "cpath");
  lua_pop(L, 1);
}

int LuaSandbox::loadText(lua_State* L, const char* code, size_t size, const char* chunkName) {
  if (isBinary(code, size)) {
    lua_pushfstring(L, "%s: %s", chunkName, kRefusedBinary);
    return LUA_ERRSYNTAX;
  }
  return luaL_loadbuffer(L, code, size, chunkName);
}

int LuaSandbox::loadScript(lua_State* L, const char* name) {
  // Lua errors jump over C++ destructors: the C++ part ends before anything is pushed that could raise.
  char message[512];
  int status = loadScriptChunk(L, name, message, sizeof message);
  // For syntax and memory errors luaL_loadbuffer has already left its own message on the stack.
  // The other failures only filled the buffer, so their text is pushed here.
  if (status != 0 && status != LUA_ERRSYNTAX && status != LUA_ERRMEM) lua_pushstring(L, message);
  return status;
}

// Leaves a value on the stack only when it gets as far as luaL_loadbuffer; earlier failures write
// to message, cut to its size. The status matters to loadModule: LUA_ERRFILE lets require go on,
// anything else stops it.
int LuaSandbox::loadScriptChunk(lua_State* L, const char* name, char* message, size_t messageSize) {
  FileUtils* files = FileUtils::getInstance();
  std::string text(name);
  if (text.empty() || FileUtils::isAbsolutePath(text) || FileUtils::hasParentComponent(text)) {
    std::snprintf(message, messageSize, "the script name '%s' is refused", name);
    return LUA_ERRFILE;
  }
  std::string path = files->resourcePathOf(text);
  std::vector<char> code;
  if (path.empty() || !files->readFile(path, code)) {
    std::snprintf(message, messageSize, "no script '%s' in the resources", name);
    return LUA_ERRFILE;
  }
  if (isBinary(code.data(), code.size())) {
    std::snprintf(message, messageSize, "%s: %s", name, kRefusedBinary);
    // Not LUA_ERRFILE, because the script was found: require then raises the error instead of
    // reporting a missing module.
    return LUA_ERRRUN;
  }
  // The leading @ tells Lua that the chunk name is a file name, so messages show it as the
  // script's path.
  std::string chunk = "@" + text;
  // A protected load: it does not raise.
  return luaL_loadbuffer(L, code.data(), code.size(), chunk.c_str());
}

int LuaSandbox::loadString(lua_State* L) {
  size_t size = 0;
  const char* code = luaL_checklstring(L, 1, &size);
  // Without a name the code itself names the chunk, as in the standard loadstring.
  const char* chunkName = luaL_optstring(L, 2, code);
  return loadResult(L, loadText(L, code, size, chunkName));
}

int LuaSandbox::load(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  const char* chunkName = luaL_optstring(L, 2, "=(load)");
  luaL_Buffer buffer;
  // Fixes the reader at slot 1 and the name at slot 2. The buffer may keep pieces on the stack
  // above them, so each round must leave the stack balanced.
  lua_settop(L, 2);
  luaL_buffinit(L, &buffer);
  for (;;) {
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      break;
    }
    if (!lua_isstring(L, -1)) return luaL_error(L, "reader function must return a string");
    // Measured before luaL_addvalue pops the piece. An empty string ends the input just as nil
    // does: pieces "return ", "1" and nil compile as "return 1".
    bool empty = lua_objlen(L, -1) == 0;
    luaL_addvalue(&buffer);
    if (empty) break;
  }
  luaL_pushresult(&buffer);
  size_t size = 0;
  const char* code = lua_tolstring(L, -1, &size);
  return loadResult(L, loadText(L, code, size, chunkName));
}

int LuaSandbox::loadFile(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  return loadResult(L, loadScript(L, name));
}

int LuaSandbox::doFile(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  // The name stays at slot 1, which keeps its pointer valid during the load.
  lua_settop(L, 1);
  if (loadScript(L, name) != 0) return lua_error(L);
  lua_call(L, 0, LUA_MULTRET);
  // Everything above the name is a result: a script that returns two values leaves the top at 3,
  // so 2 is returned.
  return lua_gettop(L) - 1;
}

// getfenv for script functions only: a host function's environment is the host's.
int LuaSandbox::getEnvironment(lua_State* L) {
  if (lua_isnumber(L, 1)) {
    int level = static_cast<int>(lua_tointeger(L, 1));
    luaL_argcheck(L, level >= 0, 1, "level must be non-negative");
    // Level 0 stands for the global table; level 1 is the function that called getfenv, also the
    // default without an argument.
    if (level == 0) {
      lua_pushvalue(L, LUA_GLOBALSINDEX);
      return 1;
    }
    lua_Debug frame;
    if (lua_getstack(L, level, &frame) == 0) luaL_argerror(L, 1, "invalid level");
    lua_getinfo(L, "f", &frame);
  } else if (lua_isnoneornil(L, 1)) {
    lua_Debug frame;
    if (lua_getstack(L, 1, &frame) == 0) luaL_argerror(L, 1, "invalid level");
    lua_getinfo(L, "f", &frame);
  } else {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_pushvalue(L, 1);
  }
  // Each branch that gets here has put the function on top, so this one test covers levels and
  // direct arguments alike.
  if (lua_iscfunction(L, -1)) return luaL_error(L, "getfenv: the environment of a host function is not open");
  lua_getfenv(L, -1);
  return 1;
}

int LuaSandbox::loadModule(lua_State* L) {
  const char* module = luaL_checkstring(L, 1);
  // Dots become directories: "ui.menu" turns into "ui/menu.lua", a path within the resources.
  luaL_gsub(L, module, ".", "/");
  lua_pushliteral(L, ".lua");
  lua_concat(L, 2);
  int status = loadScript(L, lua_tostring(L, -1));
  if (status == LUA_ERRFILE) {
    // Not found: the next loader may know it; the message joins require's list.
    const char* message = lua_tostring(L, -1);
    lua_pushfstring(L, "\n\t%s", message ? message : "");
    return 1;
  }
  // A script that exists but does not compile stops require with its own message.
  if (status != 0) return lua_error(L);
  return 1;
}

}  // namespace zivo
