/*
 * Plays queued notices one at a time. ShowReward fills the queue and starts the chain,
 * StartAnimation takes one notice and plays its layout, and onAnimationEnd clears it and moves on
 * through PlayNext until the queue is empty and the layer is hidden.
 */
#include "ui/popup/CGRewardPopupLayer.h"

#include "common/GameCommon.h"
#include "engine/base/Create.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/scene/LoginScene.h"

CGRewardPopupLayer* CGRewardPopupLayer::create() {
  auto* layer = new CGRewardPopupLayer();
  return zivo::finishCreate(layer, layer->init());
}

void CGRewardPopupLayer::ShowReward(const std::vector<SPopupType>& entries) {
  m_queue.insert(m_queue.end(), entries.begin(), entries.end());
  // While a notice plays, new ones only join the queue; onAnimationEnd gets to them later.
  if (m_queue.empty() || m_running) return;
  if (LoginScene* scene = LoginScene::GetRunning()) scene->ShowRewardPopupLayer();
  PlayNext();
}

void CGRewardPopupLayer::PlayNext() {
  // StartAnimation removes the front notice even when it fails, so the loop skips unplayable ones
  // and still ends.
  while (!m_queue.empty()) {
    if (StartAnimation()) return;
  }
  if (LoginScene* scene = LoginScene::GetRunning()) scene->HideRewardPopupLayer();
}

bool CGRewardPopupLayer::StartAnimation() {
  m_current = m_queue.front();
  m_queue.pop_front();
  // The layout table's row registers the notices' pad ("wnd_awd", CGCCBRewardPopupPad), which reads m_current.
  CGCCBLayouts::Read read = CGCCBLayouts::ReadWithItsNames(kLayout, this);
  zivo::Node* root = read.root;
  zivo::LayoutAnimationManager* animations = read.animation;
  if (!root || !animations) {
    GameCommon::GameLog("load %s failed!\n", kLayout);
    return false;
  }
  // The chain goes on only from the completion callback, so a layout that starts no sequence is
  // refused here instead of holding up the queue.
  if (animations->getAutoPlaySequenceId() < 0) {
    GameCommon::GameLog("%s plays no sequence", kLayout);
    return false;
  }
  animations->setCompletionCallback(this, &CGRewardPopupLayer::onAnimationEnd);
  addChild(root);
  m_animation = root;
  m_running = true;
  return true;
}

void CGRewardPopupLayer::onAnimationEnd() {
  if (m_animation) {
    m_animation->removeFromParentAndCleanup(true);
    m_animation = nullptr;
  }
  m_running = false;
  PlayNext();
}
