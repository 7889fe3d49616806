#pragma once

#include <cstddef>

struct lua_State;

namespace zivo {

// The powers a downloaded script gets: the base, table, string, math and coroutine libraries, the time and
// clock of the os library, `debug.traceback`, tolua++'s `tolua` table but for `takeownership` and
// `releaseownership`, and modules through `require`. Nothing reaches files, processes, the environment,
// native code, the debug interface, other functions' environments, the host's ownership of its objects or
// precompiled chunks:
// - `dofile`, `loadfile` and `require` find scripts only through the file utilities' lookup in the resource
//   roots; an absolute name or one with a ".." part is refused;
// - every load (theirs, `loadstring`, `load` and the engine's own) takes text chunks only.
class LuaSandbox {
 public:
  // Opens the allowed libraries into a fresh state.
  static void openLibraries(lua_State* L);

  // luaL_loadbuffer for text: a chunk that starts with the bytecode signature is refused with an error
  // message on the stack (LUA_ERRSYNTAX).
  static int loadText(lua_State* L, const char* code, size_t size, const char* chunkName);
  // Loads a script by resource name; 0 with the function on the stack, else non-zero with the error message.
  static int loadScript(lua_State* L, const char* name);

 private:
  static int loadScriptChunk(lua_State* L, const char* name, char* message, size_t messageSize);
  static void keepOnly(lua_State* L, const char* library, const char* const* kept);
  static void installLoaders(lua_State* L);
  static int loadString(lua_State* L);
  static int load(lua_State* L);
  static int loadFile(lua_State* L);
  static int doFile(lua_State* L);
  static int getEnvironment(lua_State* L);
  static int loadModule(lua_State* L);
};

}  // namespace zivo
