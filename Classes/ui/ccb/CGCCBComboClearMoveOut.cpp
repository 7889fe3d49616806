/*
 * Moves a node handed over through the player model under this placeholder; with none waiting,
 * init still succeeds and the slot stays empty.
 */
#include "ui/ccb/CGCCBComboClearMoveOut.h"

#include "core/app/Zivo2dPtr.h"
#include "core/player/CGPlayerClientInfoManager.h"

bool CGCCBComboClearMoveOut::init() {
  if (!CGCCBNode::init()) return false;
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  if (model->m_pvpRewardLayerRootNode == nullptr) return true;
  Zivo2dPtr<zivo::Node> content = model->m_pvpRewardLayerRootNode;
  model->m_pvpRewardLayerRootNode = nullptr;
  // A node has one parent at a time, so it is detached first, without cleanup because it is used
  // again.
  if (content->getParent() != nullptr) content->removeFromParentAndCleanup(false);
  SetContent(content, zivo::Vec2(2, 2));
  return true;
}
