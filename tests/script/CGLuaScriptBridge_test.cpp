/*
 * Runs real Lua scripts through the script start and the bridge and checks what C++ gets back. The
 * fixture puts a pack directory under the writable path on the search roots, writes the main
 * script into it and starts it. Results mostly travel through Lua globals: a script stores what it
 * was given, and the test reads it after the call. The bridge and the engine manager are shared by
 * the whole process, so the engine is removed after each test.
 */
#include "script/CGLuaScriptBridge.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/app/Zivo2dPtr.h"
#include "core/net/CGSocketPackageInObject.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/ScriptEngineManager.h"
#include "engine/script/ToluaFix.h"
#include "script/CGScriptStart.h"
#include "support/LogCapture.h"
#include "support/ScreenTest.h"
#include "ui/FakeScreens.h"
#include "ui/scene/LoginScene.h"

namespace {

class CGLuaScriptBridgeTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fakes::resetAll();
    // The trailing slash matters, as file names are appended to this by plain concatenation.
    m_scripts = writablePath() + "pack/";
    zivo::FileUtils::getInstance()->addSearchRoot(m_scripts, true);
  }
  void TearDown() override {
    zivo::ScriptEngineManager::getInstance().removeScriptEngine();
    ScreenTest::TearDown();
  }
  void writeMain(const std::string& code) {
    // An output stream does not create directories, so without this the script would silently not
    // be written.
    std::filesystem::create_directories(m_scripts + "script");
    std::ofstream(m_scripts + CGScriptStart::kMainScript) << code;
    // One test starts twice with a different script at the same path; dropping the cached lookups
    // keeps answers from before the write from being used.
    zivo::FileUtils::getInstance()->purgeCachedEntries();
  }
  // Starts the scripts with a main script of `code`.
  bool start(const std::string& code) {
    writeMain(code);
    return CGScriptStart::Run();
  }
  lua_State* L() {
    // Usable only after a start has put an engine in place. The cast is unchecked and relies on
    // that engine being the Lua one.
    return static_cast<zivo::LuaEngine*>(zivo::ScriptEngineManager::getInstance().getScriptEngine())
        ->getLuaState();
  }
  std::string global(const char* name) {
    lua_getglobal(L(), name);
    // Fits globals that are nil, strings or numbers; for a boolean or a table lua_tostring returns
    // null. The text is copied before the pop, after which Lua may free it.
    std::string text = lua_isnil(L(), -1) ? "nil" : lua_tostring(L(), -1);
    lua_pop(L(), 1);
    return text;
  }
  CGLuaScriptBridge& bridge() { return CGLuaScriptBridge::Shared(); }
  std::string m_scripts;
};

TEST_F(CGLuaScriptBridgeTest, WithoutAnEngineNothingIsAskedAndNothingAnswers) {
  // No script was started, so there is no engine. Questions come back empty, and the calls without
  // a result simply have to return.
  EXPECT_EQ(bridge().CallGlobalForObject("GetLayer", 4), nullptr);
  EXPECT_EQ(bridge().CallGlobalForBool("IsMainBGLayer", 4), std::nullopt);
  bridge().CallGlobal("ShowBG", 1);
  bridge().CallHandler(3, 1);
  bridge().ReleaseHandler(3);
}

