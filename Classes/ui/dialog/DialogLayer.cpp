/*
 * Plays one dialog on an overlay by cycling a ring of sentence boxes. showDialog picks the dialog
 * and resets the state, onEnter builds the boxes and shows the first sentence, taps bring the next
 * ones, and endDialog detaches the overlay before running the callback. showDialog has to come
 * before the overlay enters the stage, because it empties m_boxes and nextDialogNode ends the
 * dialog when there are none.
 */
#include "ui/dialog/DialogLayer.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "ui/dialog/DialogNode.h"
#include "ui/dialog/DialogTextInfo.h"
#include "ui/dialog/DialogTextInfoManager.h"
#include "ui/widget/CGVisibleArea.h"

namespace {
constexpr float kSentenceY = 350;
constexpr float kCentreX = 320;
}  // namespace

DialogLayer* DialogLayer::create() {
  auto* layer = new DialogLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool DialogLayer::init() {
  if (!CGScreenLayer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void DialogLayer::registerWithTouchDispatcher() {
  CGScreenLayer::registerWithTouchDispatcher();
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void DialogLayer::showDialog(int id, CommonCallBack done) {
  // Stored before the read check, so a dialog already read still runs `done`: the null m_dialog
  // makes nextDialogNode end it on entry.
  m_endCallback = std::move(done);
  DialogTextInfoManager* dialogs = DialogTextInfoManager::Create();
  if (dialogs->IsDialogRead(id)) {
    m_dialog = nullptr;
    return;
  }
  m_wait = 0;
  m_shownCount = 0;
  m_boxes.clear();
  m_dialog = dialogs->GetDialogText(id);
  schedule(&DialogLayer::exec);
  // Must follow the IsDialogRead check: saved earlier, a tracked dialog would count as read at
  // once and not be shown.
  dialogs->SaveDialogProcess(id);
}

void DialogLayer::onEnter() {
  CGScreenLayer::onEnter();
  if (zivo::Sprite* mask = zivo::Sprite::create(kMaskImage)) {
    mask->setName("dialogMask");
    mask->setPosition(CGVisibleCentre());
    addChild(mask);
  }
  m_boxes.clear();
  for (int i = 0; i < kBoxCount; ++i) {
    DialogNode* box = DialogNode::create();
    if (!box) continue;
    box->setName("dialogBox" + std::to_string(i));
    // Box 0 starts highest, at 350 + 160 * 5 = 1150, and box 5 at 350, so the front of the deque
    // is the top box.
    box->setPosition(kCentreX, kSentenceY + kBoxStep * static_cast<float>(kBoxCount - 1 - i));
    box->setVisible(false);
    addChild(box);
    m_boxes.push_back(box);
  }
  nextDialogNode();
}

void DialogLayer::onExit() {
  CGScreenLayer::onExit();
  removeAllChildrenWithCleanup(true);
  m_boxes.clear();
}

void DialogLayer::nextDialogNode() {
  if (!m_dialog || m_shownCount >= static_cast<int>(m_dialog->m_sentences.size()) || m_boxes.empty()) {
    endDialog();
    return;
  }
  const DialogSentenceInfo& sentence = m_dialog->m_sentences[static_cast<size_t>(m_shownCount)];
  ++m_shownCount;
  DialogNode* front = m_boxes.front();
  // The other boxes rise one step, the second from 990 to 1150, so the next front is again the top
  // one, fully faded when it is taken away for reuse.
  for (DialogNode* box : m_boxes) {
    box->stopAllActions();
    if (box != front) box->runAction(zivo::MoveBy::create(kSlideSeconds, zivo::Vec2(0, kBoxStep)));
  }
  front->setPosition(sentence.m_left ? -kCentreX : kCentreX * 3, kSentenceY);
  front->runAction(
      zivo::Sequence::create(zivo::DelayTime::create(kSlideDelay),
                             zivo::MoveTo::create(kSlideSeconds, zivo::Vec2(kCentreX, kSentenceY))));
  front->setVisible(true);
  front->setSentence(&sentence);
  m_boxes.pop_front();
  m_boxes.push_back(front);
  // The slides end after 0.1 + 0.2 = 0.3 s, inside this 0.4 s wait, so the next sentence does not
  // stop a box halfway and spoil the 160 spacing.
  m_wait = kTapWait;
}

void DialogLayer::exec(float delta) {
  if (m_wait > 0) m_wait -= delta;
}

bool DialogLayer::touchBegan(zivo::Touch*) {
  if (m_wait <= 0) nextDialogNode();
  // Claimed also during the wait, so an early tap does not reach the layers below.
  return true;
}

void DialogLayer::endDialog() {
  unscheduleAllSelectors();
  // Held while the callback runs: removing the layer may drop the last reference to it.
  zivo::RefPtr<DialogLayer> self(this);
  removeFromParentAndCleanup(true);
  m_dialog = nullptr;
  m_boxes.clear();
  // Taken out first: the callback may show the next dialog on this overlay.
  CommonCallBack done = std::move(m_endCallback);
  m_endCallback.reset();
  done.invoke(nullptr);
}
