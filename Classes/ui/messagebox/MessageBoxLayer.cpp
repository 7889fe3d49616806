/*
 * Builds one message box and refills it for each message. init lays out the mask, the box and its
 * buttons in their hidden state, SetMessage swaps in the title and the content of the given type,
 * and the animation calls (start, update until it returns false, end) bring the box in and out.
 * Taps and buttons lead to Answer, which works only while m_clickable is set, so the box stays
 * mute until EndAnimateIn has run. m_type selects both the content and the form of the answer and
 * has to be 0 to 3.
 */
#include "ui/messagebox/MessageBoxLayer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/EditBox.h"
#include "ui/messagebox/MessageBoxButton.h"
#include "ui/messagebox/MessageBoxText.h"
#include "ui/widget/CGVisibleArea.h"
#include "ui/widget/VqCursorTextField.h"

const int MessageBoxLayer::s_ok = 0;
const int MessageBoxLayer::s_yes = 1;
const int MessageBoxLayer::s_no = 2;

namespace {
// Answers travel as void*, so the handler gets the constant's address and reads an int through it.
// It must not write there, because the object is const.
void* answerOf(const int& value) { return const_cast<int*>(&value); }
}  // namespace

MessageBoxLayer* MessageBoxLayer::create() {
  auto* layer = new MessageBoxLayer();
  return zivo::finishCreate(layer, layer->init());
}

MessageBoxLayer::~MessageBoxLayer() = default;

bool MessageBoxLayer::init() {
  if (!zivo::Layer::init()) return false;
  setTouchEnabled(true);
  m_mask = zivo::Sprite::create("UI/Common/bgmask.png");
  m_box = zivo::Sprite::create("UI/Common/MessageBoxBG.png");
  if (!m_mask || !MessageBoxButton::AddYesNo(m_box, this, m_yesButton, m_noButton)) return false;
  m_mask->setPosition(CGVisibleCentre());
  m_mask->setOpacity(0);
  m_mask->setName("mask");
  addChild(m_mask);
  m_box->setPosition(CGVisibleCentre());
  m_box->setScale(0.001f);
  m_box->setName("boxBackground");
  m_mask->addChild(m_box);
  return true;
}

