/*
 * Runs short Lua chunks through the script engine and checks what crosses between C++ and Lua:
 * argument and result conversion, answer codes, logged errors, handler references, object handles,
 * the sandbox and the limits. A test usually defines Lua globals with run(), calls them by name or
 * by handler number, then reads the outcome from the results array or from another global. The
 * fixtures build on each other: the base one installs the default engine, the next adds script
 * files on disk, and the last sets tight limits before the engine is installed. The repeated
 * lua_gettop checks hold the engine to leaving the Lua stack as it found it.
 */
#include "engine/script/LuaEngine.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/base/ValueBox.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptEngineManager.h"
#include "engine/script/ToluaFix.h"
#include "support/EngineLogCapture.h"
#include "support/EngineTest.h"

namespace {

using zivo::Array;

class LuaEngineTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zivo::ScriptEngineManager::getInstance().setScriptEngine(zivo::LuaEngine::defaultEngine());
  }
  // Undoes SetUp in reverse, so the script engine is gone before the base fixture takes down the
  // rest.
  void TearDown() override {
    zivo::ScriptEngineManager::getInstance().removeScriptEngine();
    EngineTest::TearDown();
  }

  // Asks the manager on each use instead of keeping a pointer, so the helpers below still work
  // after a test has swapped the engine.
  zivo::LuaEngine* engine() {
    return static_cast<zivo::LuaEngine*>(zivo::ScriptEngineManager::getInstance().getScriptEngine());
  }
  lua_State* L() { return engine()->getLuaState(); }
  // The assertion leaves only this helper, not the calling test, so a chunk that fails is reported
  // and the test then carries on.
  void run(const std::string& code) { ASSERT_EQ(engine()->executeString(code), 0) << code; }
  std::string global(const char* name) {
    lua_getglobal(L(), name);
    // Nil is handled first because luaL_checkstring raises a Lua error on it, and no protected
    // call surrounds this code. Numbers come back as text, 42 as "42"; a boolean or table would
    // raise, so scripts pass those through tostring.
    std::string text = lua_isnil(L(), -1) ? "nil" : luaL_checkstring(L(), -1);
    lua_pop(L(), 1);
    return text;
  }
  // A handler reference to the function held by a global.
  int handlerOf(const char* name) {
    lua_getglobal(L(), name);
    // The reference, not the stack slot, is what later calls use, so the pushed function can be
    // popped straight away.
    int handler = toluafix_ref_function(L(), -1, 0);
    lua_pop(L(), 1);
    return handler;
  }
  static Array* args(std::initializer_list<zivo::Ref*> values) {
    Array* array = Array::create();
    for (zivo::Ref* value : values) array->addObject(value);
    return array;
  }
  // The results as "kind:value" texts in array order.
  static std::string describe(Array* results) {
    std::string text;
    // Tries the boxed types in turn, and whatever is none of the three prints as "object".
    // std::to_string gives six decimals, so 3.5 reads "double:3.500000".
    for (zivo::Ref* value : *results) {
      if (!text.empty()) text += " ";
      if (auto* b = dynamic_cast<zivo::Bool*>(value)) text += b->getValue() ? "bool:true" : "bool:false";
      else if (auto* d = dynamic_cast<zivo::Double*>(value)) text += "double:" + std::to_string(d->getValue());
      else if (auto* s = dynamic_cast<zivo::String*>(value)) text += "string:" + s->getString();
      else text += "object";
    }
    return text;
  }
};

// The script function records the type it sees for each argument, with the value added for plain
// ones. Integer and Float both arrive as Lua numbers, while the Node is seen under the name
// zivo::Ref, not its own class.
TEST_F(LuaEngineTest, ArgumentsArriveByKindAndInOrder) {
  run("function probe(...) "
      "  local parts = {} "
      "  for i = 1, select('#', ...) do "
      "    local v = select(i, ...) "
      "    parts[#parts + 1] = type(v) == 'userdata' and tolua.type(v) or (type(v) .. '=' .. tostring(v)) "
      "  end "
      "  seen = table.concat(parts, ',') "
      "  return true "
      "end");
  zivo::Node* node = zivo::Node::create();
  Array* results = Array::create();
  int answer = engine()->executeGlobalFunctionWithArgs(
      "probe",
      args({zivo::Integer::create(7), zivo::String::create("ab"), zivo::Float::create(2.5f),
            zivo::Bool::create(false), node}),
      1, results);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(global("seen"), "number=7,string=ab,number=2.5,boolean=false,zivo::Ref");
  EXPECT_EQ(describe(results), "bool:true");
  EXPECT_EQ(lua_gettop(L()), 0);
}

