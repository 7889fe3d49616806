#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

// A layer that opens another layer of its kind over itself and waits for it to close: the layer on top gets
// the touches, and when it reports its close the one below removes it and takes the touches back.
class CPileupLayer : public zivo::Layer {
 public:
  using CloseListener = void (zivo::Ref::*)(zivo::Ref* sender, int event);
  static constexpr int kPiledCloseEvent = 1;

  static CPileupLayer* create();

  // Tells the close listener, if one is set, with this layer as the sender.
  virtual void close();
  // The layer on top closed: it is removed, this layer shows and takes touches again.
  virtual void onPiledClose(zivo::Ref* sender, int event);

  // Replaces the close listener (the target is held until the next one or the layer's end).
  template <class T>
  void setListenerOnClose(T* target, void (T::*listener)(zivo::Ref*, int), int event = 0) {
    setListenerOnClose(static_cast<zivo::Ref*>(target), static_cast<CloseListener>(listener), event);
  }
  void setListenerOnClose(zivo::Ref* target, CloseListener listener, int event);
  // Puts `child` into the running scene over this layer and hands it the touches; the flag is not used.
  void addChildPiledLayer(CPileupLayer* child, bool flag);
  // This layer stops taking touches; its child layers take them or not by the flag.
  void setTouchEnabledWithChildren(bool enabled);

  zivo::Ref* GetListenerTarget() const { return m_listenerTarget.get(); }

 protected:
  CPileupLayer() = default;

 private:
  zivo::RefPtr<zivo::Ref> m_listenerTarget;
  CloseListener m_listener = nullptr;
  int m_event = 0;
};
