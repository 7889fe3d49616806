#pragma once

#include "engine/base/Ref.h"

class PackageMessageReturn;

// A target object and one of its member functions taking the reply and answering true when it handled it:
// the reply callback of every request. The callback keeps its target alive (one reference) until it is
// destroyed, so a screen dropped while its request is in flight is never called back freed.
class WebCallBack {
 public:
  using Action = bool (zivo::Ref::*)(PackageMessageReturn*);

  WebCallBack(zivo::Ref* target, Action action);
  template <class T>
  WebCallBack(T* target, bool (T::*action)(PackageMessageReturn*))
      : WebCallBack(static_cast<zivo::Ref*>(target), static_cast<Action>(action)) {}
  WebCallBack(const WebCallBack&) = delete;
  WebCallBack& operator=(const WebCallBack&) = delete;
  virtual ~WebCallBack();

  virtual Action getAction() const { return m_action; }
  virtual zivo::Ref* getTarget() const { return m_target; }
  // False without target or action; otherwise the action's answer.
  bool invoke(PackageMessageReturn* reply) const;

 private:
  zivo::Ref* m_target = nullptr;
  Action m_action = nullptr;
};
