/*
 * Keeps the typed text and the placeholder as UTF-8 strings and shows one of them in a single
 * label over a button background. A tap attaches the box to the input method dispatcher, whose
 * input arrives through insertText and deleteBackward. Each change to text or colour ends in
 * refreshLabel, so the label follows the stored state.
 */
#include "engine/text/EditBox.h"

#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Utf8.h"
#include "engine/text/IMEDispatcher.h"

namespace zivo {

EditBox* EditBox::create(const Size& size, const Vec2& labelPosition, const Vec2& labelAnchor,
                         const std::string& fontName, float fontSize, const Size& labelSize,
                         TextHAlignment hAlignment, TextVAlignment vAlignment, Scale9Sprite* background) {
  auto* box = new EditBox();
  return finishCreate(box, box->initWithSize(size, labelPosition, labelAnchor, fontName, fontSize, labelSize,
                                             hAlignment, vAlignment, background));
}

// The label covers the whole box, centred on it: a 200 by 40 box puts its middle at (100, 20).
EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
  return create(size, Vec2(size.width / 2, size.height / 2), Vec2(0.5f, 0.5f), "Arial", 20, size, E_ALIGN_LEFT,
                E_VALIGN_CENTER, background);
}

bool EditBox::initWithSize(const Size& size, const Vec2& labelPosition, const Vec2& labelAnchor,
                           const std::string& fontName, float fontSize, const Size& labelSize,
                           TextHAlignment hAlignment, TextVAlignment vAlignment, Scale9Sprite* background) {
  // The button gets an empty title label of its own; the visible text lives in m_label, created
  // below.
  if (!background || !initWithLabelAndBackgroundSprite(LabelTTF::create("", fontName, fontSize), background)) {
    return false;
  }
  setZoomOnTouchDown(false);
  setAdjustBackgroundImage(false);
  setPreferredSize(size);
  m_label = LabelTTF::create("", fontName, fontSize, labelSize, hAlignment, vAlignment);
  if (!m_label) return false;
  m_label->setAnchorPoint(labelAnchor);
  m_label->setPosition(labelPosition);
  addChild(m_label, 2);
  refreshLabel();
  return true;
}

// One label serves both states, so the colour is set together with the string. Before the label
// exists this does nothing, and initWithSize calls it once the label is in place.
void EditBox::refreshLabel() {
  if (!m_label) return;
  bool empty = m_text.empty();
  m_label->setString(empty ? m_placeholder : m_text);
  m_label->setColor(empty ? m_placeholderColor : m_fontColor);
}

void EditBox::setText(const std::string& text) {
  m_text = text;
  refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& placeholder) {
  m_placeholder = placeholder;
  refreshLabel();
}

void EditBox::setFontColor(const Color3B& color) {
  m_fontColor = color;
  refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
  m_placeholderColor = color;
  refreshLabel();
}

bool EditBox::openKeyboard() { return IMEDispatcher::getInstance().attachDelegateWithIME(this); }

bool EditBox::closeKeyboard() { return IMEDispatcher::getInstance().detachDelegateWithIME(this); }

// Compares with the dispatcher's current delegate instead of keeping a flag, so it turns false
// when another delegate takes over.
bool EditBox::isKeyboardOpen() const { return IMEDispatcher::getInstance().getAttachedDelegate() == this; }

void EditBox::touchEnded(Touch* touch) {
  // Tested before the base handler runs, so nothing done there can change the answer.
  bool inside = isTouchInside(touch);
  ControlButton::touchEnded(touch);
  if (inside) openKeyboard();
}

void EditBox::onExit() {
  closeKeyboard();
  ControlButton::onExit();
}

// Uses only the part before the first line feed: "ab\ncd" adds "ab" and closes the keyboard. The
// limit counts characters, not bytes, and is checked before each one, so with a maximum of 5,
// "abcd" takes "é" whole and refuses what follows.
void EditBox::insertText(const char* text, size_t length) {
  std::string inserted(text, length);
  size_t lineFeed = inserted.find('\n');
  if (lineFeed != std::string::npos) inserted.resize(lineFeed);
  for (size_t at = 0; at < inserted.size();) {
    size_t step = Utf8::characterLength(inserted, at);
    if (m_maxLength > 0 && Utf8::countCharacters(m_text) >= m_maxLength) break;
    m_text.append(inserted, at, step);
    at += step;
  }
  refreshLabel();
  if (lineFeed != std::string::npos) closeKeyboard();
}

void EditBox::deleteBackward() {
  if (m_text.empty()) return;
  // Cuts at the start of the last character, so a multi-byte one goes whole: "aé" is 3 bytes and
  // shrinks to 1.
  m_text.resize(Utf8::lastCharacterStart(m_text));
  refreshLabel();
}

}  // namespace zivo
