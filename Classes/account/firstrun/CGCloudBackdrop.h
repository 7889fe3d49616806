#pragma once

#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Sprite.h"

// The backdrop of the first-run screens: the start menu's picture at the visible centre, with the drifting
// clouds of "ccbPic/ccbPic/eft_op_cld.ccbi" on it when asked for. The screen binds the clouds' end (its
// EndYunAnimation) and restarts them there with RestartClouds.
class CGCloudBackdrop : public zivo::Sprite {
 public:
  static constexpr const char* kPicture = "UI/StartMenu/bg.jpg";
  static constexpr const char* kCloudLayout = "ccbPic/ccbPic/eft_op_cld.ccbi";

  static CGCloudBackdrop* create(bool withClouds);
  bool InitBackdrop(bool withClouds);

  // Binds the end of the clouds' run; nothing without clouds.
  template <class T>
  void OnCloudsEnd(T* target, void (T::*method)()) {
    if (m_cloudAnimation) m_cloudAnimation->setCompletionCallback(target, method);
  }
  void RestartClouds();
  zivo::Node* GetClouds() const { return m_clouds; }

 private:
  CGCloudBackdrop() = default;

  zivo::Node* m_clouds = nullptr;
  zivo::LayoutAnimationManager* m_cloudAnimation = nullptr;
};
