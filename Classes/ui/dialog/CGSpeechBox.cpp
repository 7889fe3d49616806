/*
 * Builds a reusable speech box whose background and text stay, while the portrait is made anew for
 * each speech; init has to succeed before ShowSpeech or PlaceText, as both need its label.
 */
#include "ui/dialog/CGSpeechBox.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CardSprite.h"

namespace {

// The card's head icon, or null when it cannot be made.
zivo::Node* MakePortrait(int cardId) {
  CardSprite* portrait = CardSprite::create(cardId);
  if (!portrait) return nullptr;
  portrait->setCardSpriteType(CardSprite::E_TYPE_HEAD);
  portrait->setShowSmallBorder(false);
  return portrait;
}

}  // namespace

bool CGSpeechBox::init() {
  if (!zivo::Node::init()) return false;
  if (zivo::Sprite* background = zivo::Sprite::create(kBackground)) {
    background->setName("speechBackground");
    addChild(background);
  }
  m_text = zivo::LabelTTF::create("", kFont, kFontSize, zivo::Size(kTextWidth, 0), zivo::E_ALIGN_LEFT);
  // The box can do without its background picture but not without its label, so a missing picture
  // does not fail init.
  if (!m_text) return false;
  m_text->setColor(zivo::Color3B(80, 45, 5));
  m_text->setName("speechText");
  addChild(m_text);
  return true;
}

void CGSpeechBox::ShowSpeech(const std::string& text, int icon, float portraitX) {
  m_text->setString(text);
  if (m_portrait) {
    m_portrait->removeFromParentAndCleanup(true);
    // The pointer does not keep the node alive, so it is cleared; a box reused with icon 0 then
    // reports no portrait.
    m_portrait = nullptr;
  }
  if (icon <= 0) return;
  m_portrait = MakePortrait(icon);
  if (!m_portrait) return;
  m_portrait->setName("speechPortrait");
  m_portrait->setPosition(portraitX, 0);
  m_portrait->setScale(kPortraitScale);
  addChild(m_portrait);
}

void CGSpeechBox::PlaceText(float x) { m_text->setPosition(x, 0); }
