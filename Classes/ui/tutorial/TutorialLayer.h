#pragma once

#include <string>
#include <vector>

#include "core/app/CommonCallBack.h"
#include "ui/screen/CGScreenLayer.h"
#include "ui/tutorial/CGTutorialHoleMask.h"
#include "ui/tutorial/TutorialInfo.h"

namespace zivo {
class Sprite;
class Texture2D;
}  // namespace zivo
class TutorialDialogNode;

// The first-run tutorial: the steps of the player's tutorial stage ("TutorialInfo.xml"), shown one at a time
// by this overlay, which the root scene keeps at z-order 80. A step shows a speech box and either dims the
// screen (plain), or dims all but a hole (type 1), or also points a bouncing finger at the hole and lets taps
// inside it through to the control below (type 2; that control advances the tutorial through the root
// scene). A tap elsewhere advances plain and type 1 steps. Taps are ignored while a step prepares (`pre` ms,
// dimmed, nothing else shown) and during its `delay` ms. After the last step the finish callback runs once
// and the overlay hides.
//
// Node names: "tutorialMask", "tutorialHole", "tutorialFinger", "tutorialDialog", "tutorialPicture".
class TutorialLayer : public CGScreenLayer {
 public:
  static constexpr int kTouchPriority = -950;
  static constexpr const char* kMaskImage = "UI/Common/bgmask.png";
  static constexpr const char* kFingerImage = "UI/Common/finger.png";
  static constexpr int kFingerZOrder = 2;
  static constexpr int kPictureZOrder = 50;
  static constexpr int kDialogZOrder = 100;
  static constexpr float kFingerSwing = 20;
  static constexpr float kFingerSwingSeconds = 0.4f;

  static TutorialLayer* create();
  ~TutorialLayer() override;
  bool init() override;

  // Reads the steps of the player's tutorial stage; false (no steps) when the file cannot be read.
  bool Load(const std::string& path);
  // Starts again at the first step.
  virtual void refresh();
  // Shows the next step, or finishes after the last.
  void nextTutorialInfo();
  // The step on show, or null.
  const TutorialInfo* getCurrentTutorialInfo() const;
  template <class T>
  void SetCallBack(T* target, bool (T::*handler)(void*)) {
    SetCallBack(CommonCallBack(target, handler));
  }
  // Replaces the finish callback; an empty one leaves none.
  void SetCallBack(CommonCallBack done);
  // A one-step tutorial showing the battle-field introduction, ended by the next tap.
  void showBattleIntro();

  void onEnter() override;
  void onExit() override;
  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;
  void touchEnded(zivo::Touch* touch) override;

  int GetCurrentIndex() const { return m_current; }
  const std::vector<TutorialInfo>& GetSteps() const { return m_steps; }
  bool IsDelayed() const { return m_delayed; }
  bool IsPreparing() const { return m_preparing; }
  const CGTutorialHoleMask& GetHoleMask() const { return m_holeMask; }
  zivo::Sprite* GetMask() const { return m_mask; }
  zivo::Sprite* GetHoleSprite() const { return m_holeSprite; }
  zivo::Sprite* GetFinger() const { return m_finger; }
  TutorialDialogNode* GetDialog() const { return m_dialog; }
  zivo::Sprite* GetPicture() const { return m_picture; }
  zivo::Node* GetBattleIntro() const { return m_battleIntro; }
  // Where a tap of a type 2 step goes through, in the coordinates of the layer's parent.
  static zivo::Rect HitRect(const TutorialInfo& step);

 private:
  TutorialLayer() = default;
  void ShowStep(const TutorialInfo& step);
  // The dim mask, hole and finger as the step shows them once prepared.
  void ShowCover(const TutorialInfo& step);
  void PointFinger(const TutorialInfo& step);
  void ShowPicture(const std::string& file);
  void RemoveBattleIntro();
  void startPrepare();
  void endPrepare(float);
  void execDelay(float);
  void createMaskTexture(const zivo::Rect& rect, bool frame);
  void RemoveHole();
  static void Show(zivo::Node* node, bool visible);

  zivo::Sprite* m_mask = nullptr;
  zivo::Sprite* m_holeSprite = nullptr;
  zivo::Texture2D* m_holeTexture = nullptr;
  CGTutorialHoleMask m_holeMask;
  CommonCallBack m_finish;
  std::vector<TutorialInfo> m_steps;
  int m_current = -1;
  TutorialDialogNode* m_dialog = nullptr;
  zivo::Sprite* m_finger = nullptr;
  zivo::Sprite* m_picture = nullptr;
  bool m_delayed = false;
  bool m_preparing = false;
  zivo::Node* m_battleIntro = nullptr;
};
