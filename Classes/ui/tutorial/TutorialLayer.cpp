/*
 * Walks a list of tutorial steps with one index, m_current, which runs from -1 (not started) to
 * the step count (finished). Load fills the list; refresh and nextTutorialInfo move the index, and
 * ShowStep turns the step into dialog text, cover, finger, picture and timers. The flags
 * m_preparing and m_delayed, set there and cleared by the timer callbacks, decide whether
 * touchEnded may advance. touchBegan decides who gets a touch: true keeps it for this layer, false
 * lets it reach the controls below.
 */
#include "ui/tutorial/TutorialLayer.h"

#include "common/GameCommon.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/tutorial/CGTutorialInfoFile.h"
#include "ui/tutorial/TutorialDialogNode.h"
#include "ui/widget/CGVisibleArea.h"

namespace {

// Passes a null sprite through as null, so a picture that cannot be made leaves a null member. The
// code that uses these members checks for that. The returned pointer is only a reference; the
// parent holds the sprite.
zivo::Sprite* AddSprite(zivo::Node* parent, zivo::Sprite* sprite, const char* name, int zOrder) {
  if (!sprite) return nullptr;
  sprite->setName(name);
  sprite->setPosition(CGVisibleCentre());
  parent->addChild(sprite, zOrder);
  return sprite;
}

// The two moves cancel out, so the finger ends each cycle where it began and does not drift. One
// cycle takes 0.8 seconds, 0.4 each way.
zivo::RepeatForever* Swing(const zivo::Vec2& by) {
  const float seconds = TutorialLayer::kFingerSwingSeconds;
  return zivo::RepeatForever::create(
      zivo::Sequence::create(zivo::MoveBy::create(seconds, by), zivo::MoveBy::create(seconds, -by)));
}

}  // namespace

TutorialLayer* TutorialLayer::create() {
  auto* layer = new TutorialLayer();
  return zivo::finishCreate(layer, layer->init());
}

TutorialLayer::~TutorialLayer() { zivo::releaseAndClear(m_holeTexture); }

bool TutorialLayer::init() {
  if (!CGScreenLayer::init()) return false;
  setTouchEnabled(true);
  m_mask = AddSprite(this, zivo::Sprite::create(kMaskImage), "tutorialMask", 0);
  // The dialog is the one part that must exist, since ShowStep uses it without a null check; the
  // mask, hole and finger may be missing.
  m_dialog = TutorialDialogNode::create();
  if (!m_dialog) return false;
  m_dialog->setName("tutorialDialog");
  m_dialog->setPosition(CGVisibleCentre());
  addChild(m_dialog, kDialogZOrder);
  // An empty placeholder until the first hole step, when createMaskTexture replaces it with a
  // painted one.
  m_holeSprite = AddSprite(this, zivo::Sprite::create(), "tutorialHole", 0);
  Show(m_holeSprite, false);
  m_finger = AddSprite(this, zivo::Sprite::create(kFingerImage), "tutorialFinger", kFingerZOrder);
  Show(m_finger, false);
  return true;
}

