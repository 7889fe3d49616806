/*
 * Adds a streak effect, a threshold effect and a streak-reset exit to the points sequence of the
 * base class. init stores the multiplier in the shared player model, builds the panel and decides
 * once whether a points reward was crossed. The base's steps then call endMoveIn, AfterChangePts
 * and changePtsFinish in that order. The node becomes ready in changePtsFinish or, after a reset,
 * when the closing layout calls back.
 */
#include "battle/RewardMessagePVPNode.h"

#include "core/event/CGSpecialLevelShow.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/rank/CGSpecialLevelClientInfo.h"
#include "engine/base/Create.h"
#include "engine/control/ScrollView.h"
#include "ui/ccb/CGCCBLoaders.h"

RewardMessagePVPNode* RewardMessagePVPNode::create(int before, int after, int gained, float multiplier,
                                                   int streak, bool won) {
  auto* node = new RewardMessagePVPNode();
  return zivo::finishCreate(node, node->init(before, after, gained, multiplier, streak, won));
}

bool RewardMessagePVPNode::init(int before, int after, int gained, float multiplier, int, bool won) {
  if (!zivo::Node::init()) return false;
  CGPlayerClientInfoManager::Instance()->m_ptsParam = multiplier;
  if (!BuildPoints(gained, before, after,
                   won ? "UI/BonusMenu/BattleVictory.png" : "UI/BonusMenu/BattleFailed.png"))
    return false;
  const CGSpecialLevelShow* show = CGSpecialLevelShow::GetInstance();
  if (const CGSpecialLevelClientInfo* level = show ? show->GetCurrentSpecialLevelInfo() : nullptr) {
    for (const auto& reward : level->m_specialReward.m_ptsRewards) {
      // A reward counts when it lies above the old total and at or below the new one. Going from
      // 90 to 100, a reward at 100 counts and one at 90 does not, having been reached earlier.
      if (before < reward.m_pts && reward.m_pts <= after) m_threshold = true;
    }
  }
  return true;
}

void RewardMessagePVPNode::endMoveIn(float) {
  AddLayout("ccbPic/ccbPic/eft_cob.ccbi",
            {{"combo_window", &CGCCBMakeLoader<CGCCBEffectLoader>},
             {"combo_number", &CGCCBMakeLoader<CGCCBComboNumberLoader>}},
            zivo::Vec2(-570, -835), m_content, 50, nullptr);
}

void RewardMessagePVPNode::AfterChangePts() {
  if (m_threshold)
    AddLayout("ccbPic/ccbPic/eft_cobSuc.ccbi", {}, zivo::Vec2(-230, -150), m_content, 50, nullptr);
}

void RewardMessagePVPNode::changePtsFinish(float) {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  // A combo of 1 selects the reset exit. Without content or view there is nothing to move out, so
  // the node must turn ready here.
  if (model->m_playerInfo.m_pvpEventInfo.m_combo != 1 || !m_content || !m_view) {
    m_bReady = true;
    return;
  }
  // The streak was reset: the content leaves with the streak-reset layout, which takes it in.
  Zivo2dPtr<zivo::Node> content(m_content);
  m_content->removeFromParentAndCleanup(false);
  // Set before AddLayout, so that the model already holds the node while the layout is being
  // built.
  model->m_pvpRewardLayerRootNode = content.get();
  m_content = nullptr;
  AddLayout("ccbPic/ccbPic/eft_cobMax.ccbi", {{"txt_cob", &CGCCBMakeLoader<CGCCBComboClearMoveOutLoader>}},
            zivo::Vec2(243, 122), m_view, 0,
            static_cast<void (RewardMessageNode::*)()>(&RewardMessagePVPNode::EndComboClearAnimation1));
  // The layout's node has taken the content in; the model no longer hands it out.
  if (model->m_pvpRewardLayerRootNode == content.get()) model->m_pvpRewardLayerRootNode = nullptr;
}

void RewardMessagePVPNode::EndComboClearAnimation1() { m_bReady = true; }
