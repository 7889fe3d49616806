#pragma once

// Starts the game's scripts at the end of data loading: the installed script engine is replaced by a fresh
// default engine (the old script state goes with every handler reference made in it), the game's script API
// is registered on its state, the engine and the bridge are installed, "script/main.lua" runs and the global
// "LoadConfig" is called with 1. Running it again (a new start from screen 0) starts over from a fresh state.
class CGScriptStart {
 public:
  static constexpr const char* kMainScript = "script/main.lua";
  static constexpr const char* kLoadConfig = "LoadConfig";

  // True when "LoadConfig" answered true ("lua success"); false otherwise ("lua failed").
  static bool Run();
};