// The value goes in as 0.1 and comes back as the float nearest to it, widened again. It has to be
// a number that float cannot hold exactly: 0.5 would survive unchanged and show nothing.
TEST_F(LuaEngineTest, ADoubleArrivesInSinglePrecision) {
  run("function keep(x) kept = x return x end");
  Array* results = Array::create();
  engine()->executeGlobalFunctionWithArgs("keep", args({zivo::Double::create(0.1)}), 1, results);
  // Guards the index below, since a result that could not be converted would leave the array
  // empty.
  ASSERT_EQ(results->count(), 1u);
  double back = static_cast<zivo::Double*>(results->objectAtIndex(0))->getValue();
  EXPECT_EQ(back, static_cast<double>(0.1f));
  EXPECT_NE(back, 0.1);
}

// Five values are returned and five asked for, but four arrive, in reverse: the node, 'txt', 3.5,
// true. The nil leaves no gap, so a position in the array does not tell which return value it was.
TEST_F(LuaEngineTest, ResultsComeLastFirstAndNilIsLeftOut) {
  run("function many() return true, 3.5, 'txt', nil, holder end");
  zivo::Node* node = zivo::Node::create();
  // The push leaves the node on the Lua stack and lua_setglobal takes it off again, binding it to
  // the name the script returns.
  engine()->getLuaStack()->pushObject(node, "zivo::Node");
  lua_setglobal(L(), "holder");
  Array* results = Array::create();
  EXPECT_EQ(engine()->executeGlobalFunctionWithArgs("many", args({zivo::Integer::create(1)}), 5, results), 1);
  EXPECT_EQ(describe(results), "object string:txt double:3.500000 bool:true");
  // The very same object comes back, not a copy or a new wrapper.
  EXPECT_EQ(results->objectAtIndex(0), node);

  run("function two() return 'first', 'second' end");
  Array* pair = Array::create();
  engine()->executeGlobalFunctionWithArgs("two", args({zivo::Integer::create(1)}), 2, pair);
  EXPECT_EQ(describe(pair), "string:second string:first");
}

// One row of the contract: what goes in, then what must be seen. The answer and the call are kept
// apart because they can differ: with no result asked, the function runs and the answer is still
// 0.
struct CallCase {
  const char* name;
  const char* script;  // defines f; f sets `called` when it runs
  // False passes an empty array, not a null one.
  bool withArgs;
  int resultCount;
  // The expected return value. It is 1 when the call succeeded with a result asked for, even if
  // nothing could be converted, as with nil or a table.
  int answer;
  bool called;
  // How many entries the results array must hold afterwards.
  size_t results;
};

TEST_F(LuaEngineTest, CallContractTable) {
  const CallCase cases[] = {
      {"one result", "function f() called = 'yes' return 5 end", true, 1, 1, true, 1},
      {"no arguments: not called", "function f() called = 'yes' return 5 end", false, 1, 1, false, 0},
      {"no result asked: runs, answers 0", "function f() called = 'yes' return 5 end", true, 0, 0, true, 0},
      {"nil only result", "function f() called = 'yes' return nil end", true, 1, 1, true, 0},
      {"no answer at all", "function f() called = 'yes' end", true, 1, 1, true, 0},
      {"missing global", "f = nil", true, 1, 0, false, 0},
      {"not a function", "f = 12", true, 1, 0, false, 0},
      {"error without traceback", "function f() called = 'yes' error('boom') end", true, 1, 0, true, 0},
      {"table result is no object", "function f() called = 'yes' return {} end", true, 1, 1, true, 0},
  };
  for (const CallCase& c : cases) {
    // The rows share one Lua state, so the mark of the previous row has to go. Clearing the
    // traceback global makes the 'boom' row fail without a handler.
    run("called = nil __G__TRACKBACK__ = nil");
    run(c.script);
    Array* results = Array::create();
    Array* arguments = c.withArgs ? args({zivo::Integer::create(1)}) : Array::create();
    EXPECT_EQ(engine()->executeGlobalFunctionWithArgs("f", arguments, c.resultCount, results), c.answer) << c.name;
    EXPECT_EQ(global("called") == "yes", c.called) << c.name;
    EXPECT_EQ(results->count(), c.results) << c.name;
    EXPECT_EQ(lua_gettop(L()), 0) << c.name;
  }
  // Here f is still the function of the last row; with no array to fill, the answer is 0.
  EXPECT_EQ(engine()->executeGlobalFunctionWithArgs("f", args({zivo::Integer::create(1)}), 1, nullptr), 0);
}

