#pragma once

#include <cstddef>
#include <string>

#include "engine/control/ControlButton.h"
#include "engine/scene/TextAlignment.h"
#include "engine/text/IMEDelegate.h"

namespace zivo {

class LabelTTF;

// A multi-character input box: a 9-slice background of a fixed size with a text label inside it. A tap on
// it (touch up inside) opens the input method; typing appends up to the maximum number of UTF-8 characters,
// the return key closes it. The label shows the text, or the placeholder while the text is empty.
class EditBox : public ControlButton, public IMEDelegate {
 public:
  // `labelPosition` and `labelAnchor` place a label of `labelSize` inside the box (from its lower left
  // corner).
  static EditBox* create(const Size& size, const Vec2& labelPosition, const Vec2& labelAnchor,
                         const std::string& fontName, float fontSize, const Size& labelSize,
                         TextHAlignment hAlignment, TextVAlignment vAlignment, Scale9Sprite* background);
  static EditBox* create(const Size& size, Scale9Sprite* background);

  void setText(const std::string& text);
  const std::string& getText() const { return m_text; }
  void setPlaceHolder(const std::string& placeholder);
  const std::string& getPlaceHolder() const { return m_placeholder; }
  // 0 (the default) is no limit.
  void setMaxLength(size_t characters) { m_maxLength = characters; }
  size_t getMaxLength() const { return m_maxLength; }
  void setFontColor(const Color3B& color);
  void setPlaceholderFontColor(const Color3B& color);
  LabelTTF* getLabel() const { return m_label; }

  bool openKeyboard();
  bool closeKeyboard();
  bool isKeyboardOpen() const;

  void touchEnded(Touch* touch) override;
  void onExit() override;

  void insertText(const char* text, size_t length) override;
  void deleteBackward() override;

 protected:
  EditBox() = default;
  bool initWithSize(const Size& size, const Vec2& labelPosition, const Vec2& labelAnchor,
                    const std::string& fontName, float fontSize, const Size& labelSize, TextHAlignment hAlignment,
                    TextVAlignment vAlignment, Scale9Sprite* background);

 private:
  void refreshLabel();

  LabelTTF* m_label = nullptr;
  std::string m_text;
  std::string m_placeholder;
  size_t m_maxLength = 0;
  Color3B m_fontColor = Color3B::white();
  Color3B m_placeholderColor = Color3B(127, 127, 127);
};

}  // namespace zivo
