/*
 * Creates the title and message labels at fixed places inside a box and adds them to it; the
 * caller keeps the returned pointers and removes the message label itself.
 */
#include "ui/messagebox/MessageBoxText.h"

#include "engine/scene/LabelTTF.h"
#include "ui/text/TextString.h"

namespace MessageBoxText {

namespace {
constexpr const char* kFont = "Thonburi";
constexpr float kWrapWidth = 464;
}  // namespace

void ReplaceTitle(zivo::Node* box, zivo::LabelTTF*& label, const std::string& title) {
  if (label) label->removeFromParentAndCleanup(true);
  const std::string shown = title.empty() ? TextString::GetTextString("MESSAGEBOX_TIP_WORD") : title;
  label = zivo::LabelTTF::create(shown, kFont, 36);
  label->setPosition(260, 198);
  label->setColor(zivo::Color3B(39, 36, 35));
  label->setName("titleLabel");
  box->addChild(label);
}

zivo::LabelTTF* AddMessage(zivo::Node* box, int type, const std::string& text) {
  zivo::LabelTTF* label = zivo::LabelTTF::create(text, kFont, 28);
  // The text is measured on a single line first. Up to 464 wide it keeps that label; anything
  // wider gets a new one with a fixed area.
  if (label->getContentSize().width > kWrapWidth) {
    label = zivo::LabelTTF::create(text, kFont, 28, zivo::Size(kWrapWidth, 130), zivo::E_ALIGN_LEFT,
                                   zivo::E_VALIGN_TOP);
    label->setAnchorPoint(zivo::Vec2(0, 1));
    // The left edge 28 plus half of 464 is 260, so the wrapped area is centred where short texts
    // are.
    label->setPosition(28, type == 1 ? 165 : 155);
  } else {
    label->setAnchorPoint(zivo::Vec2(0.5f, 1));
    label->setPosition(260, type == 1 ? 150 : 140);
  }
  label->setColor(zivo::Color3B(104, 20, 20));
  label->setName("messageLabel");
  box->addChild(label);
  return label;
}

}  // namespace MessageBoxText
