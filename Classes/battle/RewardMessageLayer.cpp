/*
 * Turns the outcome of a battle or another grant into a row of pop-up nodes and shows them one by
 * one. ShowRewardMessage picks the nodes by kind and battle type, adds level-up and item nodes
 * behind them, and starts exec as a per-frame timer. m_showTimer drives everything: it counts down
 * for the current node, starts the slide-out at 0.3 s and calls nextNode at 0. When the queue is
 * empty EndRewardMessage takes the layer off its parent and runs the collected callbacks. The
 * queue holds plain pointers; the nodes live as children of the layer.
 */
#include "battle/RewardMessageLayer.h"

#include "battle/RewardMessageBossNode.h"
#include "battle/RewardMessageExpGoldNode.h"
#include "battle/RewardMessageGoldNode.h"
#include "battle/RewardMessageItemNode.h"
#include "battle/RewardMessageLevelupNode.h"
#include "battle/RewardMessagePVPFailNode.h"
#include "battle/RewardMessagePVPNode.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/record/CGPlayerInfo.h"
#include "core/reward/CGGeneralRewardInfo.h"
#include "core/reward/CGGeneralRewardsReturn.h"
#include "engine/actions/Tweens.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

const zivo::Vec2 RewardMessageLayer::kWaitingPlace(1040, 350);
const zivo::Vec2 RewardMessageLayer::kShownPlace(320, 350);
const zivo::Vec2 RewardMessageLayer::kGonePlace(-600, 350);

