/*
 * Shows a title over one of several per-state backgrounds and turns touches into control events.
 * The create functions all lead to initWithLabelAndBackgroundSprite, which installs the normal
 * title, colour and background before it lets needsLayout run. Later changes to content, size or
 * state call needsLayout again, which picks what the current state shows, sizes the background and
 * the button, and centres both parts. A touch method that changes the highlight does so before it
 * sends its event, so handlers already see the new state.
 */
#include "engine/control/ControlButton.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"

namespace zivo {

ControlButton* ControlButton::create() {
  auto* button = new ControlButton();
  return finishCreate(button, button->init());
}

ControlButton* ControlButton::create(Node* label, Scale9Sprite* background) {
  auto* button = new ControlButton();
  return finishCreate(button, button->initWithLabelAndBackgroundSprite(label, background));
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
  auto* button = new ControlButton();
  return finishCreate(button, button->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize));
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
  auto* button = new ControlButton();
  return finishCreate(button, button->initWithBackgroundSprite(background));
}

ControlButton::~ControlButton() {
  for (auto& entry : m_backgrounds) entry.second->release();
}

bool ControlButton::init() { return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Helvetica", 12), Scale9Sprite::create()); }

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                        float fontSize) {
  return initWithLabelAndBackgroundSprite(LabelTTF::create(title, fontName, fontSize), Scale9Sprite::create());
}

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* background) {
  return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Arial", 30), background);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
  // The qualified call matters: a plain init() would dispatch to this class's own init, which
  // calls this function again without end.
  if (!Control::init() || !label || !background) return false;
  m_titleLabel = label;
  addChild(label, 1);
  if (auto* text = dynamic_cast<LabelTTF*>(label)) m_titles[E_CONTROL_STATE_NORMAL] = text->getString();
  m_titleColors[E_CONTROL_STATE_NORMAL] = label->getColor();
  setBackgroundSpriteForState(background, E_CONTROL_STATE_NORMAL);
  m_initialised = true;
  needsLayout();
  return true;
}

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
  m_titles[state] = title;
  needsLayout();
}

std::string ControlButton::getTitleForState(ControlState state) const {
  // An empty title stored for a state counts as its own and blanks the title there; a missing
  // entry is what falls back to the normal one.
  auto it = m_titles.find(state);
  if (it == m_titles.end()) it = m_titles.find(E_CONTROL_STATE_NORMAL);
  return it == m_titles.end() ? std::string() : it->second;
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state) {
  m_titleColors[state] = color;
  needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
  auto it = m_titleColors.find(state);
  if (it == m_titleColors.end()) it = m_titleColors.find(E_CONTROL_STATE_NORMAL);
  return it == m_titleColors.end() ? Color3B::white() : it->second;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state) {
  if (!sprite) return;
  auto it = m_backgrounds.find(state);
  if (it != m_backgrounds.end()) {
    // Setting the same sprite again must stop here: going on would release the map's reference
    // before taking a new one.
    if (it->second == sprite) return;
    if (it->second->getParent() == this) removeChild(it->second, true);
    it->second->release();
  }
  sprite->retain();
  m_backgrounds[state] = sprite;
  sprite->setVisible(false);
  if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
  addChild(sprite, 0);
  // Besides showing the new sprite if its state applies, this replaces m_currentBackground, which
  // may still point to the sprite released above.
  needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
  auto it = m_backgrounds.find(state);
  if (it == m_backgrounds.end()) it = m_backgrounds.find(E_CONTROL_STATE_NORMAL);
  return it == m_backgrounds.end() ? nullptr : it->second;
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
  m_adjustBackgroundImage = adjust;
  needsLayout();
}

void ControlButton::setPreferredSize(const Size& size) {
  m_preferredSize = size;
  needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
  m_marginH = horizontal;
  m_marginV = vertical;
  needsLayout();
}

