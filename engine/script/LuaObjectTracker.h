#pragma once

#include <unordered_map>
#include <unordered_set>

struct lua_State;

namespace zivo {

class Ref;

// Remembers which engine objects were pushed into which script state, and clears a script handle when its
// object is destroyed: the handle then holds a null pointer (the bindings refuse it) and the next push of an
// object at the same address makes a fresh handle. Main thread only.
class LuaObjectTracker {
 public:
  static void push(lua_State* L, Ref* object, const char* type);
  // Called before a state is closed.
  static void forgetState(lua_State* L);

 private:
  static void onDestroyed(Ref* object);
  static void invalidate(lua_State* L, Ref* object);
  static std::unordered_map<lua_State*, std::unordered_set<Ref*>>& pushed();
};

}  // namespace zivo
