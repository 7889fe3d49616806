#pragma once

#include "tolua++.h"

namespace zivo {
class Ref;
}

// What generated bindings use beside tolua++ itself: handler references to script functions, and engine
// objects pushed so that a destroyed object leaves a dead handle in the script instead of a dangling one.
// Main thread only.

// Keeps the function at `lo` in the state's handler registry and answers its handler reference (a positive
// integer, never reused during the process); 0 when the value is not a function.
int toluafix_ref_function(lua_State* L, int lo, int def);
// Pushes the function of a handler reference, or nil when the state has none under it.
void toluafix_get_function_by_refid(lua_State* L, int refid);
// Drops a handler reference; unknown references are ignored.
void toluafix_remove_function_by_refid(lua_State* L, int refid);
// The tolua++ test of a handler parameter: a Lua function (nil is refused).
int toluafix_isfunction(lua_State* L, int lo, const char* type, int def, tolua_Error* err);
// Pushes an engine object under a registered tolua++ type name (nil for null). The script keeps one
// handle per object; when the object is destroyed the handle turns into a null pointer.
void toluafix_pushusertype_ccobject(lua_State* L, zivo::Ref* object, const char* type);
