#include "engine/script/LuaStateLimiter.h"

#include <algorithm>
#include <cstdlib>
#include <lua.hpp>

#include "engine/base/Log.h"

namespace zivo {

lua_State* LuaStateLimiter::newState() {
  lua_State* L = lua_newstate(&LuaStateLimiter::allocate, this);
  if (!L) return nullptr;
  setHook(L, hookInterval());
  return L;
}

int LuaStateLimiter::hookInterval() const {
  return static_cast<int>(std::min<long long>(kHookInterval, std::max(m_limits.instructionsPerCall, 1LL)));
}

void LuaStateLimiter::setHook(lua_State* L, int interval) {
  lua_sethook(L, &LuaStateLimiter::countHook, LUA_MASKCOUNT, interval);
}

void LuaStateLimiter::enterCall(lua_State* L) {
  if (m_depth++ == 0) {
    if (m_instructionsLogged) setHook(L, hookInterval());
    m_instructions = 0;
    m_memoryLogged = false;
    m_instructionsLogged = false;
    m_stopped = false;
  }
}

void LuaStateLimiter::leaveCall(lua_State* L) {
  if (m_depth > 0) --m_depth;
  if (m_depth > 0) return;
  m_stopped = false;
  if (m_memoryLogged) lua_gc(L, LUA_GCCOLLECT, 0);
}

void* LuaStateLimiter::allocate(void* self, void* block, size_t oldSize, size_t newSize) {
  return static_cast<LuaStateLimiter*>(self)->resize(block, oldSize, newSize);
}

void* LuaStateLimiter::resize(void* block, size_t oldSize, size_t newSize) {
  if (!block) oldSize = 0;
  if (newSize == 0) {
    std::free(block);
    m_bytes -= std::min(m_bytes, oldSize);
    return nullptr;
  }
  if (newSize > oldSize) {
    if (m_stopped) return nullptr;
    size_t cap = m_limits.memoryBytes + (m_depth == 0 ? kHostReserve : 0);
    size_t growth = newSize - oldSize;
    if (growth > cap || m_bytes > cap - growth) {
      if (!m_memoryLogged) {
        log("[LUA ERROR] script memory limit of %zu bytes reached", m_limits.memoryBytes);
        m_memoryLogged = true;
      }
      return nullptr;
    }
    if (m_depth > 0) {
      m_instructions += static_cast<long long>(growth / LuaLimits::kBytesPerInstruction);
      if (m_instructions > m_limits.instructionsPerCall) {
        stop();
        return nullptr;
      }
    }
  }
  void* moved = std::realloc(block, newSize);
  // Lua may not see a failed shrink; the old block then stays as it was.
  if (!moved) return newSize <= oldSize ? block : nullptr;
  m_bytes = m_bytes - std::min(m_bytes, oldSize) + newSize;
  return moved;
}

void LuaStateLimiter::countHook(lua_State* L, lua_Debug*) {
  void* self = nullptr;
  lua_getallocf(L, &self);
  auto* limiter = static_cast<LuaStateLimiter*>(self);
  limiter->m_instructions += lua_gethookcount(L);
  if (limiter->m_depth == 0 || limiter->m_instructions <= limiter->m_limits.instructionsPerCall) return;
  limiter->stop();
  // From now on every instruction fails, so a script that catches the error stops at its next step.
  if (lua_gethookcount(L) != 1) limiter->setHook(L, 1);
  // An error raised in a hook runs the script's error handler (xpcall's, "__G__TRACKBACK__") with hooks off,
  // where a handler that loops would never be stopped. A refused allocation unwinds to the protected call
  // without running any handler.
  lua_newtable(L);
}

void LuaStateLimiter::stop() {
  if (!m_instructionsLogged) {
    log("[LUA ERROR] script stopped after %lld instructions in one call", m_limits.instructionsPerCall);
    m_instructionsLogged = true;
  }
  // Until the outermost call ends, every allocation is refused.
  m_stopped = true;
}

}  // namespace zivo
