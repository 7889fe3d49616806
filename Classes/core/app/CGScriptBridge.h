#pragma once

#include <optional>
#include <string>

namespace zivo {
class Ref;
}

// What the game asks of the script engine. The script library installs one bridge once the script engine
// runs; while none is installed every caller keeps its built-in behaviour. Main thread only.
class CGScriptBridge {
 public:
  virtual ~CGScriptBridge() = default;

  // Calls a script global with one integer argument and one expected result. An answer of the wrong kind,
  // a missing global or a failed call gives no answer.
  virtual zivo::Ref* CallGlobalForObject(const std::string& global, int argument) = 0;
  virtual std::optional<bool> CallGlobalForBool(const std::string& global, int argument) = 0;
  virtual void CallGlobal(const std::string& global, int argument) = 0;

  // Calls the script function behind a handler reference with one argument; the caller releases it.
  virtual void CallHandler(int handler, int argument) = 0;
  virtual void CallHandler(int handler, const std::string& argument) = 0;
  virtual void ReleaseHandler(int handler) = 0;

  // The installed bridge, or null. The bridge is not owned.
  static CGScriptBridge* Get();
  static void Install(CGScriptBridge* bridge);
};