TEST_F(CGLuaScriptBridgeTest, TheMainScriptRunsAndLoadConfigIsAskedWithOne) {
  struct Case {
    const char* main;
    bool success;
    int failedLines;
  };
  // Only a real true from LoadConfig counts as success. Text that does not compile gives two
  // failure lines, one for the script and one for the missing answer. With error('late') the
  // function is already defined when the script fails, so one line is logged and the start still
  // succeeds.
  const Case cases[] = {
      {"function LoadConfig(x) got = x return true end", true, 0},
      {"function LoadConfig(x) got = x return false end", false, 1},
      {"function LoadConfig(x) got = x return 1 end", false, 1},   // no boolean: no answer
      {"function LoadConfig(x) got = x end", false, 1},
      {"got = 'none'", false, 1},                                   // no LoadConfig
      {"function LoadConfig(x) got = x return true end error('late')", true, 1},  // the script failed after
      {"this is no lua", false, 2},
  };
  for (const Case& c : cases) {
    testsupport::LogCapture log;
    EXPECT_EQ(start(c.main), c.success) << c.main;
    int failed = 0;
    // The comparison is with the whole line and adds 1 for each match, so a longer message that
    // contains the words is not counted.
    for (const std::string& line : log.lines()) failed += line == "lua failed";
    EXPECT_EQ(failed, c.failedLines) << c.main;
    EXPECT_EQ(log.contains("lua success"), c.success) << c.main;
    if (c.success) {
      EXPECT_EQ(global("got"), "1") << c.main;
    }
    // Holds after the failed starts as well: the bridge is installed whatever the script answers.
    EXPECT_EQ(CGScriptBridge::Get(), &bridge());
  }
}