void ControlButton::needsLayout() {
  // setBackgroundSpriteForState calls this during initialisation; the flag holds the layout back
  // until the label and the normal background are both in place, as the code below relies on them.
  if (!m_initialised) return;
  ControlState state = getState();
  if (auto* text = dynamic_cast<LabelTTF*>(m_titleLabel)) text->setString(getTitleForState(state));
  m_titleLabel->setColor(getTitleColorForState(state));

  for (auto& entry : m_backgrounds) entry.second->setVisible(false);
  m_currentBackground = getBackgroundSpriteForState(state);
  m_currentBackground->setVisible(true);

  Size titleSize = m_titleLabel->getContentSize();
  Size backgroundSize;
  // With the default margins 24 and 12, a title of 100 by 20 asks for a background of 148 by 44. A
  // preferred size of 200 by 40 then raises this to 200 by 44, each side on its own.
  if (m_adjustBackgroundImage) {
    backgroundSize = Size(titleSize.width + 2 * m_marginH, titleSize.height + 2 * m_marginV);
  } else if (m_preferredSize.width > 0 && m_preferredSize.height > 0) {
    backgroundSize = m_preferredSize;
  } else {
    backgroundSize = m_currentBackground->getOriginalSize();
  }
  if (m_adjustBackgroundImage && m_preferredSize.width > 0 && m_preferredSize.height > 0) {
    backgroundSize.width = std::max(backgroundSize.width, m_preferredSize.width);
    backgroundSize.height = std::max(backgroundSize.height, m_preferredSize.height);
  }
  m_currentBackground->setPreferredSize(backgroundSize);

  // Covers both parts, so a title larger than its background still lies inside the touch area.
  Size size(std::max(titleSize.width, backgroundSize.width), std::max(titleSize.height, backgroundSize.height));
  setContentSize(size);
  Vec2 centre(size.width / 2, size.height / 2);
  m_titleLabel->setPosition(centre);
  m_currentBackground->setPosition(centre);
  // Only a zooming button owns its scale; any other keeps the scale it was given.
  if (m_zoomOnTouchDown) setScale(isHighlighted() ? kZoomScale : 1.0f);
}

bool ControlButton::touchBegan(Touch* touch) {
  if (!isTouchInside(touch) || !isEnabled() || !hasVisibleParents()) return false;
  m_pushed = true;
  setHighlighted(true);
  sendActionsForControlEvents(E_CONTROL_EVENT_TOUCH_DOWN);
  return true;
}

void ControlButton::touchMoved(Touch* touch) {
  // A button disabled or selected during the touch loses its highlight and sends no more drag
  // events, but touchEnded still reports the release.
  if (!isEnabled() || !m_pushed || isSelected()) {
    if (isHighlighted()) setHighlighted(false);
    return;
  }
  // The highlight doubles as the memory of whether the previous move was inside. Comparing it with
  // the present position tells crossing from staying: inside but not highlighted means that the
  // touch has just come in.
  bool inside = isTouchInside(touch);
  if (inside && !isHighlighted()) {
    setHighlighted(true);
    sendActionsForControlEvents(E_CONTROL_EVENT_DRAG_ENTER);
  } else if (inside && isHighlighted()) {
    sendActionsForControlEvents(E_CONTROL_EVENT_DRAG_INSIDE);
  } else if (!inside && isHighlighted()) {
    setHighlighted(false);
    sendActionsForControlEvents(E_CONTROL_EVENT_DRAG_EXIT);
  } else {
    sendActionsForControlEvents(E_CONTROL_EVENT_DRAG_OUTSIDE);
  }
}

void ControlButton::touchEnded(Touch* touch) {
  m_pushed = false;
  // Clearing the highlight first brings a zooming button back to scale 1, so the inside test below
  // uses its normal bounds and not the 1.1 times larger ones.
  setHighlighted(false);
  sendActionsForControlEvents(isTouchInside(touch) ? E_CONTROL_EVENT_TOUCH_UP_INSIDE
                                                   : E_CONTROL_EVENT_TOUCH_UP_OUTSIDE);
}

void ControlButton::touchCancelled(Touch*) {
  m_pushed = false;
  setHighlighted(false);
  sendActionsForControlEvents(E_CONTROL_EVENT_TOUCH_CANCEL);
}

}  // namespace zivo
