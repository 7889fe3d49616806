/*
 * Stands in for Java calls by storing them in order and passing each to an optional responder. A
 * method marked missing fails before anything is stored, whichever class it is asked for on.
 */
#include "engine/platform/JavaCallRecorder.h"

namespace zivo {

std::string JavaCallRecorder::Call::describe() const {
  std::string text = m_method + "(";
  for (size_t i = 0; i < m_args.size(); ++i) {
    if (i) text += ",";
    text += m_args[i].describe();
  }
  return text + ")";
}

bool JavaCallRecorder::callStaticVoidMethod(const std::string& className, const std::string& method,
                                            const std::string& signature, const std::vector<JavaArg>& args) {
  if (m_missing.count(method)) return false;
  m_calls.push_back(Call{className, method, signature, args});
  // The call is recorded first, so the responder already finds it in `calls()`.
  if (m_responder) m_responder(m_calls.back());
  return true;
}

bool JavaCallRecorder::prepareCrashMethod(const std::string& className, const std::string& method) {
  // A failed preparation leaves an earlier prepared method in place.
  if (m_missing.count(method)) return false;
  m_crashMethod = className + "." + method;
  return true;
}

bool JavaCallRecorder::callCrashMethod() {
  if (m_crashMethod.empty()) return false;
  // Only an atomic counter changes here; the call is not added to the list.
  ++m_crashCalls;
  return true;
}

std::vector<std::string> JavaCallRecorder::describedCalls() const {
  std::vector<std::string> described;
  for (const Call& call : m_calls) described.push_back(call.describe());
  return described;
}

}  // namespace zivo
