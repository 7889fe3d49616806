/*
 * A text field that acts as its own input delegate and its own touch delegate. onEnter registers
 * both roles; a tap then opens or closes the input method, and typed or deleted text comes back
 * through the onTextField handlers. These build the new content and pass it to showContent, which
 * decides between plain text and stars, and then move the cursor. The cursor is optional, so each
 * use of it is guarded.
 */
#include "ui/widget/VqCursorTextField.h"

#include <cmath>
#include <cstring>

#include "common/GameCommon.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"

VqCursorTextField* VqCursorTextField::textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                               float fontSize) {
  return textFieldWithPlaceHolder(placeholder, zivo::Size(), zivo::E_ALIGN_LEFT, fontName, fontSize);
}

VqCursorTextField* VqCursorTextField::textFieldWithPlaceHolder(const char* placeholder, const zivo::Size& dimensions,
                                                               zivo::TextHAlignment alignment, const char* fontName,
                                                               float fontSize) {
  auto* field = new VqCursorTextField();
  bool made = field->initWithPlaceHolder(placeholder ? placeholder : "", dimensions, alignment,
                                         fontName ? fontName : "", fontSize) &&
              field->initCursor();
  return zivo::finishCreate(field, made);
}

VqCursorTextField::~VqCursorTextField() {
  zivo::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
  // Gives back the reference initCursor took on the blink action; it is null when there was no
  // cursor picture.
  zivo::releaseAndClear(m_blink);
}

bool VqCursorTextField::initCursor() {
  m_cursorHome = zivo::Vec2(0, getContentSize().height * 0.5f);
  m_cursor = zivo::Sprite::create(kCursorImage);
  if (!m_cursor) {
    // The field still takes text; it only shows no cursor.
    GameCommon::GameLog("VqCursorTextField: no cursor %s", kCursorImage);
    return true;
  }
  m_cursor->setPosition(m_cursorHome);
  m_cursor->setName("cursor");
  addChild(m_cursor);
  m_blink = zivo::RepeatForever::create(
      zivo::Sequence::create(zivo::FadeOut::create(0.25f), zivo::FadeIn::create(0.25f)));
  m_blink->retain();
  m_cursor->runAction(m_blink);
  m_cursor->setVisible(false);
  // The blink is started once and then held; openIME and closeIME only resume and pause it.
  m_cursor->pauseSchedulerAndActions();
  return true;
}

void VqCursorTextField::setString(const char* shown, const char* content) {
  std::string text = content ? content : "";
  showText(shown ? shown : "", text);
}

void VqCursorTextField::showContent(const std::string& content) {
  showText(m_password ? std::string(content.size(), '*') : content, content);
}

void VqCursorTextField::placeCursorAtEnd() {
  if (!m_cursor) return;
  // An empty field may be showing its placeholder, whose width must not push the cursor along, so
  // the cursor goes to 0 then.
  float x = getString().empty() ? 0 : getContentSize().width;
  m_cursor->setPosition(x, m_cursorHome.y);
}

void VqCursorTextField::setColor(const zivo::Color3B& color) {
  zivo::TextFieldTTF::setColor(color);
  setColorSpaceHolder(color);
  if (m_cursor) m_cursor->setColor(color);
}

void VqCursorTextField::onEnter() {
  zivo::TextFieldTTF::onEnter();
  // The priority is read here and nowhere else. Registration lasts until onExit, and the
  // destructor removes the delegate again.
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, false);
  setDelegate(this);
}

void VqCursorTextField::onExit() {
  detachWithIME();
  zivo::TextFieldTTF::onExit();
  zivo::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

bool VqCursorTextField::touchBegan(zivo::Touch* touch) {
  m_touchDown = touch->getLocation();
  // Touches outside the field are claimed as well, since touchEnded needs them to close the input
  // method.
  return true;
}

void VqCursorTextField::touchEnded(zivo::Touch* touch) {
  zivo::Vec2 end = touch->getLocation();
  // The distance loses its fraction before the comparison, and either axis alone is enough: 20.9
  // points becomes 20 and is still a tap, 21 is a drag. A drag neither opens nor closes the input
  // method.
  if (std::abs(static_cast<int>(end.x - m_touchDown.x)) > kDragDistance ||
      std::abs(static_cast<int>(end.y - m_touchDown.y)) > kDragDistance) {
    m_touchDown = zivo::Vec2(-1, -1);
    return;
  }
  if (isInTextField(touch)) {
    openIME();
  } else {
    closeIME();
  }
}

zivo::Rect VqCursorTextField::getRect() const {
  const zivo::Vec2& anchor = getAnchorPoint();
  // Measured from the anchor, to match the converted touch in isInTextField. A designed size of
  // 200 by 40 with the anchor in the middle gives x from -100 to 100 and y from -20 to 20.
  return zivo::Rect(-m_designedSize.width * anchor.x, -m_designedSize.height * anchor.y, m_designedSize.width,
                    m_designedSize.height);
}

bool VqCursorTextField::isInTextField(const zivo::Touch* touch) const {
  // The designed size starts empty, so until setDesignedSize is called no tap can open the field.
  if (m_designedSize.width <= 0 || m_designedSize.height <= 0) return false;
  return getRect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

void VqCursorTextField::openIME() {
  if (m_touchClear) setString("", "");
  if (m_cursor) {
    m_cursor->setVisible(true);
    m_cursor->resumeSchedulerAndActions();
  }
  attachWithIME();
}

void VqCursorTextField::closeIME() {
  if (m_cursor) {
    m_cursor->setVisible(false);
    m_cursor->pauseSchedulerAndActions();
  }
  detachWithIME();
}

bool VqCursorTextField::onTextFieldAttachWithIME(zivo::TextFieldTTF*) {
  if (!getString().empty()) placeCursorAtEnd();
  return false;
}

bool VqCursorTextField::onTextFieldDetachWithIME(zivo::TextFieldTTF*) { return false; }

bool VqCursorTextField::checkInsertText(const char* text) {
  // Only the first byte is looked at; a line feed further on passes as ordinary text.
  if (text && text[0] == '\n') {
    closeIME();
    return false;
  }
  return true;
}

bool VqCursorTextField::onTextFieldInsertText(zivo::TextFieldTTF*, const char* text, size_t length) {
  // The return key closes the input method also when the field is full.
  if (!checkInsertText(text)) return true;
  // Text that does not fit is dropped whole, not cut: with a limit of 30 and 28 bytes present, a
  // 3-byte character would make 31 and is refused. A negative limit counts as 0, as the cast would
  // otherwise turn it into a huge number.
  if (getString().size() + length > static_cast<size_t>(m_limit < 0 ? 0 : m_limit)) return true;
  showContent(getString() + std::string(text, length));
  placeCursorAtEnd();
  return true;
}

bool VqCursorTextField::onTextFieldDeleteBackward(zivo::TextFieldTTF*, const char*, size_t length) {
  std::string content = getString();
  // Sizes are unsigned, so deleting more bytes than there are must stop at empty instead of
  // wrapping round.
  content.resize(content.size() > length ? content.size() - length : 0);
  showContent(content);
  placeCursorAtEnd();
  return true;
}
