#pragma once

#include <string>

#include "engine/input/TouchDelegate.h"
#include "engine/text/TextFieldTTF.h"

namespace zivo {
class Action;
class Sprite;
}  // namespace zivo

// The single-line text input of the game: the engine's text field with a blinking cursor, a byte limit, a
// password mode (one "*" per byte), and tap-to-open / tap-outside-to-close that ignores drags of more than
// 20 points. Every touch reaches it (its touch delegate does not swallow); only taps inside its designed size
// open it. The text typed is read with getString().
class VqCursorTextField : public zivo::TextFieldTTF, public zivo::TextFieldDelegate, public zivo::TouchDelegate {
 public:
  static constexpr const char* kCursorImage = "UI/cursor.jpg";
  static constexpr int kDefaultLimit = 30;
  static constexpr int kDefaultTouchPriority = -128;
  static constexpr float kDragDistance = 20;

  static VqCursorTextField* textFieldWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);
  static VqCursorTextField* textFieldWithPlaceHolder(const char* placeholder, const zivo::Size& dimensions,
                                                     zivo::TextHAlignment alignment, const char* fontName,
                                                     float fontSize);
  ~VqCursorTextField() override;

  // The label shows `shown` while `content` (the real text) is not empty, else the placeholder.
  void setString(const char* shown, const char* content);
  using zivo::TextFieldTTF::setString;

  void openIME();
  void closeIME();
  bool isInTextField(const zivo::Touch* touch) const;
  zivo::Rect getRect() const;

  void setIsPsw(bool password) { m_password = password; }
  bool getIsPsw() const { return m_password; }
  void setLimitNum(int limit) { m_limit = limit; }
  int getLimitNum() const { return m_limit; }
  void setDesignedSize(const zivo::Size& size) { m_designedSize = size; }
  const zivo::Size& getDesignedSize() const { return m_designedSize; }
  void SetTouchClear(bool clear) { m_touchClear = clear; }
  // Takes effect at the next entry into the scene.
  void setTouchPriority(int priority) { m_touchPriority = priority; }
  int getTouchPriority() const { return m_touchPriority; }
  void setColor(const zivo::Color3B& color) override;
  zivo::Sprite* getCursor() const { return m_cursor; }

  bool touchBegan(zivo::Touch* touch) override;
  void touchEnded(zivo::Touch* touch) override;
  void onEnter() override;
  void onExit() override;

  bool onTextFieldAttachWithIME(zivo::TextFieldTTF* sender) override;
  bool onTextFieldDetachWithIME(zivo::TextFieldTTF* sender) override;
  bool onTextFieldInsertText(zivo::TextFieldTTF* sender, const char* text, size_t length) override;
  bool onTextFieldDeleteBackward(zivo::TextFieldTTF* sender, const char* deleted, size_t length) override;
  // False (after closing the input method) for a text that starts with a line feed.
  bool checkInsertText(const char* text);

 private:
  VqCursorTextField() = default;
  bool initCursor();
  void showContent(const std::string& content);
  void placeCursorAtEnd();

  zivo::Vec2 m_touchDown{-1, -1};
  zivo::Sprite* m_cursor = nullptr;
  zivo::Action* m_blink = nullptr;
  zivo::Vec2 m_cursorHome;
  bool m_password = false;
  int m_limit = kDefaultLimit;
  zivo::Size m_designedSize;
  bool m_touchClear = false;
  int m_touchPriority = kDefaultTouchPriority;
};
