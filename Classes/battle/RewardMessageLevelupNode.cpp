/*
 * Presents a level-up by storing the old and new player records in the shared player manager and
 * then, after the slide-in, playing the level-up layout. The records are stored in init, well
 * before the layout is read in endMoveIn.
 */
#include "battle/RewardMessageLevelupNode.h"

#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"

RewardMessageLevelupNode* RewardMessageLevelupNode::create(const CGPlayerBaseInfo& before,
                                                           const CGPlayerBaseInfo& after) {
  auto* node = new RewardMessageLevelupNode();
  return zivo::finishCreate(node, node->init(before, after));
}

bool RewardMessageLevelupNode::init(const CGPlayerBaseInfo& before, const CGPlayerBaseInfo& after) {
  if (!zivo::Node::init()) return false;
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  model->m_oldBaseInfo = before;
  model->m_newBaseInfo = after;
  // Unready from creation, unlike the other nodes here, so a tap cannot skip the layout before it
  // has started.
  m_bReady = false;
  AddPicture("UI/BonusMenu/LevelupBak.png", zivo::Vec2(0, 0));
  AddPicture("ccbPic/lvUp/bg_wndTltLvUp.png", zivo::Vec2(0, 140));
  return true;
}

void RewardMessageLevelupNode::startMoveIn() {
  scheduleOnce(&RewardMessageLevelupNode::endMoveIn, kMoveInWait);
}

void RewardMessageLevelupNode::endMoveIn(float) {
  // A path without a row in the layout table is read with no custom names.
  const CGCCBLayoutInfo* row = CGCCBLayouts::Find("ccbPic/ccbPic/eft_wnd_lvUp.ccbi");
  AddLayout("ccbPic/ccbPic/eft_wnd_lvUp.ccbi", row ? row->names : std::vector<CGCCBRegistration>{},
            zivo::Vec2(0, 0), this, 0,
            static_cast<void (RewardMessageNode::*)()>(&RewardMessageLevelupNode::LayoutEnded));
}

void RewardMessageLevelupNode::LayoutEnded() { startMoveOut(); }

// Reached in two ways: from LayoutEnded when the layout finishes, and from the layer when the
// node's time runs out first. Either one marks it ready.
void RewardMessageLevelupNode::startMoveOut() { m_bReady = true; }
