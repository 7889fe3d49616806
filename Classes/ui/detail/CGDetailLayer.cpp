/*
 * Builds the frame the detail pop-ups share and carries their buttons' answers back to the opener.
 * A subclass calls initFrame from its init; AddButton needs the dialog made there, since the
 * buttons are its children. A tap ends in CallBack, which packs the code into a pointer for
 * m_callBack. Leaving the stage drops the callback and the action buttons, while the frame stays
 * for the next entry.
 */
#include "ui/detail/CGDetailLayer.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/scene/LoginScene.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGVisibleArea.h"

bool CGDetailLayer::initFrame(const char* body) {
  if (!CGScreenLayer::init()) return false;
  setTouchMode(E_TOUCHES_ONE_BY_ONE);
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
  const zivo::Vec2 centre = CGVisibleCentre();
  if (zivo::Sprite* mask = zivo::Sprite::create(kMaskImage)) {
    mask->setPosition(centre);
    mask->setName("detailMask");
    addChild(mask);
  }
  m_dialog = zivo::Sprite::create(kDialogImage);
  // Only the dialog is essential, as the parts below hang on it. A missing mask, title, body or
  // close button picture leaves that part out and the frame still succeeds.
  if (m_dialog == nullptr) return false;
  m_dialog->setPosition(centre);
  m_dialog->setName("dialog");
  addChild(m_dialog);
  AddPicture(m_dialog, kTitleImage, zivo::Vec2(307, 800), "title");
  AddPicture(m_dialog, body, zivo::Vec2(307, 243), "body");
  m_closeButton = CGControlButton::CreateWithImages("UI/Common/CloseBtn1.png", "UI/Common/CloseBtn2.png");
  if (m_closeButton != nullptr) {
    if (zivo::Scale9Sprite* selected = zivo::Scale9Sprite::create("UI/Common/CloseBtn3.png"))
      m_closeButton->setBackgroundSpriteForState(selected, zivo::E_CONTROL_STATE_SELECTED);
    m_closeButton->setPosition(52, 773);
    // One below the layer's own priority, so the button gets its touch before the layer, which
    // accepts every touch, takes it.
    m_closeButton->setTouchPriority(kButtonPriority);
    m_closeButton->setName("closeButton");
    // Close answers as soon as the finger lands, unlike the action buttons, which wait for a
    // release inside and so can be cancelled by sliding off.
    m_closeButton->addTargetWithActionForControlEvents(this, &CGDetailLayer::onBtnClose,
                                                       zivo::E_CONTROL_EVENT_TOUCH_DOWN);
    m_dialog->addChild(m_closeButton);
  }
  return true;
}

CGControlButton* CGDetailLayer::AddButton(const char* normal, const char* pressed, const zivo::Vec2& position,
                                          zivo::Ref* target, void (zivo::Ref::*handler)(zivo::Ref*, unsigned),
                                          const char* disabled) {
  CGControlButton* button = CGControlButton::CreateWithImages(normal, pressed, disabled);
  if (button == nullptr || m_dialog == nullptr) return nullptr;
  button->setPosition(position);
  button->setTouchPriority(kButtonPriority);
  button->addTargetWithActionForControlEvents(target, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_dialog->addChild(button);
  return button;
}

zivo::Sprite* CGDetailLayer::AddPicture(zivo::Node* host, const char* image, const zivo::Vec2& position,
                                        const char* name) {
  zivo::Sprite* picture = zivo::Sprite::create(image);
  if (picture == nullptr) return nullptr;
  picture->setPosition(position);
  picture->setName(name);
  host->addChild(picture);
  return picture;
}

// Null passes straight through, so m_actionButtons holds only real buttons and onExit can use them
// unchecked. The list keeps plain pointers and relies on the dialog to hold the buttons.
CGControlButton* CGDetailLayer::KeepActionButton(const char* name, CGControlButton* button) {
  if (button == nullptr) return nullptr;
  button->setName(name);
  m_actionButtons.push_back(button);
  return button;
}

// The slot is a reference: the old node is removed and the caller's pointer then holds the new
// one. The node hangs on the pop-up, not on the dialog, so its position is in the pop-up's
// coordinates.
zivo::Node* CGDetailLayer::ResetNode(zivo::Node*& slot, const char* name) {
  Drop(slot);
  slot = zivo::Node::create();
  slot->setName(name);
  addChild(slot);
  return slot;
}

void CGDetailLayer::ListenTutorial(CGControlButton* button) {
  LoginScene* scene = LoginScene::GetRunning();
  if (scene != nullptr && button != nullptr) scene->AddTutorialListener(button);
}

void CGDetailLayer::onBtnClose(zivo::Ref*, unsigned) { CallBack(0); }

void CGDetailLayer::CallBack(int code) {
  // The opener may remove the pop-up during this call, which brings on onExit and resets
  // m_callBack, so nothing that needs the callback should follow.
  if (m_callBack.isSet()) m_callBack.invoke(Code(code));
}

bool CGDetailLayer::touchBegan(zivo::Touch*) { return true; }

void CGDetailLayer::onExit() {
  CGScreenLayer::onExit();
  m_callBack.reset();
  // The close button is not in this list and stays on the dialog with the rest of the frame.
  for (CGControlButton* button : m_actionButtons) button->removeFromParentAndCleanup(true);
  m_actionButtons.clear();
}