// A failing call passes its message to the global __G__TRACKBACK__, and what that function returns
// is what the log shows.
TEST_F(LuaEngineTest, ErrorsGoThroughTheTracebackGlobalAndAreLogged) {
  testsupport::EngineLogCapture log;
  // Level 0 stops Lua from putting the chunk name and line before the message, so the handler
  // receives exactly "boom".
  run("function __G__TRACKBACK__(message) traced = message return 'traced: ' .. message end "
      "function f() error('boom', 0) end");
  Array* results = Array::create();
  EXPECT_EQ(engine()->executeGlobalFunctionWithArgs("f", args({zivo::Integer::create(1)}), 1, results), 0);
  EXPECT_EQ(global("traced"), "boom");
  EXPECT_TRUE(log.contains("traced: boom"));
  EXPECT_EQ(results->count(), 0u);
  EXPECT_EQ(lua_gettop(L()), 0);
}

// Handlers differ from functions called by name: an empty argument array still runs them. Both
// overloads are covered, the one that only reports success and the one that collects results.
TEST_F(LuaEngineTest, HandlersAreCalledWithOrWithoutResultsAndReleased) {
  run("calls = 0 function onEvent(a, b) calls = calls + 1 last = tostring(a) .. '/' .. tostring(b) return a end");
  int handler = handlerOf("onEvent");
  ASSERT_GT(handler, 0);

  EXPECT_EQ(engine()->executeEventWithArgs(handler, Array::create()), 1);  // no arguments still calls
  EXPECT_EQ(global("last"), "nil/nil");
  EXPECT_EQ(engine()->executeEventWithArgs(handler, args({zivo::Integer::create(2), zivo::String::create("x")})), 1);
  EXPECT_EQ(global("last"), "2/x");

  Array* results = Array::create();
  EXPECT_EQ(engine()->executeEventWithArgs(handler, args({zivo::Bool::create(true)}), 1, results), 1);
  EXPECT_EQ(describe(results), "bool:true");
  EXPECT_EQ(engine()->executeEventWithArgs(handler, nullptr, 1, results), 0);  // null arguments: no call
  EXPECT_EQ(engine()->executeEventWithArgs(handler, args({zivo::Integer::create(4)}), 0, results), 0);
  // Four of the five calls ran: the empty one, the one with two arguments, the one with true and
  // the one asking for no result, although that one answered 0. The null one did not.
  EXPECT_EQ(global("calls"), "4");
  EXPECT_EQ(lua_gettop(L()), 0);  // calls without results leave nothing behind

  // From here the number is dead: both overloads answer 0 and the counter stays at 4.
  engine()->removeScriptHandler(handler);
  EXPECT_EQ(engine()->executeEventWithArgs(handler, args({zivo::Integer::create(9)})), 0);
  EXPECT_EQ(engine()->executeEventWithArgs(handler, args({zivo::Integer::create(9)}), 1, results), 0);
  EXPECT_EQ(global("calls"), "4");
}

// Host code may still hold a handler number when the engine is replaced. If numbering began again
// with the new state, the old number would run b and set touched to 'new'; instead it must reach
// nothing.
TEST_F(LuaEngineTest, AHandlerOfAnEarlierStateNamesNothingInTheNextOne) {
  run("function a() touched = 'old' end");
  int old = handlerOf("a");
  zivo::ScriptEngineManager::getInstance().removeScriptEngine();
  zivo::ScriptEngineManager::getInstance().setScriptEngine(zivo::LuaEngine::defaultEngine());
  run("function b() touched = 'new' end");
  int fresh = handlerOf("b");
  EXPECT_NE(fresh, old);
  EXPECT_EQ(engine()->executeEventWithArgs(old, Array::create()), 0);
  EXPECT_EQ(global("touched"), "nil");
  EXPECT_EQ(engine()->executeEventWithArgs(fresh, Array::create()), 1);
  EXPECT_EQ(global("touched"), "new");
}

