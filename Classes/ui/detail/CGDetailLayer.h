#pragma once

#include <cstdint>
#include <vector>

#include "core/app/CommonCallBack.h"
#include "engine/base/Create.h"
#include "engine/base/Vec2.h"
#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class Sprite;
}
class CGControlButton;

// The frame of the card, strategy and inscription detail pop-ups: a dim mask, the dialog at the centre of the
// visible area with the detail title, a body picture and the close button. The pop-up takes every touch at
// -900 and swallows it; its buttons sit at -901. The opener adds the pop-up (usually at z 100) and removes it
// in the callback; the pop-up never removes itself.
//
// The callback gets null when the close button goes down, or an action button's code (cast to `void*`). It
// keeps its target alive until it has run or is dropped; leaving the stage drops it, so a pop-up shown again
// needs its callback set again.
class CGDetailLayer : public CGScreenLayer {
 public:
  static constexpr int kTouchPriority = -900;
  static constexpr int kButtonPriority = -901;
  static constexpr const char* kMaskImage = "UI/Common/bgmask.png";
  static constexpr const char* kDialogImage = "UI/Common/DialogBg.png";
  static constexpr const char* kTitleImage = "UI/Title/tlt_dtl.png";

  // Replaces the callback; an empty one leaves none.
  void SetCallBack(CommonCallBack callBack) { m_callBack = std::move(callBack); }
  const CommonCallBack& GetCallBack() const { return m_callBack; }
  zivo::Sprite* GetDialog() const { return m_dialog; }

  virtual void onBtnClose(zivo::Ref* sender, unsigned event);

  bool touchBegan(zivo::Touch* touch) override;
  void onExit() override;

  // The code an action button passes to the callback.
  static void* Code(int code) { return reinterpret_cast<void*>(static_cast<intptr_t>(code)); }
  static int CodeOf(void* answer) { return static_cast<int>(reinterpret_cast<intptr_t>(answer)); }

 protected:
  CGDetailLayer() = default;
  CGControlButton* KeepActionButton(const char* name, CGControlButton* button);
  // The frame with `body` below the title; false when the dialog picture is missing.
  bool initFrame(const char* body);
  // Calls the callback with the code, when one is set.
  void CallBack(int code);
  // A button on the dialog at priority -901, answering touch up inside with `handler`; the pictures of the
  // normal and of the highlighted and selected states. Null when the pictures are missing.
  // A disabled picture may follow.
  template <class T>
  CGControlButton* AddButton(const char* normal, const char* pressed, const zivo::Vec2& position, T* target,
                             void (T::*handler)(zivo::Ref*, unsigned), const char* disabled = "") {
    return AddButton(normal, pressed, position, static_cast<zivo::Ref*>(target),
                     static_cast<void (zivo::Ref::*)(zivo::Ref*, unsigned)>(handler), disabled);
  }
  CGControlButton* AddButton(const char* normal, const char* pressed, const zivo::Vec2& position,
                             zivo::Ref* target, void (zivo::Ref::*handler)(zivo::Ref*, unsigned),
                             const char* disabled);
  // The picture named `name` at `position` on `host`; null when the file is missing.
  static zivo::Sprite* AddPicture(zivo::Node* host, const char* image, const zivo::Vec2& position,
                                  const char* name);
  // An action button of a variant, named `name`; removed when the pop-up leaves the stage.
  template <class T>
  CGControlButton* AddActionButton(const char* name, const char* normal, const char* pressed,
                                   const zivo::Vec2& position, T* target,
                                   void (T::*handler)(zivo::Ref*, unsigned)) {
    return KeepActionButton(name, AddButton(normal, pressed, position, target, handler));
  }
  // Lets the tutorial advance on the button's click (LoginScene::AddTutorialListener).
  static void ListenTutorial(CGControlButton* button);
  // Makes a pop-up class with a public constructor: init, autorelease; null when init fails.
  template <class T>
  static T* Make() {
    auto* popup = new T();
    return zivo::finishCreate(popup, popup->init());
  }
  // A new, empty node named `name` on the pop-up in place of the one in `slot`.
  zivo::Node* ResetNode(zivo::Node*& slot, const char* name);
  // Removes a part with clean-up and clears its pointer.
  template <class T>
  static void Drop(T*& part) {
    if (part != nullptr) part->removeFromParentAndCleanup(true);
    part = nullptr;
  }

  CommonCallBack m_callBack;
  zivo::Sprite* m_dialog = nullptr;
  std::vector<CGControlButton*> m_actionButtons;
  CGControlButton* m_closeButton = nullptr;
};
