#pragma once

#include <cstddef>

#include "engine/script/LuaLimits.h"

struct lua_Debug;
struct lua_State;

namespace zivo {

// Makes a script state whose allocator refuses memory past the cap (the script sees "not enough memory")
// and whose instruction-count hook stops a host call that runs past its budget (as a refused allocation, so
// no script error handler runs). Host code
// that works on the stack between calls has a small reserve above the cap, so it never meets the refusal
// outside a protected call.
class LuaStateLimiter {
 public:
  explicit LuaStateLimiter(const LuaLimits& limits) : m_limits(limits) {}
  LuaStateLimiter(const LuaStateLimiter&) = delete;
  LuaStateLimiter& operator=(const LuaStateLimiter&) = delete;

  // A new state bound to this limiter, which must outlive it; null when not even the state fits.
  lua_State* newState();

  // Around every call from the host: the outermost one starts a fresh instruction budget. Leaving the
  // outermost call after a refused allocation collects the garbage at once, since Lua 5.1 does not retry
  // after a failed allocation and the next call would meet a full state.
  void enterCall(lua_State* L);
  void leaveCall(lua_State* L);

  size_t bytesInUse() const { return m_bytes; }
  const LuaLimits& limits() const { return m_limits; }

 private:
  static constexpr size_t kHostReserve = 256u << 10;
  static constexpr int kHookInterval = 10000;

  static void* allocate(void* self, void* block, size_t oldSize, size_t newSize);
  static void countHook(lua_State* L, lua_Debug* debug);
  void setHook(lua_State* L, int interval);
  int hookInterval() const;
  void* resize(void* block, size_t oldSize, size_t newSize);
  // The call ran past its budget: logged once, and every allocation refused until the outermost call ends.
  void stop();

  LuaLimits m_limits;
  size_t m_bytes = 0;
  int m_depth = 0;
  long long m_instructions = 0;
  bool m_memoryLogged = false;
  bool m_instructionsLogged = false;
  bool m_stopped = false;
};

}  // namespace zivo