RewardMessageLayer* RewardMessageLayer::create() {
  auto* layer = new RewardMessageLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool RewardMessageLayer::init() {
  if (!zivo::Layer::init()) return false;
  setTouchEnabled(true);
  setVisible(false);
  return true;
}

void RewardMessageLayer::registerWithTouchDispatcher() {
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool RewardMessageLayer::IsBattleKind(int kind) {
  return kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 6;
}

// Accepts null, so the result of a failed create can be passed straight in and is just left out.
// The node is added as a child here, long before its turn, and stays hidden until nextNode shows
// it.
void RewardMessageLayer::Queue(zivo::Node* node) {
  if (!node) return;
  node->setPosition(kWaitingPlace);
  node->setVisible(false);
  addChild(node);
  m_nodeQueue.push_back(node);
}

bool RewardMessageLayer::ShowRewardMessage(const CGPlayerInfo& before, const CGPlayerInfo& after,
                                           const CGGeneralRewardsReturn& rewards, int kind,
                                           CommonCallBack done) {
  // A call during a running queue must not clear it or restart the timer; it only appends nodes
  // and its callback.
  const bool joining = m_running;
  if (!joining) {
    m_currentNode = nullptr;
    m_nodeQueue.clear();
  }
  const size_t queuedBefore = m_nodeQueue.size();
  const int type = CGPlayerClientInfoManager::Instance()->m_currentBattleType;
  const bool battle = IsBattleKind(kind);
  const bool won = kind == 1 || kind == 2 || kind == 5;
  if (battle && type == CGPlayerClientInfoManager::CBT_PVP) {
    if (kind == 1 || kind == 5) {
      Queue(RewardMessagePVPNode::create(before.m_pvpEventInfo.m_pts, after.m_pvpEventInfo.m_pts,
                                         rewards.m_pts, rewards.m_ptsparam, after.m_pvpEventInfo.m_combo,
                                         true));
    } else {
      Queue(RewardMessagePVPFailNode::create());
    }
    if (rewards.m_gold >= 1) Queue(RewardMessageGoldNode::create(rewards.m_gold, rewards.m_goldparam));
  } else if (battle && type == CGPlayerClientInfoManager::CBT_BOSS_EVENT) {
    // The count shown is the chances used out of 10: with 7 left after the battle it is 3.
    Queue(RewardMessageBossNode::create(before.m_bossEventInfo.m_pts, rewards.m_pts,
                                        10 - after.m_bossEventInfo.m_chance, rewards.m_ptsparam,
                                        kind == 1 || kind == 5));
  } else if (battle || kind == 4) {
    // Only kinds 1 and 2 carry the condition text. With an empty text the node shows no
    // conditions' stamp, so the flag kind != 2 has no visible effect for the other kinds.
    const std::string text = (kind == 1 || kind == 2)
                                 ? CGPlayerClientInfoManager::Instance()->m_currentConditionStr
                                 : std::string();
    Queue(RewardMessageExpGoldNode::create(rewards.m_exp, rewards.m_expparam, rewards.m_gold,
                                           rewards.m_goldparam, battle, won, text, kind != 2));
  } else if (rewards.m_gold >= 1) {
    Queue(RewardMessageGoldNode::create(rewards.m_gold, rewards.m_goldparam));
  }
  // Queued after the result and before the items, so the pop-ups appear in that order. An
  // unchanged level adds nothing.
  if (before.m_baseInfo.m_level < after.m_baseInfo.m_level)
    Queue(RewardMessageLevelupNode::create(before.m_baseInfo, after.m_baseInfo));
  parseRewards(rewards);

  // Stored before the check for an empty queue, since EndRewardMessage runs only what is in
  // m_callBacks.
  if (done.isSet()) m_callBacks.push_back(std::move(done));
  if (joining) return m_nodeQueue.size() > queuedBefore || m_currentNode != nullptr;
  if (m_nodeQueue.empty()) {
    // Nothing to show: the caller still goes on.
    setVisible(false);
    EndRewardMessage();
    return false;
  }
  m_running = true;
  setVisible(true);
  schedule(&RewardMessageLayer::exec);
  nextNode();
  return true;
}

// Queues the amounts in the order of the table, then cards, strategies and inscriptions. Amounts
// of 0 or less are skipped. Each card entry gets a pop-up of its own, so two equal cards show
// twice, while an inscription entry shows once with its count.
void RewardMessageLayer::parseRewards(const CGGeneralRewardsReturn& rewards) {
  const std::pair<int, int> amounts[] = {
      {CGGeneralRewardInfo::E_TICKET, rewards.m_ticket},
      {CGGeneralRewardInfo::E_MONEY, rewards.m_money},
      {CGGeneralRewardInfo::E_GINSENG, rewards.m_ginseng},
      {CGGeneralRewardInfo::E_AP, rewards.m_ap},
      {CGGeneralRewardInfo::E_GANODERMA, rewards.m_ganoderma},
      {CGGeneralRewardInfo::E_TOKEN, rewards.m_token},
  };
  for (const auto& [type, value] : amounts) {
    if (value <= 0) continue;
    CGGeneralRewardInfo item;
    item.m_type = type;
    item.m_value = value;
    createRewardItemNode(item);
  }
  for (const auto& card : rewards.m_cards) {
    CGGeneralRewardInfo item;
    item.m_type = CGGeneralRewardInfo::E_CARD;
    item.m_card.m_id = card.m_CardID;
    createRewardItemNode(item);
  }
  for (const auto& strategy : rewards.m_strategies) {
    CGGeneralRewardInfo item;
    item.m_type = CGGeneralRewardInfo::E_STRATEGY;
    item.m_strategy.m_id = strategy.m_StrategyID;
    createRewardItemNode(item);
  }
  for (const auto& inscription : rewards.m_inscriptions) {
    CGGeneralRewardInfo item;
    item.m_type = CGGeneralRewardInfo::kInscriptionType;
    item.m_inscription = inscription;
    createRewardItemNode(item);
  }
}

void RewardMessageLayer::createRewardItemNode(const CGGeneralRewardInfo& reward) {
  Queue(RewardMessageItemNode::create(reward));
}

void RewardMessageLayer::nextNode() {
  if (m_nodeQueue.empty()) {
    EndRewardMessage();
    return;
  }
  // The node leaves the queue but remains a child of the layer, which keeps it alive while
  // m_currentNode points to it.
  m_currentNode = m_nodeQueue.front();
  m_nodeQueue.pop_front();
  m_currentNode->setVisible(true);
  m_currentNode->runAction(zivo::MoveTo::create(kMoveSeconds, kShownPlace));
  m_showTimer = kShowSeconds;
  if (auto* node = dynamic_cast<RewardMessageNode*>(m_currentNode)) node->startMoveIn();
}

// Runs each frame. From 15.6 s the timer reaches 0.3 after 15.3 s, which starts the slide-out, and
// 0 after another 0.3 s, which brings the next node. The full time runs out even for a node that
// is not ready; readiness only holds back taps.
void RewardMessageLayer::exec(float delta) {
  const float before = m_showTimer;
  if (m_showTimer > 0) m_showTimer -= delta;
  if (m_showTimer <= 0) {
    nextNode();
    return;
  }
  // Comparing the timer before and after the step catches the crossing of 0.3 s, so the slide-out
  // starts once per node and not on each later frame.
  if (before >= kMoveSeconds && m_showTimer < kMoveSeconds && m_currentNode) {
    // Any slide-in still running is stopped first, so two moves never compete for the position.
    m_currentNode->stopAllActions();
    m_currentNode->setPosition(kShownPlace);
    m_currentNode->runAction(zivo::MoveTo::create(kMoveSeconds, kGonePlace));
    if (auto* node = dynamic_cast<RewardMessageNode*>(m_currentNode)) node->startMoveOut();
  }
}

// A tap counts only while the timer is between 0.3 and 15.3, that is, outside both slides. It sets
// 0.30001, just above the crossing point, so the next normal frame starts the slide-out as if the
// time had run out. Other touches are claimed without effect.
bool RewardMessageLayer::touchBegan(zivo::Touch*) {
  auto* node = dynamic_cast<RewardMessageNode*>(m_currentNode);
  const bool ready = !node || node->IsReady();
  if (ready && m_showTimer > kMoveSeconds && m_showTimer < kShowSeconds - kMoveSeconds)
    m_showTimer = kTapEnds;
  return true;
}

void RewardMessageLayer::EndRewardMessage() {
  // Leaving the parent may drop the last other reference to the layer; this one keeps it alive
  // until the callbacks have run.
  Zivo2dPtr<RewardMessageLayer> keep(this);
  unscheduleAllSelectors();
  removeAllChildrenWithCleanup(true);
  m_currentNode = nullptr;
  m_nodeQueue.clear();
  // Cleared before the callbacks, so that a ShowRewardMessage call from one of them starts afresh
  // instead of joining a queue that has ended.
  m_running = false;
  if (getParent()) removeFromParentAndCleanup(true);
  // Taken out first: a callback may start the next queue.
  std::vector<CommonCallBack> callBacks = std::move(m_callBacks);
  m_callBacks.clear();
  for (CommonCallBack& callBack : callBacks) callBack.invoke(nullptr);
}
