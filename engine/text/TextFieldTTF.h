#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Color3B.h"
#include "engine/scene/LabelTTF.h"
#include "engine/text/IMEDelegate.h"

namespace zivo {

class TextFieldTTF;

// Asked by a text field before it changes. Each answers true to refuse (attach, detach) or to take the
// change over (insert, delete): the field then does nothing itself.
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool onTextFieldAttachWithIME(TextFieldTTF*) { return false; }
  virtual bool onTextFieldDetachWithIME(TextFieldTTF*) { return false; }
  virtual bool onTextFieldInsertText(TextFieldTTF*, const char*, size_t) { return false; }
  virtual bool onTextFieldDeleteBackward(TextFieldTTF*, const char*, size_t) { return false; }
};

// A system-font label that takes text from the input method. It shows its content, or the placeholder (in
// the placeholder colour) while the content is empty. Without a delegate that takes over, a line feed
// detaches it from the input method and inserts nothing, and delete removes the last UTF-8 character.
class TextFieldTTF : public LabelTTF, public IMEDelegate {
 public:
  static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                float fontSize);
  static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                TextHAlignment alignment, const std::string& fontName,
                                                float fontSize);
  virtual bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                   TextHAlignment alignment, const std::string& fontName, float fontSize);

  virtual bool attachWithIME();
  virtual bool detachWithIME();
  bool isAttachedWithIME() const;

  // The content (not what is shown).
  const std::string& getString() const { return m_inputText; }
  // Replaces the content and shows it (or the placeholder when it is empty).
  void setString(const std::string& text) override;
  void setPlaceHolder(const std::string& placeholder);
  const std::string& getPlaceHolder() const { return m_placeholder; }
  void setColorSpaceHolder(const Color3B& color);
  const Color3B& getColorSpaceHolder() const { return m_placeholderColor; }
  // The text colour of the content.
  void setColor(const Color3B& color) override;
  // UTF-8 characters of the content.
  size_t getCharCount() const { return m_charCount; }
  // What the label shows.
  const std::string& getShownText() const { return LabelTTF::getString(); }

  void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
  TextFieldDelegate* getDelegate() const { return m_delegate; }

  // IMEDelegate.
  bool canAttachWithIME() override;
  bool canDetachWithIME() override;
  void insertText(const char* text, size_t length) override;
  void deleteBackward() override;

 protected:
  TextFieldTTF() = default;
  // Shows `shown` while the content is not empty, the placeholder otherwise; sets the content.
  void showText(const std::string& shown, const std::string& content);

 private:
  std::string m_inputText;
  std::string m_placeholder;
  Color3B m_textColor = Color3B::white();
  Color3B m_placeholderColor = Color3B(127, 127, 127);
  size_t m_charCount = 0;
  TextFieldDelegate* m_delegate = nullptr;
};

}  // namespace zivo
