/*
 * Shows a gold amount with its icon and, for a multiplier above 1, plays one stamp after the
 * slide-in. The node is ready from the start, loses that state while the stamp plays and regains
 * it through EndSuccessAnimation.
 */
#include "battle/RewardMessageGoldNode.h"

#include "core/player/CGPlayerClientInfoManager.h"
#include "core/reward/CGGeneralRewardInfo.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "ui/ccb/CGCCBLoaders.h"
#include "ui/widget/CGRewardIcon.h"

RewardMessageGoldNode* RewardMessageGoldNode::create(int gold, float multiplier) {
  auto* node = new RewardMessageGoldNode();
  return zivo::finishCreate(node, node->init(gold, multiplier));
}

bool RewardMessageGoldNode::init(int gold, float multiplier) {
  if (!zivo::Node::init()) return false;
  m_multiplier = multiplier;
  AddPicture("UI/Common/RewardMessageBak.png", zivo::Vec2(0, 0));
  CGGeneralRewardInfo reward;
  reward.m_type = CGGeneralRewardInfo::E_GOLD;
  reward.m_value = gold;
  if (CGRewardIcon* icon = CGRewardIcon::create(reward, false, this, 0, zivo::Color3B(0, 0, 0), 25)) {
    icon->setPosition(-210, 50);
    addChild(icon);
  }
  // The anchor at the lower left corner makes the text grow to the right from this point, whatever
  // its length.
  if (zivo::LabelTTF* label = AddLabel(Text("GET_GOLD", gold), 30, kBrownLabel, zivo::Vec2(-60, 0)))
    label->setAnchorPoint(zivo::Vec2(0, 0));
  return true;
}

void RewardMessageGoldNode::startMoveIn() { scheduleOnce(&RewardMessageGoldNode::endMoveIn, kMoveInWait); }

void RewardMessageGoldNode::endMoveIn(float) {
  if (m_multiplier <= 1.0f) {
    m_bReady = true;
    return;
  }
  CGPlayerClientInfoManager::Instance()->m_goldParam = m_multiplier;
  m_multiplier = 1.0f;
  // Cleared before AddLayout, because that call may run EndSuccessAnimation before it returns;
  // clearing it afterwards would leave the node unready with no callback left to release it.
  m_bReady = false;
  AddLayout(kStampLayout, {{"tag_stp", &CGCCBMakeLoader<CGCCBPVPGoldParamLoader>}}, zivo::Vec2(150, 0), this,
            0, static_cast<void (RewardMessageNode::*)()>(&RewardMessageGoldNode::EndSuccessAnimation));
}

void RewardMessageGoldNode::EndSuccessAnimation() { m_bReady = true; }
