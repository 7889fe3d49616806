/*
 * Brings the scripting up from nothing in a fixed order, API, engine, bridge, main script, and
 * reports whether the configuration was loaded.
 */
#include "script/CGScriptStart.h"

#include "common/GameCommon.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/ScriptEngineManager.h"
#include "script/CGLuaScriptBridge.h"

// Generated from LuaModule.pkg.
int tolua_LuaModule_open(lua_State* L);

bool CGScriptStart::Run() {
  zivo::ScriptEngineManager& manager = zivo::ScriptEngineManager::getInstance();
  manager.removeScriptEngine();
  zivo::LuaEngine* engine = zivo::LuaEngine::defaultEngine();
  // Registered before any script runs, so that the main script finds the API.
  tolua_LuaModule_open(engine->getLuaState());
  manager.setScriptEngine(engine);
  CGScriptBridge::Install(&CGLuaScriptBridge::Shared());

  std::string path = zivo::FileUtils::getInstance()->fullPathForFilename(kMainScript);
  // A failure here is only logged; the answer to LoadConfig decides the result.
  if (engine->executeScriptFile(path) != 0) GameCommon::GameLog("lua failed");
  bool loaded = CGLuaScriptBridge::Shared().CallGlobalForBool(kLoadConfig, 1).value_or(false);
  GameCommon::GameLog(loaded ? "lua success" : "lua failed");
  return loaded;
}
