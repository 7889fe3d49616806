#pragma once

#include <string>

namespace zivo {

class Array;

// A script language the engine can host. The engine's callers go through the installed engine
// (ScriptEngineManager) and treat every failure as "no answer". Main thread only.
class ScriptEngine {
 public:
  virtual ~ScriptEngine() = default;

  // Runs a script file found through the file utilities. 0 when it ran; any other value when it is missing
  // or failed (logged).
  virtual int executeScriptFile(const std::string& filename) = 0;
  virtual int executeString(const std::string& code) = 0;

  // Calls a global with the arguments (value boxes or engine objects) and collects up to `resultCount`
  // results into `results`, last result first. No arguments: no call. Answers 1 when results were
  // collected or no call was needed, 0 when the global is not a function, the call failed or no result
  // was asked for.
  virtual int executeGlobalFunctionWithArgs(const std::string& name, Array* args, int resultCount,
                                            Array* results) = 0;
  // Calls the function behind a handler reference with the arguments (none is fine); results are dropped.
  // 1 when the call ran.
  virtual int executeEventWithArgs(int handler, Array* args) = 0;
  // The same with results, collected as for globals; a null argument array calls nothing.
  virtual int executeEventWithArgs(int handler, Array* args, int resultCount, Array* results) = 0;
  // Forgets a handler reference; unknown references are ignored.
  virtual void removeScriptHandler(int handler) = 0;
};

}  // namespace zivo
