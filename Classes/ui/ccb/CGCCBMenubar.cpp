/*
 * Looks up, through the player model, the slots in which the menu bar's placeholders store
 * themselves while their layout is read.
 */
#include "ui/ccb/CGCCBMenubar.h"

#include "common/GameCommon.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "ui/widget/CGMenubarAnimation.h"

CGLayoutAnchors* CGCCBMenubarAnchors() {
  CGMenubarAnimation* bar = CGPlayerClientInfoManager::Instance()->m_menubarAnimation;
  if (bar == nullptr) {
    GameCommon::GameLog("layout anchor: no menu bar");
    return nullptr;
  }
  return &bar->GetSlots();
}
