#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/app/CommonCallBack.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "ui/scene/CGClosablePopup.h"
#include "ui/scene/CGRewardMessageQueue.h"

namespace fakes {

// The battle result pop-ups: records each call; answers `s_shows`; Finish() ends the queue as the layer does
// (removes itself, then runs the callback).
class FakeRewardMessageLayer : public zivo::Layer, public CGRewardMessageQueue {
 public:
  static inline bool s_shows = true;
  static inline std::vector<int> s_kinds;

  static zivo::Layer* make() {
    auto* layer = new FakeRewardMessageLayer();
    return zivo::finishCreate(layer, layer->init());
  }
  bool ShowRewardMessage(const CGPlayerInfo&, const CGPlayerInfo&, const CGGeneralRewardsReturn&, int kind,
                         CommonCallBack done) override {
    s_kinds.push_back(kind);
    m_done = std::move(done);
    return s_shows;
  }
  void Finish() {
    removeFromParentAndCleanup(true);
    CommonCallBack done = std::move(m_done);
    m_done.reset();
    done.invoke(nullptr);
  }

 private:
  CommonCallBack m_done;
};

// The profile or share pop-up: keeps what it was made with; Close() runs its close callback.
class FakePopup : public zivo::Layer, public CGClosablePopup {
 public:
  static inline int s_made = 0;
  static inline int s_destroyed = 0;

  static zivo::Layer* make() { return makeWith("", ""); }
  static zivo::Layer* makeWith(const std::string& text, const std::string& imagePath) {
    auto* popup = new FakePopup();
    popup->m_text = text;
    popup->m_imagePath = imagePath;
    ++s_made;
    return zivo::finishCreate(popup, popup->init());
  }
  ~FakePopup() override { ++s_destroyed; }
  void SetCallback(CommonCallBack onClose) override { m_onClose = std::move(onClose); }
  bool Close() { return m_onClose.invoke(this); }

  std::string m_text;
  std::string m_imagePath;

 private:
  CommonCallBack m_onClose;
};

inline zivo::Node* makeBattleFieldIntro() {
  zivo::Node* node = zivo::Node::create();
  node->setName("battleFieldIntro");
  return node;
}

inline void resetOverlays() {
  FakeRewardMessageLayer::s_shows = true;
  FakeRewardMessageLayer::s_kinds.clear();
  FakePopup::s_made = 0;
  FakePopup::s_destroyed = 0;
}

}  // namespace fakes

namespace fakes {

// A callback target that records its calls, by name.
class CallRecorder : public zivo::Ref {
 public:
  // Held by the test, so that it outlives the callbacks that drop it.
  static zivo::RefPtr<CallRecorder> make() {
    zivo::RefPtr<CallRecorder> kept(new CallRecorder());
    kept->release();
    return kept;
  }
  bool onFirst(void*) { return record("first"); }
  bool onSecond(void*) { return record("second"); }
  bool onThird(void*) { return record("third"); }
  bool record(const std::string& name) {
    m_calls.push_back(name);
    if (m_then) {
      auto then = std::move(m_then);
      m_then = nullptr;
      then();
    }
    return true;
  }
  std::vector<std::string> m_calls;
  // Run once, inside the next call.
  std::function<void()> m_then;
};

}  // namespace fakes
