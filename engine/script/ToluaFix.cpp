#include "engine/script/ToluaFix.h"

#include "engine/script/LuaObjectTracker.h"

namespace {
// Registry table: handler reference -> function.
constexpr const char* kHandlersKey = "zivo.handlers";
// Counted for the whole process, so that a reference kept from a closed state never names a function of
// the state that replaced it.
int s_lastHandler = 0;

void pushHandlerTable(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kHandlersKey);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, kHandlersKey);
}
}  // namespace

int toluafix_ref_function(lua_State* L, int lo, int) {
  if (lo < 0 && lo > LUA_REGISTRYINDEX) lo = lua_gettop(L) + lo + 1;
  if (!lua_isfunction(L, lo)) return 0;
  int handler = ++s_lastHandler;
  pushHandlerTable(L);
  lua_pushinteger(L, handler);
  lua_pushvalue(L, lo);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  return handler;
}

void toluafix_get_function_by_refid(lua_State* L, int refid) {
  pushHandlerTable(L);
  lua_pushinteger(L, refid);
  lua_rawget(L, -2);
  lua_remove(L, -2);
}

void toluafix_remove_function_by_refid(lua_State* L, int refid) {
  pushHandlerTable(L);
  lua_pushinteger(L, refid);
  lua_pushnil(L);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

int toluafix_isfunction(lua_State* L, int lo, const char* type, int, tolua_Error* err) {
  if (lua_isfunction(L, lo)) return 1;
  err->index = lo;
  err->array = 0;
  err->type = type;
  return 0;
}

void toluafix_pushusertype_ccobject(lua_State* L, zivo::Ref* object, const char* type) {
  zivo::LuaObjectTracker::push(L, object, type);
}
