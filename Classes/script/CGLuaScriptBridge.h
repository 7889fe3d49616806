#pragma once

#include "core/app/CGScriptBridge.h"

namespace zivo {
class Array;
}

// The game's questions to the scripts, asked through the installed script engine. Every call keeps the
// contract of the host's hooks: no installed engine means no call and no answer; a call passes at least one
// argument and asks for one result; an empty result means no answer. Main thread only.
class CGLuaScriptBridge : public CGScriptBridge {
 public:
  // The bridge start-up installs; it asks whichever script engine is installed at the time of a call.
  static CGLuaScriptBridge& Shared();

  // An engine object answer (not a number, text or boolean), else null.
  zivo::Ref* CallGlobalForObject(const std::string& global, int argument) override;
  // A boolean answer; any other kind of answer counts as none.
  std::optional<bool> CallGlobalForBool(const std::string& global, int argument) override;
  void CallGlobal(const std::string& global, int argument) override;

  void CallHandler(int handler, int argument) override;
  void CallHandler(int handler, const std::string& argument) override;
  void ReleaseHandler(int handler) override;
  // Objects go under their type names (the engine's base type without one); no arguments: no call.
  std::optional<bool> CallHandlerWithArgs(int handler, const std::vector<CGScriptArg>& args) override;

 private:
  // The first result of the global called with `argument`, or null (the result array is autoreleased).
  static zivo::Ref* FirstResult(const std::string& global, int argument);
  static void CallHandlerWith(int handler, zivo::Array* args);
};
