/*
 * Declares a text-entry dialog whose answer comes in two parts: the callback gets the address of
 * s_yes or s_no, and the text is fetched separately with GetInputString. The object can be shown
 * repeatedly, with SetMessage called before each showing that needs new texts.
 */
#pragma once

#include <string>

#include "core/app/CommonCallBack.h"
#include "engine/scene/Layer.h"

namespace zivo {
class LabelTTF;
class Sprite;
}  // namespace zivo
class CGControlButton;
class VqCursorTextField;

// A self-contained dialog with a title and a short text field (at most 6 bytes). Yes keeps the typed text
// (GetInputString) and answers s_yes; no answers s_no. Note the numbering: yes is 0 here.
class MessageInputLayer : public zivo::Layer {
 public:
  static const int s_yes;
  static const int s_no;
  static constexpr int kTouchPriority = -1000;
  // Has to stay below kTouchPriority, since lower numbers get the touch first and the layer claims
  // whatever reaches it.
  static constexpr int kControlTouchPriority = -1001;

  static MessageInputLayer* create();
  ~MessageInputLayer() override;
  bool init() override;

  void SetMessage(int type, const std::string& title, const std::string& placeholder, CommonCallBack answer);
  template <class T>
  void SetMessage(int type, const std::string& title, const std::string& placeholder, T* target,
                  bool (T::*handler)(void*)) {
    SetMessage(type, title, placeholder, CommonCallBack(target, handler));
  }
  // Changes only when yes is pressed: after a no it still holds the text of an earlier yes, or is
  // empty if there was none.
  std::string GetInputString() const { return m_inputString; }
  VqCursorTextField* GetInputField() const { return m_inputField; }
  CGControlButton* GetYesButton() const { return m_yesButton; }
  CGControlButton* GetNoButton() const { return m_noButton; }

  void onYes(zivo::Ref* sender, unsigned event);
  void onNo(zivo::Ref* sender, unsigned event);

  void onEnter() override;
  void onExit() override;
  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;

 private:
  MessageInputLayer() = default;
  void Answer(const int& answer);

  int m_type = 0;
  std::string m_title;
  std::string m_placeholder;
  std::string m_inputString;
  // Set only between onEnter and onExit, and null there too if the field could not be created.
  VqCursorTextField* m_inputField = nullptr;
  CommonCallBack m_callback;
  zivo::Sprite* m_box = nullptr;
  zivo::LabelTTF* m_titleLabel = nullptr;
  CGControlButton* m_yesButton = nullptr;
  CGControlButton* m_noButton = nullptr;
};
