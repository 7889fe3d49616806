/*
 * Ties a layout node to one anchor slot and remembers which, so that the destructor can give the
 * slot back.
 */
#include "ui/ccb/CGCCBAnchorNode.h"

#include "common/GameCommon.h"
#include "ui/scene/LoginScene.h"
#include "ui/screen/CGScreenLayer.h"

CGCCBAnchorNode::~CGCCBAnchorNode() {
  if (m_anchors != nullptr) m_anchors->Forget(m_slot, this);
}

CGLayoutAnchors* CGCCBAnchorNode::ScreenAnchors(int screenId) {
  LoginScene* scene = LoginScene::GetRunning();
  CGScreenLayer* screen = scene ? scene->GetLayer(screenId) : nullptr;
  auto* host = dynamic_cast<CGLayoutAnchorHost*>(screen);
  if (host == nullptr) {
    GameCommon::GameLog("layout anchor: screen %d has no anchors", screenId);
    return nullptr;
  }
  return &host->GetLayoutAnchors();
}

void CGCCBAnchorNode::StoreIn(CGLayoutAnchors* anchors, int slot) {
  if (anchors == nullptr) return;
  if (!anchors->Bind(slot, this)) {
    GameCommon::GameLog("layout anchor: no slot %d", slot);
    return;
  }
  // The old slot is given up only after the new one is bound, and only if it differs; otherwise
  // storing the node again in its own slot would empty it.
  if (m_anchors != nullptr && (m_anchors != anchors || m_slot != slot)) m_anchors->Forget(m_slot, this);
  m_anchors = anchors;
  m_slot = slot;
}

void CGCCBAnchorNode::Unbind() {
  m_anchors = nullptr;
  m_slot = 0;
}
