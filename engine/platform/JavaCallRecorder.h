#pragma once

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/JavaCaller.h"

namespace zivo {

// The platform's Java classes played on the desktop: every call is recorded, and an optional responder
// answers it as the platform would (the host logs it, a test calls native callbacks back). Methods marked
// missing are not found. Main thread, except the crash call, which only counts.
class JavaCallRecorder : public JavaCaller {
 public:
  struct Call {
    std::string m_className;
    std::string m_method;
    std::string m_signature;
    std::vector<JavaArg> m_args;
    // "PlatformSetRoleID(ff)", "OpenUrlInGame(http://x,50,260,46,293)".
    std::string describe() const;
  };
  using Responder = std::function<void(const Call& call)>;

  bool callStaticVoidMethod(const std::string& className, const std::string& method, const std::string& signature,
                            const std::vector<JavaArg>& args) override;
  bool prepareCrashMethod(const std::string& className, const std::string& method) override;
  bool callCrashMethod() override;

  void setResponder(Responder responder) { m_responder = std::move(responder); }
  void markMissing(const std::string& method) { m_missing.insert(method); }
  const std::vector<Call>& calls() const { return m_calls; }
  std::vector<std::string> describedCalls() const;
  std::string preparedCrashMethod() const { return m_crashMethod; }
  int crashCalls() const { return m_crashCalls; }
  void clear() { m_calls.clear(); }

 private:
  std::vector<Call> m_calls;
  std::set<std::string> m_missing;
  Responder m_responder;
  std::string m_crashMethod;
  std::atomic<int> m_crashCalls{0};
};

}  // namespace zivo