TEST_F(LuaEngineTest, ADestroyedObjectLeavesADeadHandle) {
  run("function give() return held end");
  zivo::Node* node = zivo::Node::create();
  node->retain();
  // Lets go of the reference the pool holds from create, leaving the retain above as the one that
  // keeps the node alive. Without this the release further down would not destroy it.
  zivo::AutoreleasePool::getInstance().clear();
  engine()->getLuaStack()->pushObject(node, "zivo::Node");
  lua_setglobal(L(), "held");
  Array* results = Array::create();
  engine()->executeGlobalFunctionWithArgs("give", args({zivo::Integer::create(1)}), 1, results);
  ASSERT_EQ(results->count(), 1u);
  // The array must not keep the node alive either, and emptying it makes the count after the next
  // call start from zero.
  results->removeAllObjects();
  node->release();  // destroyed while the script still holds its handle

  engine()->executeGlobalFunctionWithArgs("give", args({zivo::Integer::create(1)}), 1, results);
  // The handle in the global is still there, but it no longer leads to an object, so nothing is
  // added.
  EXPECT_EQ(results->count(), 0u);

  // A new node may be given the address just freed. Pushing it must yield a handle that leads to
  // the new object, not the dead one stored for that address.
  zivo::Node* other = zivo::Node::create();
  engine()->getLuaStack()->pushObject(other, "zivo::Node");
  EXPECT_EQ(tolua_tousertype(L(), -1, nullptr), other);
  lua_pop(L(), 1);
}

// The value has a registered tolua type but is no engine object. The call itself succeeds and
// answers 1, yet the pointer must not be handed out as a Ref.
TEST_F(LuaEngineTest, UserdataThatIsNoEngineObjectIsNotAnswered) {
  // Static, because the Lua state keeps this address until TearDown, after the test body has
  // returned.
  static int notAnObject = 0;
  tolua_usertype(L(), "Plain");
  tolua_pushusertype(L(), &notAnObject, "Plain");
  lua_setglobal(L(), "plain");
  run("function give() return plain end");
  Array* results = Array::create();
  EXPECT_EQ(engine()->executeGlobalFunctionWithArgs("give", args({zivo::Integer::create(1)}), 1, results), 1);
  EXPECT_EQ(results->count(), 0u);
}

// A binding that asks the host, which calls back into the script: the binding's own stack must survive.
int askHost(lua_State* L) {
  auto* engine = static_cast<zivo::LuaEngine*>(zivo::ScriptEngineManager::getInstance().getScriptEngine());
  Array* results = Array::create();
  engine->executeGlobalFunctionWithArgs("inner", Array::create(), 1, results);  // no arguments: no call
  Array* arguments = Array::create();
  arguments->addObject(zivo::Integer::create(static_cast<int>(lua_tonumber(L, 1))));
  engine->executeGlobalFunctionWithArgs("inner", arguments, 1, results);
  // Reads the arguments again after the nested calls. Had those cleared or shifted the stack,
  // slots 1 and 2 would no longer hold the numbers passed in.
  lua_pushnumber(L, lua_tonumber(L, 1) + lua_tonumber(L, 2));
  lua_pushnumber(L, static_cast<zivo::Double*>(results->objectAtIndex(0))->getValue());
  // Tells Lua that the two topmost values are the results, the sum first.
  return 2;
}

TEST_F(LuaEngineTest, CallsNestInsideBindings) {
  lua_register(L(), "askHost", &askHost);
  // With 3 and 4, inner gets 3 and gives 30, while the binding adds its own arguments to 7.
  run("function inner(x) return x * 10 end "
      "local sum, inner = askHost(3, 4) answer = sum .. ',' .. inner");
  EXPECT_EQ(global("answer"), "7,30");
}