void TutorialLayer::registerWithTouchDispatcher() {
  CGScreenLayer::registerWithTouchDispatcher();
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Entering the scene restarts the tutorial at its first step. With no steps loaded, this finishes
// at once and uses up the finish callback, so load the steps before adding the layer.
void TutorialLayer::onEnter() {
  CGScreenLayer::onEnter();
  refresh();
}

void TutorialLayer::onExit() {
  RemoveHole();
  CGScreenLayer::onExit();
}

bool TutorialLayer::Load(const std::string& path) {
  // No step is current until refresh or nextTutorialInfo runs; loading alone changes nothing on
  // screen.
  m_current = -1;
  return CGTutorialInfoFile::Read(
      path, CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo.m_tutorial, m_steps);
}

void TutorialLayer::refresh() {
  m_current = -1;
  nextTutorialInfo();
}

// Null before the first step and after the last. The pointer goes into m_steps, so it must not be
// kept across Load or showBattleIntro, which refill that list.
const TutorialInfo* TutorialLayer::getCurrentTutorialInfo() const {
  if (m_current < 0 || m_current >= static_cast<int>(m_steps.size())) return nullptr;
  return &m_steps[static_cast<size_t>(m_current)];
}

void TutorialLayer::SetCallBack(CommonCallBack done) { m_finish = std::move(done); }

void TutorialLayer::nextTutorialInfo() {
  const int count = static_cast<int>(m_steps.size());
  // Stops at count, so further calls after the end stay in the finish branch instead of running
  // past the list. With 3 steps the index goes -1, 0, 1, 2, 3 and then remains 3.
  m_current = m_current < count ? m_current + 1 : count;
  if (m_current >= count) {
    // Taken out before it runs: the callback may start the next stage's tutorial on this overlay.
    CommonCallBack done = std::move(m_finish);
    m_finish.reset();
    // Hidden before the callback runs, so a callback that shows the layer again is not undone
    // afterwards.
    setVisible(false);
    RemoveBattleIntro();
    done.invoke(nullptr);
    return;
  }
  // A copy, so the step stays valid even if m_steps is refilled while it is being shown.
  const TutorialInfo step = m_steps[static_cast<size_t>(m_current)];
  ShowStep(step);
  RemoveBattleIntro();
}

void TutorialLayer::ShowStep(const TutorialInfo& step) {
  m_dialog->setSentence(step.m_text.c_str(), step.m_icon);
  m_dialog->setPosition(step.m_position);
  const bool hole = step.m_type == TutorialInfo::E_HOLE || step.m_type == TutorialInfo::E_HOLE_WITH_FINGER;
  // Must come before ShowCover, because it replaces m_holeSprite and ShowCover then sets the
  // visibility of the new one.
  if (hole) createMaskTexture(step.m_rect, step.m_frame == 1);
  // Ends the swing of the previous step; otherwise two swings would move the finger at once.
  if (m_finger) m_finger->stopAllActions();
  if (step.m_type == TutorialInfo::E_HOLE_WITH_FINGER) PointFinger(step);
  ShowCover(step);

  // A timer of an earlier step must not end this one's wait.
  unschedule(&TutorialLayer::endPrepare);
  unschedule(&TutorialLayer::execDelay);
  if (step.m_pre >= 1) {
    scheduleOnce(&TutorialLayer::endPrepare, static_cast<float>(step.m_pre) / 1000);
    // Runs after ShowCover to override what that has just made visible; endPrepare later calls
    // ShowCover again to restore it.
    startPrepare();
  } else {
    m_preparing = false;
  }
  // Both timers start now and run side by side, so taps stay blocked until the later one fires.
  // With m_pre 500 and m_delay 2000 that is 2 seconds, not 2.5.
  if (step.m_delay >= 1) {
    scheduleOnce(&TutorialLayer::execDelay, static_cast<float>(step.m_delay) / 1000);
    m_delayed = true;
  } else {
    m_delayed = false;
  }
  if (!step.m_pic.empty()) ShowPicture(step.m_pic);
}

void TutorialLayer::ShowCover(const TutorialInfo& step) {
  switch (step.m_type) {
    case TutorialInfo::E_HOLE:
      // The hole sprite stands in for the mask here; showing both would dim the hole as well.
      Show(m_mask, false);
      Show(m_holeSprite, true);
      Show(m_finger, false);
      break;
    case TutorialInfo::E_HOLE_WITH_FINGER:
      Show(m_mask, false);
      Show(m_holeSprite, true);
      Show(m_finger, true);
      break;
    default:
      Show(m_mask, step.m_nomask == 0);
      Show(m_holeSprite, false);
      Show(m_finger, false);
      break;
  }
}

// The rectangle's origin is its centre. For centre (300, 200) and size 100 x 60, a finger on the
// left starts at x = 300 - 50 - 40 = 210, and one above starts at y = 200 + 30 + 20 = 250.
void TutorialLayer::PointFinger(const TutorialInfo& step) {
  if (!m_finger) return;
  const zivo::Rect& rect = step.m_rect;
  if (step.m_fingerleft != 0) {
    m_finger->setRotation(270);
    m_finger->setPosition(rect.origin.x - rect.size.width * 0.5f - 40, rect.origin.y);
    m_finger->runAction(Swing(zivo::Vec2(kFingerSwing, 0)));
  } else {
    m_finger->setRotation(0);
    m_finger->setPosition(rect.origin.x, rect.origin.y + rect.size.height * 0.5f + 20);
    m_finger->runAction(Swing(zivo::Vec2(0, kFingerSwing)));
  }
}

void TutorialLayer::ShowPicture(const std::string& file) {
  if (m_picture) {
    m_picture->removeFromParentAndCleanup(true);
    m_picture = nullptr;
  }
  m_picture = AddSprite(this, zivo::Sprite::create(file), "tutorialPicture", kPictureZOrder);
}

void TutorialLayer::RemoveBattleIntro() {
  if (!m_battleIntro) return;
  m_battleIntro->removeFromParentAndCleanup(true);
  m_battleIntro = nullptr;
}

void TutorialLayer::startPrepare() {
  const TutorialInfo* step = getCurrentTutorialInfo();
  if (!step) return;
  const bool hole = step->m_type == TutorialInfo::E_HOLE || step->m_type == TutorialInfo::E_HOLE_WITH_FINGER;
  // A hole step gets the full mask while it prepares, whatever its m_nomask says, so that the hole
  // does not appear early.
  Show(m_mask, hole || step->m_nomask == 0);
  Show(m_holeSprite, false);
  Show(m_finger, false);
  Show(m_dialog, false);
  m_preparing = true;
}

void TutorialLayer::endPrepare(float) {
  m_preparing = false;
  if (const TutorialInfo* step = getCurrentTutorialInfo()) ShowCover(*step);
  Show(m_dialog, true);
}

void TutorialLayer::execDelay(float) { m_delayed = false; }

void TutorialLayer::showBattleIntro() {
  TutorialInfo intro;
  intro.m_position = zivo::Vec2(1000, 0);  // the speech box out of sight
  m_steps.assign(1, intro);
  // Has to run before the new node is stored: nextTutorialInfo calls RemoveBattleIntro, which
  // would take the node away again. An introduction still on show is dropped by the same call.
  refresh();
  CGScreenFactories::NodeFactory factory = CGScreenFactories::GetBattleFieldIntro();
  zivo::Node* node = factory ? factory() : nullptr;
  if (!node) return;
  node->setPosition(0, 0);
  addChild(node);
  m_battleIntro = node;
}

void TutorialLayer::createMaskTexture(const zivo::Rect& rect, bool frame) {
  // Painted before the old hole is removed, so a failed paint leaves the existing sprite and
  // texture in place.
  if (!m_holeMask.Paint(rect, frame)) {
    GameCommon::GameLog("tutorial createMaskTexture fail");
    return;
  }
  RemoveHole();
  m_holeTexture = zivo::Texture2D::createWithData(
      m_holeMask.Data(), CGTutorialHoleMask::kByteCount, zivo::Texture2D::E_PIXEL_RGBA8888,
      CGTutorialHoleMask::kWidth, CGTutorialHoleMask::kHeight, "tutorialHole");
  if (!m_holeTexture) return;
  // The layer's own reference, given back by RemoveHole or the destructor. Both clear the pointer,
  // so it is released once.
  m_holeTexture->retain();
  m_holeSprite = AddSprite(this, zivo::Sprite::createWithTexture(m_holeTexture), "tutorialHole", 0);
  if (m_holeSprite) m_holeSprite->setScale(CGTutorialHoleMask::kScale);
}

void TutorialLayer::RemoveHole() {
  if (m_holeSprite) {
    m_holeSprite->removeFromParentAndCleanup(true);
    m_holeSprite = nullptr;
  }
  zivo::releaseAndClear(m_holeTexture);
}

// Built from a rectangle whose origin is its centre. For centre (100, 200) and size 100 x 40 the
// result starts at (55, 178) and measures 95 x 38, so it covers x 55 to 150 and y 178 to 216.
zivo::Rect TutorialLayer::HitRect(const TutorialInfo& step) {
  const zivo::Rect& rect = step.m_rect;
  const float w = rect.size.width;
  const float h = rect.size.height;
  return zivo::Rect(rect.origin.x - w / 2 + w / 20, rect.origin.y - h / 2 - h / 20, w - w / 20, h - h / 20);
}

bool TutorialLayer::touchBegan(zivo::Touch* touch) {
  if (!isVisible()) return false;
  const TutorialInfo* step = getCurrentTutorialInfo();
  if (!step) return false;
  // Claiming the touch during a wait also keeps it from the controls below, even inside the hole
  // of a finger step.
  if (m_delayed || m_preparing || step->m_type != TutorialInfo::E_HOLE_WITH_FINGER) return true;
  zivo::Node* parent = getParent();
  const zivo::Vec2 point = parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
  return !HitRect(*step).containsPoint(point);
}

void TutorialLayer::touchEnded(zivo::Touch*) {
  // The flags are tested again on release, so a touch that began during a wait and ends after it
  // still advances the step.
  if (m_delayed || m_preparing) return;
  const TutorialInfo* step = getCurrentTutorialInfo();
  if (step && step->m_type != TutorialInfo::E_HOLE_WITH_FINGER) nextTutorialInfo();
}

void TutorialLayer::Show(zivo::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}
