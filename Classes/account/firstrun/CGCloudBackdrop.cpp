/*
 * Builds the picture sprite and hangs the cloud layout on it; the clouds repeat only if the owner
 * binds OnCloudsEnd and calls RestartClouds from that callback.
 */
#include "account/firstrun/CGCloudBackdrop.h"

#include "engine/base/Create.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/widget/CGVisibleArea.h"

CGCloudBackdrop* CGCloudBackdrop::create(bool withClouds) {
  auto* backdrop = new CGCloudBackdrop();
  return zivo::finishCreate(backdrop, backdrop->InitBackdrop(withClouds));
}

bool CGCloudBackdrop::InitBackdrop(bool withClouds) {
  if (!initWithFile(kPicture)) return false;
  setName("background");
  setPosition(CGVisibleCentre());
  if (!withClouds) return true;
  CGCCBLayouts::Read clouds = CGCCBLayouts::ReadLayout(kCloudLayout, this);
  // An unreadable cloud layout still leaves a usable backdrop: both members stay null, and
  // OnCloudsEnd and RestartClouds then do nothing.
  if (clouds.root) {
    m_clouds = clouds.root;
    m_cloudAnimation = clouds.animation;
    addChild(m_clouds);
  }
  return true;
}

void CGCloudBackdrop::RestartClouds() {
  if (m_cloudAnimation) m_cloudAnimation->runAutoPlaySequence(0);
}
