#pragma once

#include <string>

#include "core/app/CommonCallBack.h"
#include "engine/scene/Layer.h"

namespace zivo {
class LabelTTF;
class Sprite;
}  // namespace zivo
class MessageBoxButton;

// The box of the exit question, above everything and outside the queue: shown at once, no animation, no
// mask of its own (the root scene dims behind it). A yes/no box (type 1) answers through its buttons; a
// notice (type 0) has no buttons and closes on a tap anywhere, answering s_ok.
class SystemMessageBoxLayer : public zivo::Layer {
 public:
  static const int s_ok;
  static const int s_yes;
  static const int s_no;
  // Before the queued boxes and their buttons (-1003), so that the exit question over an open box answers
  // only itself.
  static constexpr int kTouchPriority = -1004;
  static constexpr int kButtonTouchPriority = -1005;

  static SystemMessageBoxLayer* create();
  ~SystemMessageBoxLayer() override;
  bool init() override;

  // Types 0 and 1 only.
  void SetMessage(int type, const std::string& text, CommonCallBack answer, const std::string& title);
  void ClearCallback();
  void onYes(zivo::Ref* sender, unsigned event);
  void onNo(zivo::Ref* sender, unsigned event);

  void onEnter() override;
  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;

  int GetType() const { return m_type; }
  zivo::Sprite* GetBox() const { return m_box; }
  MessageBoxButton* GetYesButton() const { return m_yesButton; }
  MessageBoxButton* GetNoButton() const { return m_noButton; }
  zivo::LabelTTF* GetMessageLabel() const { return m_messageLabel; }

 private:
  SystemMessageBoxLayer() = default;
  void Answer(const int& answer);

  int m_type = 0;
  zivo::Sprite* m_box = nullptr;
  MessageBoxButton* m_yesButton = nullptr;
  MessageBoxButton* m_noButton = nullptr;
  zivo::LabelTTF* m_titleLabel = nullptr;
  zivo::LabelTTF* m_messageLabel = nullptr;
  CommonCallBack m_callback;
};