// Adds script files to the fixture: they are written below the writable path, and that folder
// becomes the search root, so a test names them as the engine would, such as script/main.lua.
class LuaScriptFileTest : public LuaEngineTest {
 protected:
  void write(const std::string& name, const std::string& text) {
    std::string path = writablePath() + "scripts/" + name;
    // An ofstream does not create folders, and the names used here contain one.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // engine reads it.
    std::ofstream(path) << text;
  }
  void SetUp() override {
    LuaEngineTest::SetUp();
    zivo::FileUtils::getInstance()->setSearchRoots({writablePath() + "scripts/"});
  }
};

// The dot in the module name becomes a slash, so script.helper is found as script/helper.lua under
// the search root; twice(21) then gives 42.
TEST_F(LuaScriptFileTest, RunsFilesAndModulesFoundThroughTheFileLookup) {
  write("script/main.lua", "local helper = require('script.helper') result = helper.twice(21)");
  write("script/helper.lua", "return { twice = function(x) return x * 2 end }");
  EXPECT_EQ(engine()->executeScriptFile("script/main.lua"), 0);
  EXPECT_EQ(global("result"), "42");
}

// Covers a file that is not found, one that does not parse, one that raises while running, and a
// module that require cannot find.
TEST_F(LuaScriptFileTest, MissingOrBrokenFilesFail) {
  testsupport::EngineLogCapture log;
  write("script/broken.lua", "this is not lua");
  write("script/raises.lua", "error('at run time')");
  EXPECT_NE(engine()->executeScriptFile("script/missing.lua"), 0);
  EXPECT_NE(engine()->executeScriptFile("script/broken.lua"), 0);
  EXPECT_NE(engine()->executeScriptFile("script/raises.lua"), 0);
  EXPECT_TRUE(log.contains("at run time"));
  EXPECT_NE(engine()->executeString("require('script.nowhere')"), 0);
  EXPECT_TRUE(log.contains("no script 'script/nowhere.lua'"));
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(LuaScriptFileTest, ScriptsCannotStartProgramsOrLoadNativeCode) {
  // Stock Lua 5.1 has four package loaders, two of them for C libraries; the count of 2 shows a
  // shorter list.
  run("reach = tostring(os.execute) .. ',' .. tostring(io) .. ',' .. tostring(package.loadlib) .. ',' "
      "  .. #package.loaders");
  EXPECT_EQ(global("reach"), "nil,nil,nil,2");
  EXPECT_NE(engine()->executeString("require('socket.core')"), 0);
}

// A real precompiled chunk, made by a plain state outside the sandbox.
std::string bytecodeOf(const char* code) {
  lua_State* plain = luaL_newstate();
  std::string bytes;
  luaL_loadstring(plain, code);
  // lua_dump delivers the chunk in pieces, which the writer appends; returning 0 asks for the
  // next. The lambda captures nothing so that it can serve as a C function pointer, and the string
  // travels through the void pointer.
  lua_dump(
      plain,
      [](lua_State*, const void* data, size_t size, void* out) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
        return 0;
      },
      &bytes);
  lua_close(plain);
  return bytes;
}

TEST_F(LuaScriptFileTest, PrecompiledChunksAreRefusedEverywhere) {
  testsupport::EngineLogCapture log;
  const std::string bytecode = bytecodeOf("ran = true");
  // Compiled Lua begins with the escape byte. Without this check the refusals below might be
  // nothing but syntax errors.
  ASSERT_EQ(bytecode[0], '\x1b');
  EXPECT_NE(engine()->getLuaStack()->executeString(bytecode, "=chunk"), 0);
  EXPECT_TRUE(log.contains("precompiled chunks are refused"));
  write("script/compiled.lua", bytecode);
  EXPECT_NE(engine()->executeScriptFile("script/compiled.lua"), 0);
  // Pushed with its length, because compiled code can contain zero bytes that would end a C string
  // early.
  lua_pushlstring(L(), bytecode.data(), bytecode.size());
  lua_setglobal(L(), "bytecode");
  // Tries loadstring, load with a reader that delivers the chunk once and then nil, loadfile, and
  // require. The answer joins three facts: none of them gave a function, the chunk did not run,
  // and all four messages speak of a refusal.
  run("local f1, e1 = loadstring(bytecode) "
      "local sent = false "
      "local f2, e2 = load(function() if sent then return nil end sent = true return bytecode end) "
      "local f3, e3 = loadfile('script/compiled.lua') "
      "local ok4, e4 = pcall(require, 'script.compiled') "
      "answer = tostring(f1 or f2 or f3 or ok4) .. ',' .. tostring(ran) .. ',' .. "
      "  tostring(e1:find('refused') ~= nil and e2:find('refused') ~= nil and e3:find('refused') ~= nil "
      "           and e4:find('refused') ~= nil)");
  EXPECT_EQ(global("answer"), "false,nil,true");
}

