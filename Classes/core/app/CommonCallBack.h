#pragma once

#include "engine/base/Ref.h"

// A target object and one of its member functions taking `void*` and answering bool: the callback of message
// boxes, pop-ups, dialogs, rich-text links and downloads. The callback keeps its target alive (one reference)
// until it is destroyed. Invoking it without a target or handler does nothing and answers false.
//
//   CommonCallBack done(this, &CGMyLayer::onClosed);   // bool CGMyLayer::onClosed(void*)
//   done.Invoke(nullptr);
class CommonCallBack {
 public:
  using Handler = bool (zivo::Ref::*)(void*);

  CommonCallBack() = default;
  CommonCallBack(zivo::Ref* target, Handler handler);
  template <class T>
  CommonCallBack(T* target, bool (T::*handler)(void*))
      : CommonCallBack(static_cast<zivo::Ref*>(target), static_cast<Handler>(handler)) {}
  CommonCallBack(const CommonCallBack& other);
  CommonCallBack& operator=(const CommonCallBack& other);
  ~CommonCallBack();

  bool Invoke(void* argument) const;
  bool IsSet() const { return m_target && m_handler; }
  zivo::Ref* GetTarget() const { return m_target; }
  Handler GetHandler() const { return m_handler; }

  // A new callback of target and handler, or null when either is missing (the form the owners keep).
  static CommonCallBack* CreateIfSet(zivo::Ref* target, Handler handler);

 private:
  zivo::Ref* m_target = nullptr;
  Handler m_handler = nullptr;
};
