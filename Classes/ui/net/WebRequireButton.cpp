/*
 * Creates buttons that register for touches at a fixed priority of their own, with each create
 * overload passing its arguments on to CreateAs.
 */
#include "ui/net/WebRequireButton.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

WebRequireButton* WebRequireButton::create() { return CreateAs<WebRequireButton>(); }

WebRequireButton* WebRequireButton::create(zivo::Node* label, zivo::Scale9Sprite* background) {
  return CreateAs<WebRequireButton>(label, background);
}

WebRequireButton* WebRequireButton::create(const std::string& title, const std::string& fontName, float fontSize) {
  return CreateAs<WebRequireButton>(title, fontName, fontSize);
}

WebRequireButton* WebRequireButton::create(zivo::Scale9Sprite* background) {
  return CreateAs<WebRequireButton>(background);
}

// At -2001 the button is asked before the wait overlay at -2000, which would otherwise claim the
// touch.
void WebRequireButton::registerWithTouchDispatcher() {
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
