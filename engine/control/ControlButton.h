#pragma once

#include <map>
#include <string>

#include "engine/base/Color3B.h"
#include "engine/control/Control.h"

namespace zivo {

class LabelTTF;
class Scale9Sprite;

// A push button: a title label over a 9-slice background, each chosen per state (the normal one stands in
// for a state without its own). Its size is the preferred size when one is set, else the background's own
// size; with "adjust background image" on, the background grows to the title plus margins instead.
// With "zoom on touch down" on, the highlighted button is drawn 1.1 times larger.
//
// The standard touch handling: touch down (1) on an accepted touch, drag enter/exit/inside/outside
// (8/16/2/4) while it moves, touch up inside/outside (32/64) at the end, touch cancel (128).
class ControlButton : public Control {
 public:
  static constexpr float kZoomScale = 1.1f;

  static ControlButton* create();
  static ControlButton* create(Node* label, Scale9Sprite* background);
  static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
  static ControlButton* create(Scale9Sprite* background);
  ~ControlButton() override;

  bool init() override;
  virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background);
  virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                   float fontSize);
  virtual bool initWithBackgroundSprite(Scale9Sprite* background);

  void setTitleForState(const std::string& title, ControlState state);
  std::string getTitleForState(ControlState state) const;
  void setTitleColorForState(const Color3B& color, ControlState state);
  Color3B getTitleColorForState(ControlState state) const;
  void setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state);
  // The background of the state, or the normal one.
  Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
  // The background and the title label on show.
  Scale9Sprite* getBackgroundSprite() const { return m_currentBackground; }
  Node* getTitleLabel() const { return m_titleLabel; }

  void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
  bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
  void setAdjustBackgroundImage(bool adjust);
  bool doesAdjustBackgroundImage() const { return m_adjustBackgroundImage; }
  void setPreferredSize(const Size& size);
  const Size& getPreferredSize() const { return m_preferredSize; }
  void setMargins(float horizontal, float vertical);

  bool isPushed() const { return m_pushed; }

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

 protected:
  ControlButton() = default;
  void setPushed(bool pushed) { m_pushed = pushed; }
  void needsLayout() override;

 private:
  Node* m_titleLabel = nullptr;
  Scale9Sprite* m_currentBackground = nullptr;
  std::map<unsigned, std::string> m_titles;
  std::map<unsigned, Color3B> m_titleColors;
  std::map<unsigned, Scale9Sprite*> m_backgrounds;  // retained
  bool m_zoomOnTouchDown = true;
  bool m_adjustBackgroundImage = true;
  bool m_pushed = false;
  bool m_initialised = false;
  Size m_preferredSize;
  float m_marginH = 24;
  float m_marginV = 12;
};

}  // namespace zivo
