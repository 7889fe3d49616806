/*
 * Ties the life of script handles to the engine objects behind them. push makes the userdata
 * through tolua++, files it by address in a weak registry table and notes the object under its
 * state. When an object dies, onDestroyed goes through the states that received it, and invalidate
 * uses the registry table to find and clear the handle. forgetState must run before a state
 * closes, or a later destruction would reach into it.
 */
#include "engine/script/LuaObjectTracker.h"

#include "engine/base/Ref.h"
#include "tolua++.h"

namespace zivo {

namespace {
// Registry table (weak values): object address -> the userdata pushed for it.
constexpr const char* kHandlesKey = "zivo.objectHandles";
constexpr const char* kToluaBoxKey = "tolua_ubox";

// Leaves the table on the stack, creating it on first use. Its weak values let Lua collect a
// handle that scripts have dropped.
void pushHandleTable(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kHandlesKey);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_newtable(L);
  lua_pushstring(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, kHandlesKey);
}

// Removes the address from tolua++'s box of the userdata's class (or its global box), so that a later push
// of the same address makes a new userdata.
void removeFromToluaBox(lua_State* L, int userdata, Ref* object) {
  // The userdata index must be absolute: the pushes from here on would shift a relative one.
  if (!lua_getmetatable(L, userdata)) return;
  lua_pushstring(L, kToluaBoxKey);
  lua_rawget(L, -2);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_pushstring(L, kToluaBoxKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
  }
  if (lua_istable(L, -1)) {
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    // Only an entry that is this very userdata is removed; another handle boxed under the address
    // stays.
    bool same = lua_rawequal(L, -1, userdata) != 0;
    lua_pop(L, 1);
    if (same) {
      lua_pushlightuserdata(L, object);
      lua_pushnil(L);
      lua_rawset(L, -3);
    }
  }
  lua_pop(L, 2);
}
}  // namespace

std::unordered_map<lua_State*, std::unordered_set<Ref*>>& LuaObjectTracker::pushed() {
  // Never freed, so objects destroyed during static destruction can still be looked up.
  static auto* states = new std::unordered_map<lua_State*, std::unordered_set<Ref*>>();
  return *states;
}

void LuaObjectTracker::push(lua_State* L, Ref* object, const char* type) {
  if (!object) {
    lua_pushnil(L);
    return;
  }
  int top = lua_gettop(L);
  tolua_pushusertype(L, object, type);
  if (lua_gettop(L) != top + 1 || !lua_isuserdata(L, -1)) {
    // An unregistered type name: tolua++ pushes nothing.
    lua_settop(L, top);
    lua_pushnil(L);
    return;
  }
  lua_checkstack(L, 4);
  pushHandleTable(L);
  lua_pushlightuserdata(L, object);
  lua_pushvalue(L, -3);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  Ref::setDestroyObserver(&LuaObjectTracker::onDestroyed);
  pushed()[L].insert(object);
}

void LuaObjectTracker::forgetState(lua_State* L) { pushed().erase(L); }

void LuaObjectTracker::onDestroyed(Ref* object) {
  for (auto& [state, objects] : pushed()) {
    if (objects.erase(object)) invalidate(state, object);
  }
}

void LuaObjectTracker::invalidate(lua_State* L, Ref* object) {
  // Six slots cover the deepest use: handle table, userdata, metatable, box, key and nil.
  if (!lua_checkstack(L, 6)) return;
  int top = lua_gettop(L);
  pushHandleTable(L);
  int handles = lua_gettop(L);
  lua_pushlightuserdata(L, object);
  lua_rawget(L, handles);
  // The entry is nil once the handle was collected. A full userdata holds the object pointer in
  // its block, which is what gets cleared.
  if (lua_isuserdata(L, -1) && !lua_islightuserdata(L, -1)) {
    *static_cast<void**>(lua_touserdata(L, -1)) = nullptr;
    removeFromToluaBox(L, lua_gettop(L), object);
  }
  lua_pushlightuserdata(L, object);
  lua_pushnil(L);
  lua_rawset(L, handles);
  lua_settop(L, top);
}

}  // namespace zivo
