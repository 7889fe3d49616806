#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zivo {
class Ref;
}

// One argument of a handler call: an integer, or an engine object pushed with its script type name.
struct CGScriptArg {
  int m_int = 0;
  zivo::Ref* m_object = nullptr;
  const char* m_typeName = nullptr;

  static CGScriptArg Int(int value) { return CGScriptArg{value, nullptr, nullptr}; }
  static CGScriptArg Object(zivo::Ref* object, const char* typeName) { return CGScriptArg{0, object, typeName}; }
};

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
  // Calls the function behind a handler reference with these arguments in order; its first result read as a
  // boolean, or no answer. The request client's script channels use it.
  virtual std::optional<bool> CallHandlerWithArgs(int, const std::vector<CGScriptArg>&) { return std::nullopt; }

  // The installed bridge, or null. The bridge is not owned.
  static CGScriptBridge* Get();
  static void Install(CGScriptBridge* bridge);
};
