#pragma once

#include <deque>

#include "core/app/CommonCallBack.h"
#include "ui/screen/CGScreenLayer.h"

struct DialogTextInfo;
class DialogNode;

// The story dialog overlay, attached by the root scene at z-order 90 (LoginScene::ShowDialog). The sentences
// of one dialog come in one by one, from the left or the right, each in one of six boxes that push the
// earlier ones up, where they fade; a tap shows the next sentence (0.4 s after the previous one at the
// soonest), and the tap after the last ends the dialog: the overlay removes itself and runs its end callback.
// A dialog already read (DialogTextInfoManager) ends as soon as the overlay is entered. It swallows every
// touch at priority -1000 while attached.
class DialogLayer : public CGScreenLayer {
 public:
  static constexpr int kTouchPriority = -1000;
  static constexpr int kBoxCount = 6;
  static constexpr float kTapWait = 0.4f;
  static constexpr float kBoxStep = 160;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kSlideDelay = 0.1f;
  static constexpr const char* kMaskImage = "UI/Common/bgmask.png";

  static DialogLayer* create();
  bool init() override;

  template <class T>
  void showDialog(int id, T* target, bool (T::*handler)(void*)) {
    showDialog(id, CommonCallBack(target, handler));
  }
  // Prepares the dialog of the id for the next entry; `done` replaces the end callback.
  void showDialog(int id, CommonCallBack done);
  void endDialog();
  void ClearCallback() { m_endCallback.reset(); }
  void nextDialogNode();
  void exec(float delta);

  void onEnter() override;
  void onExit() override;
  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;

  const DialogTextInfo* GetCurrentDialog() const { return m_dialog; }
  int GetShownCount() const { return m_shownCount; }
  float GetWait() const { return m_wait; }
  // Front: the box the next sentence takes.
  const std::deque<DialogNode*>& GetBoxes() const { return m_boxes; }

 private:
  DialogLayer() = default;

  CommonCallBack m_endCallback;
  std::deque<DialogNode*> m_boxes;
  float m_wait = 0;
  const DialogTextInfo* m_dialog = nullptr;
  int m_shownCount = 0;
};
