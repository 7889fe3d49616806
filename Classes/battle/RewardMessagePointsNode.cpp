/*
 * Plays a timed results sequence on a panel that BuildPoints has prepared. startMoveIn starts a
 * chain in which each step arranges the next: endMoveInStep, showPts, showAllPts, the stamp
 * layout's callback EndSuccessAnimation, changePts and at last changePtsFinish, which sets
 * m_bReady. Captions and numbers exist from the start but stay hidden until their step. Leaving
 * the scene cancels the chain.
 */
#include "battle/RewardMessagePointsNode.h"

#include "engine/control/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "ui/ccb/CGCCBLoaders.h"
#include "ui/widget/CLabelNumber.h"

bool RewardMessagePointsNode::BuildPoints(int shownGained, int before, int total, const char* title) {
  m_bReady = false;
  m_total = total;
  AddPicture("UI/BonusMenu/ResultBak.png", zivo::Vec2(0, 0));
  m_view = zivo::ScrollView::create(zivo::Size(486, 261));
  if (!m_view) return false;
  m_view->setAnchorPoint(zivo::Vec2(0, 0));
  // With its anchor at the corner, a 486 by 261 view placed at (-243, -122) is centred on the
  // node. The content's (243, 122) undoes that shift, so offsets inside it count from the panel's
  // centre.
  m_view->setPosition(-243, -122);
  m_view->setTouchEnabled(false);
  addChild(m_view);
  m_content = zivo::Node::create();
  m_content->setPosition(243, 122);
  m_content->setName("pointsContent");
  m_view->addChild(m_content);
  m_gainedCaption =
      AddLabel(TextString::GetTextString("GET_PTS"), 30, kDarkLabel, zivo::Vec2(-140, 0), m_content);
  m_totalCaption =
      AddLabel(TextString::GetTextString("ALL_PTS"), 30, kDarkLabel, zivo::Vec2(-140, -50), m_content);
  m_gainedNumber = CLabelNumber::create("fonts/number.fnt");
  m_totalNumber = CLabelNumber::create("fonts/number.fnt");
  const struct {
    CLabelNumber* number;
    zivo::Vec2 place;
    int value;
    const char* name;
  } numbers[] = {{m_gainedNumber, zivo::Vec2(120, 5), shownGained, "gainedPoints"},
                 {m_totalNumber, zivo::Vec2(120, -45), before, "totalPoints"}};
  for (const auto& entry : numbers) {
    // A number that could not be created is skipped, and the later steps test the pointers for the
    // same reason.
    if (!entry.number) continue;
    entry.number->setScale(0.7f);
    entry.number->setPosition(entry.place);
    entry.number->SetNumber(entry.value, true, true);
    entry.number->setName(entry.name);
    m_content->addChild(entry.number);
  }
  for (zivo::Node* hidden :
       {static_cast<zivo::Node*>(m_gainedCaption), static_cast<zivo::Node*>(m_totalCaption),
        static_cast<zivo::Node*>(m_gainedNumber), static_cast<zivo::Node*>(m_totalNumber)}) {
    if (hidden) hidden->setVisible(false);
  }
  // Added outside the view: the view's top edge is at -122 + 261 = 139, so a title centred at 140
  // would be cut off inside it.
  AddPicture(title, zivo::Vec2(0, 140));
  return true;
}

void RewardMessagePointsNode::startMoveIn() {
  scheduleOnce(&RewardMessagePointsNode::endMoveInStep, kMoveInWait);
}

void RewardMessagePointsNode::endMoveInStep(float delta) {
  endMoveIn(delta);
  scheduleOnce(&RewardMessagePointsNode::showPts, kShowPtsDelay);
}

void RewardMessagePointsNode::ShowNumbers(bool gained) {
  zivo::Node* caption = gained ? static_cast<zivo::Node*>(m_gainedCaption) : m_totalCaption;
  zivo::Node* number = gained ? static_cast<zivo::Node*>(m_gainedNumber) : m_totalNumber;
  if (caption) caption->setVisible(true);
  if (number) number->setVisible(true);
}

void RewardMessagePointsNode::showPts(float) {
  ShowNumbers(true);
  scheduleOnce(&RewardMessagePointsNode::showAllPts, kShowAllPtsDelay);
}

void RewardMessagePointsNode::showAllPts(float) {
  ShowNumbers(false);
  // No timer is set here: the sequence waits until the stamp layout calls EndSuccessAnimation.
  AddLayout(kStampLayout, {{"tag_stp", &CGCCBMakeLoader<CGCCBPVPPtsParamLoader>}}, zivo::Vec2(170, 0),
            m_content, 0,
            static_cast<void (RewardMessageNode::*)()>(&RewardMessagePointsNode::EndSuccessAnimation));
}

void RewardMessagePointsNode::EndSuccessAnimation() {
  scheduleOnce(&RewardMessagePointsNode::changePts, kChangePtsDelay);
}

void RewardMessagePointsNode::changePts(float) {
  if (m_totalNumber) m_totalNumber->SetNumber(m_total, false, true);
  AfterChangePts();
  scheduleOnce(&RewardMessagePointsNode::changePtsFinish, kFinishDelay);
}

void RewardMessagePointsNode::changePtsFinish(float) { m_bReady = true; }

void RewardMessagePointsNode::onExit() {
  // Timers go first, so that no step can run on the pointers cleared below. Those pointers do not
  // own their nodes and would dangle once the children are removed.
  unscheduleAllSelectors();
  removeAllChildrenWithCleanup(true);
  m_view = nullptr;
  m_content = nullptr;
  m_gainedCaption = m_totalCaption = nullptr;
  m_gainedNumber = m_totalNumber = nullptr;
  m_animations.clear();
  RewardMessageNode::onExit();
}