// Started like the game's own scripts: every removed power and confined path is refused with an error the
// script can read, while the script API and the allowed libraries work.
TEST_F(CGLuaScriptBridgeTest, AProbeScriptMeetsTheSandbox) {
  std::filesystem::create_directories(m_scripts + "script");
  std::ofstream(m_scripts + "script/helper.lua") << "return { twice = function(x) return x * 2 end }";
  // This file lies beside the pack directory, one level above the search root. Running it by any
  // route would set the global escaped, which the report prints.
  const std::string outside = writablePath() + "outside.lua";
  std::ofstream(outside) << "escaped = true return 1";
  // A second helper at the root, with another result: require must reach the one under script and
  // give 42, dofile this one and give 2.
  std::ofstream(m_scripts + "helper.lua") << "return 2";
  testsupport::LogCapture log;
  // The script learns the outside file's name from its first line.
  ASSERT_TRUE(start("OUTSIDE = '" + outside.substr(0, outside.size() - 4) + "'" + R"(
    local report = {}
    local function note(name, value) report[#report + 1] = name .. '=' .. tostring(value) end
    local function refused(name, f, ...)
      local ok, message = pcall(f, ...)
      note(name, ok and 'OPEN' or (type(message) == 'string' and message ~= '' and 'refused' or 'silent'))
    end
    note('io', io)
    note('debug', debug and debug.getregistry)
    note('traceback', type(debug.traceback))
    for _, name in ipairs({'remove', 'rename', 'exit', 'getenv', 'tmpname', 'execute', 'date'}) do
      note('os.' .. name, os[name])
    end
    note('dump', string.dump)
    note('setfenv', setfenv)
    note('takeownership', tolua.takeownership)
    note('releaseownership', tolua.releaseownership)
    note('newproxy', newproxy)
    refused('getfenv(print)', getfenv, print)
    refused('getfenv(require)', getfenv, require)
    note('getfenv(1)', getfenv(1) == _G)
    local f, message = loadstring('\27Lua\81\0 anything')
    note('bytecode', f == nil and message:find('precompiled chunks are refused') ~= nil)
    refused('dofile absolute', dofile, OUTSIDE .. '.lua')
    refused('dofile parent', dofile, '../outside.lua')
    refused('dofile none', dofile)
    local lf, lmessage = loadfile('script/../../outside.lua')
    note('loadfile parent', lf == nil and lmessage ~= nil)
    refused('require absolute', require, OUTSIDE)
    note('escaped', escaped)
    note('require', require('script.helper').twice(21))
    note('dofile', dofile('helper.lua'))
    note('loadstring', loadstring('return 6 * 7')())
    note('time', type(os.time()) == 'number' and type(os.clock()) == 'number')
    note('string', ('%d'):format(5) .. string.rep('a', 2) .. table.concat({'x', 'y'}) .. math.floor(2.5))
    note('tolua', tolua.type(CGScreenLayer) ~= nil)
    probe = table.concat(report, ' ')
    function LoadConfig(x) return x == 1 end
  )"));
  // The report lists the notes in the order they were made. A refused entry means the call failed
  // with a readable message; OPEN would mean it went through and silent that it failed without
  // text. escaped=nil shows that none of the attempts ran the outside file. The string entry joins
  // 5, aa, xy and 2.
  EXPECT_EQ(
      global("probe"),
      "io=nil debug=nil traceback=function os.remove=nil os.rename=nil os.exit=nil os.getenv=nil "
      "os.tmpname=nil os.execute=nil os.date=nil dump=nil setfenv=nil takeownership=nil releaseownership=nil "
      "newproxy=nil getfenv(print)=refused "
      "getfenv(require)=refused getfenv(1)=true bytecode=true dofile absolute=refused dofile parent=refused "
      "dofile none=refused loadfile parent=true require absolute=refused escaped=nil require=42 dofile=2 "
      "loadstring=42 time=true string=5aaxy2 tolua=true");
  EXPECT_TRUE(log.contains("lua success"));
}

TEST_F(CGLuaScriptBridgeTest, BooleanHooksAnswerOnlyWithBooleans) {
  start("function LoadConfig() return true end "
        "function IsMainBGLayer(id) asked = id if id == 1 then return true elseif id == 2 then return false "
        "elseif id == 3 then return 'yes' elseif id == 4 then return nil else error('bad id') end end");
  // Lua would treat 'yes' as true and nil as false in a condition, but the bridge does not
  // convert: both give no answer, as does the error raised for 5.
  const std::pair<int, std::optional<bool>> cases[] = {
      {1, true}, {2, false}, {3, std::nullopt}, {4, std::nullopt}, {5, std::nullopt}};
  for (const auto& [id, answer] : cases) {
    EXPECT_EQ(bridge().CallGlobalForBool("IsMainBGLayer", id), answer) << id;
    // Checked for every id, so an empty answer is known to come from a hook that did run.
    EXPECT_EQ(global("asked"), std::to_string(id));
  }
  EXPECT_EQ(bridge().CallGlobalForBool("NoSuchHook", 1), std::nullopt);
}

TEST_F(CGLuaScriptBridgeTest, TheRootSceneTakesScriptScreensAndFallsBackOnNoAnswer) {
  // The fakes have to be in place before the scene asks for screen 4, so that the fallback creates
  // something the test can count.
  CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
  CGScreenFactories::SetHubFrame(&fakes::FakeHubFrame::make);
  start("function LoadConfig() return true end "
        "function GetLayer(id) if id == 30 then return scripted end return nil end "
        "function IsMainBGLayer(id) if id == 4 then return false end end");
  LoginScene* scene = runRootScene();
  // What a script-made screen is: held by the script, not by the scene.
  Zivo2dPtr<fakes::FakeScreen> scripted(fakes::FakeScreen::create(30));
  // Pushes the object under the type name CGScreenLayer and stores it as a global. GetLayer(30)
  // reads that global when called, so it can be set after the script has started.
  toluafix_pushusertype_ccobject(L(), scripted, "CGScreenLayer");
  lua_setglobal(L(), "scripted");

  EXPECT_EQ(scene->GetLayer(30), scripted);
  // The script answers nil for 4, which sends the scene to the factory; the count below shows one
  // creation.
  CGScreenLayer* builtIn = scene->GetLayer(4);
  ASSERT_NE(builtIn, nullptr);
  EXPECT_NE(builtIn, scripted);
  EXPECT_EQ(fakes::count("create", 4), 1);

  // Screen 4 shows inside the hub frame by the built-in table; the script's false keeps the frame away.
  EXPECT_FALSE(scene->IsMainBGUI(4));
  scene->EnterLayer(-1, 4, nullptr, false);
  step(3);
  EXPECT_EQ(scene->GetCurrentLayer(), 4);
  // Passes both when there is no frame at all and when one exists but is attached to nothing.
  EXPECT_EQ(scene->GetMainBG() ? scene->GetMainBG()->getParent() : nullptr, nullptr);
}

TEST_F(CGLuaScriptBridgeTest, HandlersGetTheirArgumentAndStopAfterRelease) {
  start("function LoadConfig() return true end calls = 0 "
        "function onBox(answer) calls = calls + 1 last = type(answer) .. ':' .. tostring(answer) end");
  lua_getglobal(L(), "onBox");
  // The reference is taken from the value on top of the stack. It keeps the function reachable by
  // number, so the stack entry can be popped at once.
  int handler = toluafix_ref_function(L(), -1, 0);
  lua_pop(L(), 1);
  bridge().CallHandler(handler, 2);
  EXPECT_EQ(global("last"), "number:2");
  bridge().CallHandler(handler, std::string("typed text"));
  EXPECT_EQ(global("last"), "string:typed text");
  bridge().ReleaseHandler(handler);
  // The counter stays at 2: a released number is ignored and neither raises an error nor reaches
  // the function.
  bridge().CallHandler(handler, 1);
  EXPECT_EQ(global("calls"), "2");
}

TEST_F(CGLuaScriptBridgeTest, RequestHandlersGetTypedObjectsAndAnswerWithABoolean) {
  start("function LoadConfig() return true end "
        "function onReply(code, reader) got = code .. ':' .. tolua.type(reader) return code == 0 end "
        "function silent(code) got = 'silent ' .. code end");
  auto handlerOf = [this](const char* name) {
    lua_getglobal(L(), name);
    int handler = toluafix_ref_function(L(), -1, 0);
    lua_pop(L(), 1);
    return handler;
  };
  int reply = handlerOf("onReply");
  CGSocketPackageInObject* reader = CGSocketPackageInObject::create(nullptr);
  // The handler returns code == 0, so code 0 gives true here and code 6 gives false below.
  EXPECT_EQ(bridge().CallHandlerWithArgs(
                reply, {CGScriptArg::Int(0), CGScriptArg::Object(reader, CGSocketPackageInObject::kTypeName)}),
            std::optional<bool>(true));
  EXPECT_EQ(global("got"), "0:CGSocketPackageInObject");
  // A separate object, so the typed push above cannot influence which type is seen. Without a type
  // name the script sees the base type zivo::Ref.
  CGSocketPackageInObject* untyped = CGSocketPackageInObject::create(nullptr);
  EXPECT_EQ(bridge().CallHandlerWithArgs(reply, {CGScriptArg::Int(6), CGScriptArg::Object(untyped, nullptr)}),
            std::optional<bool>(false));
  EXPECT_EQ(global("got"), "6:zivo::Ref");
  // A handler that returns nothing gives no answer instead of false, although the global shows
  // that it ran.
  EXPECT_EQ(bridge().CallHandlerWithArgs(handlerOf("silent"), {CGScriptArg::Int(2)}), std::nullopt);
  EXPECT_EQ(global("got"), "silent 2");
}

TEST_F(CGLuaScriptBridgeTest, ANewStartBeginsFromAFreshStateAndDropsOldHandlers) {
  start("function LoadConfig() return true end leftover = 'first run' function old() touched = true end");
  lua_getglobal(L(), "old");
  int handler = toluafix_ref_function(L(), -1, 0);
  lua_pop(L(), 1);

  // The second start must discard the first Lua state: its globals are gone, and the old handler
  // number no longer leads to the function it named.
  start("function LoadConfig() return true end");
  EXPECT_EQ(global("leftover"), "nil");
  bridge().CallHandler(handler, 1);
  EXPECT_EQ(global("touched"), "nil");
}

}  // namespace