void MessageBoxLayer::registerWithTouchDispatcher() {
  zivo::Layer::registerWithTouchDispatcher();
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void MessageBoxLayer::RemoveContent() {
  // The title is not in the list, since ReplaceTitle swaps it. The pointers are cleared afterwards
  // because removal can free the nodes, and onYes tests them to see whether a field exists.
  zivo::Node* parts[] = {m_messageLabel, m_inputBackground, m_inputField, m_editBox};
  for (zivo::Node* part : parts) {
    if (part) part->removeFromParentAndCleanup(true);
  }
  m_messageLabel = nullptr;
  m_inputBackground = nullptr;
  m_inputField = nullptr;
  m_editBox = nullptr;
}

void MessageBoxLayer::SetMessage(int type, const std::string& text, CommonCallBack answer,
                                 const std::string& title) {
  m_type = type;
  bool buttons = type == 1 || type == 2 || type == 3;
  m_yesButton->setVisible(buttons);
  m_noButton->setVisible(buttons);
  MessageBoxText::ReplaceTitle(m_box, m_titleLabel, title);
  RemoveContent();

  if (type == 0 || type == 1) {
    m_messageLabel = MessageBoxText::AddMessage(m_box, type, text);
  } else if (type == 2) {
    m_inputBackground = zivo::Sprite::create("UI/StartMenu/InputBak.png");
    if (m_inputBackground) {
      m_inputBackground->setPosition(260, 130);
      m_box->addChild(m_inputBackground);
    }
    m_inputField = VqCursorTextField::textFieldWithPlaceHolder(text.c_str(), "Thonburi", 28);
    if (m_inputField) {
      m_inputField->setPosition(260, 130);
      m_inputField->setDesignedSize(zivo::Size(200, 60));
      m_inputField->setLimitNum(6);
      m_inputField->setColor(zivo::Color3B(78, 45, 4));
      // One below the layer's own -1000, so the field gets its touch before touchBegan claims it.
      m_inputField->setTouchPriority(kInputTouchPriority);
      m_inputField->setName("inputField");
      m_box->addChild(m_inputField);
      m_inputField->openIME();
    }
  } else if (type == 3) {
    zivo::Scale9Sprite* background = zivo::Scale9Sprite::create("UI/Common/img_shrIpt.png");
    m_editBox =
        zivo::EditBox::create(zivo::Size(464, 88), zivo::Vec2(16, 14), zivo::Vec2(0, 0), "Thonburi", 24,
                              zivo::Size(432, 62), zivo::E_ALIGN_LEFT, zivo::E_VALIGN_TOP, background);
    if (m_editBox) {
      m_editBox->setPosition(260, 133);
      m_editBox->setFontColor(zivo::Color3B(51, 0, 0));
      m_editBox->setMaxLength(120);
      m_editBox->setPlaceHolder(text);
      // Here the text is also the starting content, which the player edits; type 2 uses it only as
      // the placeholder.
      m_editBox->setText(text);
      m_editBox->setTouchPriority(kInputTouchPriority);
      m_editBox->setName("editBox");
      m_box->addChild(m_editBox);
    }
  }

  m_callback = std::move(answer);
}

void MessageBoxLayer::ClearCallback() { m_callback.reset(); }

void MessageBoxLayer::Answer(void* answer) {
  if (!m_clickable) return;
  // The answer may replace this box's callback: invoke a copy.
  CommonCallBack callback = m_callback;
  callback.invoke(answer);
}

bool MessageBoxLayer::touchBegan(zivo::Touch*) {
  // A notice answers on touch down. The touch is claimed even when Answer drops it during an
  // animation, so it does not reach what lies below.
  if (m_type == 0) onOK(this, zivo::E_CONTROL_EVENT_TOUCH_DOWN);
  return true;
}

void MessageBoxLayer::onOK(zivo::Ref*, unsigned) { Answer(answerOf(s_ok)); }

void MessageBoxLayer::onYes(zivo::Ref*, unsigned) {
  switch (m_type) {
    case 1:
      Answer(answerOf(s_yes));
      break;
    case 2:
      // The text is lent for the call only: a handler that needs it later has to copy it, since
      // the field can change or be removed.
      if (m_inputField) Answer(const_cast<char*>(m_inputField->getString().c_str()));
      break;
    case 3:
      if (m_editBox) Answer(const_cast<char*>(m_editBox->getText().c_str()));
      break;
    default:
      break;
  }
}

void MessageBoxLayer::onNo(zivo::Ref*, unsigned) {
  if (m_type == 1) {
    Answer(answerOf(s_no));
  } else if (m_type == 2 || m_type == 3) {
    // Null means cancelled. An empty text confirmed with yes arrives as a pointer to an empty
    // string instead.
    Answer(nullptr);
  }
}

bool MessageBoxLayer::StartAnimateIn() {
  m_elapsed = 0.001f;
  m_clickable = false;
  return true;
}

bool MessageBoxLayer::UpdateAnimateIn(float delta) {
  m_elapsed += delta;
  // A frame seldom lands exactly on 0.15 s, so the end values are set outright; a part above 1
  // would overshoot the scale and overflow the 8-bit opacity.
  if (m_elapsed >= kAnimationLength) {
    m_box->setScale(1);
    m_mask->setOpacity(255);
    return false;
  }
  // At 0.075 s the part is 0.5: half size, and opacity 127 because the cast cuts 127.5.
  float part = m_elapsed / kAnimationLength;
  m_box->setScale(part);
  m_mask->setOpacity(static_cast<uint8_t>(part * 255));
  return true;
}

void MessageBoxLayer::EndAnimateIn() { m_clickable = true; }

// The same reset serves both directions: the clock restarts and answers are blocked before the box
// begins to shrink.
bool MessageBoxLayer::StartAnimateOut() { return StartAnimateIn(); }

bool MessageBoxLayer::UpdateAnimateOut(float delta) {
  m_elapsed += delta;
  if (m_elapsed >= kAnimationLength) {
    m_box->setScale(0.001f);
    m_mask->setOpacity(0);
    return false;
  }
  float part = 1 - m_elapsed / kAnimationLength;
  m_box->setScale(part);
  m_mask->setOpacity(static_cast<uint8_t>(part * 255));
  return true;
}

void MessageBoxLayer::EndAnimateOut() {}