class LuaLimitsTest : public LuaScriptFileTest {
 protected:
  void SetUp() override {
    // The limits belong to the class and not to one engine, so they are saved here and put back
    // for the tests that follow.
    m_saved = zivo::LuaEngine::limits();
    zivo::LuaLimits limits;
    // 4 shifted by 20 bits is 4194304 bytes, the number the log line must show.
    limits.memoryBytes = 4u << 20;
    limits.instructionsPerCall = 2000000;
    zivo::LuaEngine::setLimits(limits);
    // Comes last because the base SetUp installs the engine, which should start under these
    // limits.
    LuaScriptFileTest::SetUp();
  }
  void TearDown() override {
    LuaScriptFileTest::TearDown();
    zivo::LuaEngine::setLimits(m_saved);
  }
  zivo::LuaLimits m_saved;
};

TEST_F(LuaLimitsTest, AnAllocationPastTheCapFailsCleanlyAndTheStateGoesOn) {
  testsupport::EngineLogCapture log;
  // The string would take 8 MiB, twice the cap. The failure reaches pcall as Lua's ordinary memory
  // error, so a script can catch it.
  run("local ok, message = pcall(string.rep, 'x', 8 * 1024 * 1024) "
      "grown = tostring(ok) .. ',' .. tostring(message)");
  EXPECT_EQ(global("grown"), "false,not enough memory");
  EXPECT_TRUE(log.contains("script memory limit of 4194304 bytes reached"));
  // Many small pieces meet the same cap.
  EXPECT_NE(engine()->executeString("local t = {} for i = 1, 1e7 do t[i] = tostring(i) .. 'padding' end"), 0);
  // The table of the failed chunk is unreachable by now, so a collection frees room and the same
  // state can go on.
  run("collectgarbage() after = 1 + 1");
  EXPECT_EQ(global("after"), "2");
}

TEST_F(LuaLimitsTest, ARunawayCallIsStoppedWithALogLineAndTheNextCallRuns) {
  testsupport::EngineLogCapture log;
  EXPECT_NE(engine()->executeString("while true do end"), 0);
  EXPECT_TRUE(log.contains("script stopped after 2000000 instructions in one call"));
  // Catching the stop does not buy more time, nor does an error handler that loops (the stop runs none).
  EXPECT_NE(engine()->executeString("while true do pcall(function() while true do end end) end"), 0);
  EXPECT_NE(
      engine()->executeString("xpcall(function() while true do end end, function() while true do end end)"),
      0);
  // If the stop called this handler, the next line would not return.
  run("function __G__TRACKBACK__() while true do end end");
  EXPECT_NE(engine()->executeString("while true do end"), 0);
  // Removed again so that later errors in this test do not enter the loop.
  run("__G__TRACKBACK__ = nil");
  // Few steps, much work in the library: what the calls allocate counts too.
  EXPECT_NE(engine()->executeString("while true do local s = string.rep('x', 1000000) end"), 0);
  EXPECT_NE(engine()->executeString("local t = {} while true do t = {} for i = 1, 1000 do t[i] = i end "
                                    "local s = table.concat(t, ',', 1, 1000) .. table.concat(t) end"),
            0);
  run("function loop() local n = 0 while true do n = n + 1 end end");
  Array* results = Array::create();
  // The budget also covers functions called by name, where a stop shows as answer 0.
  EXPECT_EQ(engine()->executeGlobalFunctionWithArgs("loop", args({zivo::Integer::create(1)}), 1, results), 0);
  // A fresh call gets a fresh budget.
  run("local n = 0 for i = 1, 100000 do n = n + i end total = n");
  // The sum is 100000 * 100001 / 2. The loop stays well below two million instructions, so it
  // would fail only if earlier calls had used up its budget.
  EXPECT_EQ(global("total"), "5000050000");
}

}  // namespace
