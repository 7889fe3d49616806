#pragma once

#include <string>

#include "ui/screen/CGSlideProgress.h"
#include "ui/screen/CGTitledLayer.h"

class CGControlButton;

// A titled screen with its own screen id, a back screen id and a return button that slides out of sight
// to the left while the screen animates out and back while it animates in (0.2 s each way). The return
// button enters the back screen; a negative back id disables it.
class CGReturnLayer : public CGTitledLayer {
 public:
  static constexpr float kSlideRate = CGSlideProgress::kRate;
  static constexpr float kButtonX = 8;
  static constexpr float kButtonY = 735;
  static constexpr float kSlideDistance = 320;

  static CGReturnLayer* create();
  static CGReturnLayer* create(int own, int back);
  static CGReturnLayer* create(const std::string& title);
  static CGReturnLayer* create(int own, int back, const std::string& title);

  bool init() override;
  void SetLayer(int own, int back);
  int GetOwnLayer() const { return m_ownLayer; }
  int GetBackLayer() const { return m_backLayer; }
  void SetAnimate(bool animate) { m_animate = animate; }
  CGControlButton* GetReturnButton() const { return m_returnButton; }
  float GetProgress() const { return m_slide.Get(); }

  virtual void onReturn(zivo::Ref* sender, unsigned event);
  // 0: button in place; 1: out of sight.
  virtual void SetAnimatePosition(float progress);

  bool StartAnimateIn() override;
  bool UpdateAnimateIn(float delta) override;
  void EndAnimateIn() override;
  bool StartAnimateOut() override;
  bool UpdateAnimateOut(float delta) override;
  void EndAnimateOut() override;

 protected:
  CGReturnLayer(int own, int back, std::string title);

 private:
  bool m_animate = true;
  CGControlButton* m_returnButton = nullptr;
  CGSlideProgress m_slide;
  int m_ownLayer;
  int m_backLayer;
};
