/*
 * Stands in for the screens, hub frame, start background and script bridge in UI tests, and notes
 * calls made on them. FakeScreen::create() and the screen's own methods add to the shared events()
 * list, and transition lengths come from the shared animation() table. resetAll() clears these
 * two, so it belongs before each test; the other fakes keep their notes in members, and the lineup
 * editor's static answers have to be reset separately.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/app/CGScriptBridge.h"
#include "engine/base/Create.h"
#include "ui/scene/CGHubFrame.h"
#include "ui/scene/CGLineupEditorGuard.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/CGStartBackground.h"
#include "ui/screen/CGScreenLayer.h"

namespace fakes {

// What the fakes did, in order: "create 4", "param 4", "out 4", "in 4", "destroy 4", ...
inline std::vector<std::string>& events() {
  static std::vector<std::string> list;
  return list;
}
inline void record(const std::string& what, int id) { events().push_back(what + " " + std::to_string(id)); }
inline int count(const std::string& what, int id) {
  int n = 0;
  // Compares whole entries, so counting "in 4" does not also count "in 47".
  for (const std::string& e : events()) n += e == what + " " + std::to_string(id);
  return n;
}

// Frames of the entry and exit transitions per screen id (0: none).
struct Animation {
  int in = 0;
  int out = 0;
};
inline Animation& animation(int id) {
  // The id is used directly as the index, so it must lie from 0 to kCount - 1. The reference lets
  // a test set the lengths in place, which must happen before the transition starts.
  static Animation table[CGScreenTable::kCount];
  return table[id];
}
inline void resetAll() {
  events().clear();
  for (int id = 0; id < CGScreenTable::kCount; ++id) animation(id) = Animation();
}

class FakeScreen : public CGScreenLayer {
 public:
  static FakeScreen* create(int id) {
    auto* screen = new FakeScreen(id);
    record("create", id);
    return zivo::finishCreate(screen, screen->init());
  }
  // Noted on the real deletion, which comes later than the removal from the scene while something
  // still holds a reference.
  ~FakeScreen() override { record("destroy", m_id); }

  void setParam(void* param) override {
    m_param = param;
    record("param", m_id);
  }
  void* getParam() override { return m_param; }
  bool StartAnimateIn() override { return Start(animation(m_id).in, "in"); }
  // Counts down before comparing: with 3 frames the calls give true, true, false, so the third
  // update ends the transition. Entry and exit share m_remaining, so starting one replaces what
  // was left of the other.
  bool UpdateAnimateIn(float) override { return --m_remaining > 0; }
  bool StartAnimateOut() override { return Start(animation(m_id).out, "out"); }
  bool UpdateAnimateOut(float) override { return --m_remaining > 0; }
  int id() const { return m_id; }

 protected:
  explicit FakeScreen(int id) : m_id(id) {}

 private:
  bool Start(int frames, const char* what) {
    // 0 frames means no transition: the caller gets false and no event is noted.
    if (frames <= 0) return false;
    record(what, m_id);
    m_remaining = frames;
    return true;
  }
  int m_id;
  int m_remaining = 0;
  void* m_param = nullptr;
};

// The id is a template argument, so makeFake<4> is a function without parameters that still knows
// its screen.
template <int Id>
CGScreenLayer* makeFake() {
  return FakeScreen::create(Id);
}

// The lineup editor's answers are set by the test.
class FakeLineupEditor : public FakeScreen, public CGLineupEditorGuard {
 public:
  static inline bool s_deckEmpty = false;
  static inline bool s_needsSaving = false;
  static inline std::vector<int> s_saveRequests;

  // Notes no "create 21", unlike FakeScreen::create(); the inherited destructor still notes
  // "destroy 21".
  static CGScreenLayer* make() {
    auto* editor = new FakeLineupEditor();
    return zivo::finishCreate(editor, editor->init());
  }
  bool checkCurrentDeckEmpty() override { return s_deckEmpty; }
  bool sendMessageAndEnterLayer(int to) override {
    if (!s_needsSaving) return false;
    s_saveRequests.push_back(to);
    return true;
  }

 private:
  FakeLineupEditor() : FakeScreen(21) {}
};

class FakeHubFrame : public zivo::Layer, public CGHubFrame {
 public:
  static zivo::Layer* make() {
    auto* frame = new FakeHubFrame();
    return zivo::finishCreate(frame, frame->init());
  }
  void UpdatePlayerInfo() override { m_calls.push_back("UpdatePlayerInfo"); }
  void onSetPackage() override { m_calls.push_back("onSetPackage"); }
  void ShowNormalBG() override { m_calls.push_back("ShowNormalBG"); }
  void ShowMainBG() override { m_calls.push_back("ShowMainBG"); }
  void ShowCampaignBG() override { m_calls.push_back("ShowCampaignBG"); }
  void ShowWorkdayBG() override { m_calls.push_back("ShowWorkdayBG"); }
  void ShowWeekendBG() override { m_calls.push_back("ShowWeekendBG"); }
  void UpdateBuzhenNum() override { m_calls.push_back("UpdateBuzhenNum"); }
  void UpdateZhengzhanNum() override { m_calls.push_back("UpdateZhengzhanNum"); }
  void onWebNoticeReturn(PackageMessageReturn*) override { m_calls.push_back("onWebNoticeReturn"); }
  std::vector<std::string> m_calls;
};

class FakeStartBackground : public zivo::Layer, public CGStartBackground {
 public:
  static zivo::Layer* make() {
    auto* background = new FakeStartBackground();
    return zivo::finishCreate(background, background->init());
  }
  void StartAnimation() override { m_started = true; }
  void EndAnimation() override { m_ended = true; }
  // Reports the end as soon as the animation was started, so nothing has to wait for frames.
  bool Animation1IsEnd() override { return m_started; }
  bool m_started = false;
  bool m_ended = false;
};

// A script bridge with canned answers; records every call as "name(arg)".
class FakeScriptBridge : public CGScriptBridge {
 public:
  zivo::Ref* CallGlobalForObject(const std::string& global, int argument) override {
    m_calls.push_back(global + "(" + std::to_string(argument) + ")");
    // Name and argument must both match, and the first match wins. The objects are borrowed, so
    // the test has to keep them alive.
    for (auto& [name, id, object] : m_objects) {
      if (name == global && id == argument) return object;
    }
    return nullptr;
  }
  std::optional<bool> CallGlobalForBool(const std::string& global, int argument) override {
    m_calls.push_back(global + "(" + std::to_string(argument) + ")");
    auto it = m_bools.find(global);
    // Looked up by name alone. A global without an entry gives no value, which differs from an
    // entry set to false.
    return it == m_bools.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  void CallGlobal(const std::string& global, int argument) override {
    m_calls.push_back(global + "(" + std::to_string(argument) + ")");
  }
  void CallHandler(int handler, int argument) override {
    m_handlerCalls.push_back(std::to_string(handler) + ":" + std::to_string(argument));
  }
  void CallHandler(int handler, const std::string& argument) override {
    // The quotes keep a text apart from a number: 7:"5" against 7:5.
    m_handlerCalls.push_back(std::to_string(handler) + ":\"" + argument + "\"");
  }
  void ReleaseHandler(int handler) override { m_released.push_back(handler); }

  std::vector<std::tuple<std::string, int, zivo::Ref*>> m_objects;
  std::map<std::string, bool> m_bools;
  std::vector<std::string> m_calls;
  std::vector<std::string> m_handlerCalls;
  std::vector<int> m_released;
};

}  // namespace fakes
