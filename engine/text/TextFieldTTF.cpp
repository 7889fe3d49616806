/*
 * Edits a label's text from the input method while keeping the real content apart from what the
 * label shows. Each change of content ends in showText, which stores the content, recounts its
 * characters and picks text or placeholder with the matching colour. Insertions and deletions are
 * first offered to the field's delegate, and attaching goes through the dispatcher, which asks
 * back through the can-methods.
 */
#include "engine/text/TextFieldTTF.h"

#include "engine/base/Create.h"
#include "engine/scene/Utf8.h"
#include "engine/text/IMEDispatcher.h"

namespace zivo {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
  return textFieldWithPlaceHolder(placeholder, Size(), E_ALIGN_LEFT, fontName, fontSize);
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
  auto* field = new TextFieldTTF();
  return finishCreate(field, field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize));
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextHAlignment alignment, const std::string& fontName, float fontSize) {
  if (!LabelTTF::initWithString("", fontName, fontSize, dimensions, alignment, E_VALIGN_TOP)) return false;
  m_placeholder = placeholder;
  // Empty content makes showText display the placeholder, so m_placeholder has to be set before
  // this call.
  showText("", "");
  return true;
}

bool TextFieldTTF::attachWithIME() { return IMEDispatcher::getInstance().attachDelegateWithIME(this); }

bool TextFieldTTF::detachWithIME() { return IMEDispatcher::getInstance().detachDelegateWithIME(this); }

bool TextFieldTTF::isAttachedWithIME() const { return IMEDispatcher::getInstance().getAttachedDelegate() == this; }

// The delegate answers true to refuse, hence the negation; without a delegate the field agrees.
bool TextFieldTTF::canAttachWithIME() { return !(m_delegate && m_delegate->onTextFieldAttachWithIME(this)); }

bool TextFieldTTF::canDetachWithIME() { return !(m_delegate && m_delegate->onTextFieldDetachWithIME(this)); }

void TextFieldTTF::setString(const std::string& text) { showText(text, text); }

void TextFieldTTF::showText(const std::string& shown, const std::string& content) {
  // setString(getString()) arrives here with m_inputText itself, which needs no copy.
  if (&content != &m_inputText) m_inputText = content;
  m_charCount = Utf8::countCharacters(m_inputText);
  if (m_inputText.empty()) {
    LabelTTF::setString(m_placeholder);
    // Goes to Node directly: this class's own setColor would store the placeholder colour as the
    // text colour.
    Node::setColor(m_placeholderColor);
  } else {
    LabelTTF::setString(shown);
    Node::setColor(m_textColor);
  }
}

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
  m_placeholder = placeholder;
  if (m_inputText.empty()) showText("", "");
}

void TextFieldTTF::setColorSpaceHolder(const Color3B& color) {
  m_placeholderColor = color;
  if (m_inputText.empty()) Node::setColor(color);
}

void TextFieldTTF::setColor(const Color3B& color) {
  m_textColor = color;
  if (!m_inputText.empty()) Node::setColor(color);
}

void TextFieldTTF::insertText(const char* text, size_t length) {
  if (!text || length == 0) return;
  if (m_delegate && m_delegate->onTextFieldInsertText(this, text, length)) return;
  std::string inserted(text, length);
  // Only the part before the first line feed is inserted: "ab\ncd" appends "ab" and drops "cd",
  // and a lone "\n" leaves the content alone.
  size_t lineFeed = inserted.find('\n');
  if (lineFeed != std::string::npos) inserted.resize(lineFeed);
  if (!inserted.empty()) {
    std::string content = m_inputText + inserted;
    showText(content, content);
  }
  // Comes after the text is stored, so didDetachWithIME finds the final content. The delegate can
  // still refuse, and the field then stays attached.
  if (lineFeed != std::string::npos) detachWithIME();
}

void TextFieldTTF::deleteBackward() {
  if (m_inputText.empty()) return;
  // With "a" followed by a two-byte character, the content has 3 bytes, cut is 1 and length is 2.
  // The delegate sees those bytes before they are removed.
  size_t cut = Utf8::lastCharacterStart(m_inputText);
  size_t length = m_inputText.size() - cut;
  if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, m_inputText.data() + cut, length)) return;
  std::string content = m_inputText.substr(0, cut);
  showText(content, content);
}

}  // namespace zivo
