#pragma once

#include <string>

#include "core/app/CommonCallBack.h"
#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class EditBox;
class LabelTTF;
class Sprite;
}  // namespace zivo
class MessageBoxButton;
class VqCursorTextField;

// The overlay that shows one queued message box: a dim mask that fades in while the box grows (0.15 s) and
// out while it shrinks. It answers only between the end of the growth and the start of the shrink, through
// its callback, with the address of s_ok, s_yes or s_no, or with the typed text (a C string) or null for the
// input boxes. Types: 0 notice without buttons (a tap anywhere answers s_ok), 1 yes/no, 2 short text input
// (at most 6 bytes), 3 edit box (at most 120 characters).
class MessageBoxLayer : public CGScreenLayer {
 public:
  static const int s_ok;
  static const int s_yes;
  static const int s_no;

  static constexpr int kTouchPriority = -1000;
  static constexpr int kInputTouchPriority = -1001;
  static constexpr float kAnimationLength = 0.15f;
  static constexpr float kWrapWidth = 464;

  static MessageBoxLayer* create();
  ~MessageBoxLayer() override;
  bool init() override;

  template <class T>
  void SetMessage(int type, const std::string& text, T* target, bool (T::*handler)(void*),
                  const std::string& title) {
    SetMessage(type, text, CommonCallBack(target, handler), title);
  }
  void SetMessage(int type, const std::string& text, CommonCallBack answer, const std::string& title);
  // Drops the answer target.
  void ClearCallback();

  void onOK(zivo::Ref* sender, unsigned event);
  void onYes(zivo::Ref* sender, unsigned event);
  void onNo(zivo::Ref* sender, unsigned event);

  bool StartAnimateIn() override;
  bool UpdateAnimateIn(float delta) override;
  void EndAnimateIn() override;
  bool StartAnimateOut() override;
  bool UpdateAnimateOut(float delta) override;
  void EndAnimateOut() override;

  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;

  int GetType() const { return m_type; }
  bool IsClickable() const { return m_clickable; }
  zivo::Sprite* GetBox() const { return m_box; }
  zivo::Sprite* GetMask() const { return m_mask; }
  MessageBoxButton* GetYesButton() const { return m_yesButton; }
  MessageBoxButton* GetNoButton() const { return m_noButton; }
  zivo::LabelTTF* GetTitleLabel() const { return m_titleLabel; }
  zivo::LabelTTF* GetMessageLabel() const { return m_messageLabel; }
  VqCursorTextField* GetInputField() const { return m_inputField; }
  zivo::EditBox* GetEditBox() const { return m_editBox; }

 private:
  MessageBoxLayer() = default;
  void Answer(void* answer);
  void RemoveContent();

  int m_type = 0;
  zivo::Sprite* m_box = nullptr;
  zivo::Sprite* m_mask = nullptr;
  MessageBoxButton* m_yesButton = nullptr;
  MessageBoxButton* m_noButton = nullptr;
  zivo::LabelTTF* m_titleLabel = nullptr;
  zivo::LabelTTF* m_messageLabel = nullptr;
  zivo::Sprite* m_inputBackground = nullptr;
  VqCursorTextField* m_inputField = nullptr;
  zivo::EditBox* m_editBox = nullptr;
  CommonCallBack m_callback;
  float m_elapsed = 0;
  bool m_clickable = false;
};
