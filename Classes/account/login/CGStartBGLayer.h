#pragma once

#include "core/app/Zivo2dPtr.h"
#include "ui/scene/CGStartBackground.h"
#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class LayoutAnimationManager;
class Node;
class Sprite;
}  // namespace zivo

// The animated backdrop behind the update screen (0) and the login screen (1): the full-screen picture with
// the health notice, drifting clouds, an opening played once after the update screen's logo and a loop after
// it. The root scene keeps one for the run and adds it while 0 or 1 is shown; it is built on every entry and
// torn down on every exit. The end flag is false while the opening runs and true once the clouds or the loop
// finished a run.
class CGStartBGLayer : public CGScreenLayer, public CGStartBackground {
 public:
  static constexpr int kLogoSoundEffect = 35;
  static constexpr float kLoopTween = 3;
  static constexpr const char* kCloudLayout = "ccbPic/ccbPic/eft_op_cld.ccbi";
  static constexpr const char* kOpeningLayout = "ccbPic/ccbPic/eft_op.ccbi";
  static constexpr const char* kLoopLayout = "ccbPic/ccbPic/eft_op_lop.ccbi";

  static CGStartBGLayer* create();
  void onEnter() override;
  void onExit() override;

  void StartAnimation() override;
  // Hides the picture (while the update screen shows its logo).
  void EndAnimation() override;
  bool Animation1IsEnd() override { return m_end; }
  void EndAnimation1();
  void EndAnimation2();
  void EndYunAnimation();

  zivo::Sprite* GetBackground() const { return m_background.get(); }
  zivo::Node* GetOpening() const { return m_opening.get(); }
  zivo::Node* GetLoop() const { return m_loop.get(); }
  zivo::Node* GetClouds() const { return m_clouds.get(); }

 private:
  CGStartBGLayer() = default;
  // Reads a layout for this layer; the node is kept, not added.
  void Read(const char* path, Zivo2dPtr<zivo::Node>& node, zivo::LayoutAnimationManager*& animation);
  void RemoveFromBackground(zivo::Node* node);

  Zivo2dPtr<zivo::Sprite> m_background;
  Zivo2dPtr<zivo::Node> m_opening;
  Zivo2dPtr<zivo::Node> m_loop;
  Zivo2dPtr<zivo::Node> m_clouds;
  zivo::LayoutAnimationManager* m_openingAnimation = nullptr;
  zivo::LayoutAnimationManager* m_loopAnimation = nullptr;
  zivo::LayoutAnimationManager* m_cloudAnimation = nullptr;
  bool m_end = true;
};
