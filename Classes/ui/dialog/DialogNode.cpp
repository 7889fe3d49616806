/*
 * Lays out portrait and text for the speaker's side and sets the fade from the box's own height on
 * every update, so DialogLayer only has to move the box.
 */
#include "ui/dialog/DialogNode.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "ui/dialog/DialogSentenceInfo.h"

DialogNode* DialogNode::create() {
  auto* node = new DialogNode();
  return zivo::finishCreate(node, node->init());
}

bool DialogNode::init() {
  if (!CGSpeechBox::init()) return false;
  m_fade = zivo::Sprite::create(kFadeImage);
  if (m_fade) {
    m_fade->setName("speechFade");
    m_fade->setOpacity(0);
    // At z-order 1 the fade stays above the portrait, which ShowSpeech adds later.
    addChild(m_fade, 1);
  }
  scheduleUpdate();
  return true;
}

void DialogNode::setSentence(const DialogSentenceInfo* sentence) {
  if (!sentence) return;
  const bool left = sentence->m_left;
  ShowSpeech(sentence->m_text, sentence->m_icon, left ? -220 : 220);
  PlaceText(sentence->m_icon < 1 ? 0 : left ? 60 : -55);
}

void DialogNode::update(float) {
  if (!m_fade) return;
  // A box at y 510 gets 160 / 800 * 255 = 51; the clamp keeps heights outside 350..1150 within the
  // range of uint8_t.
  const float cover = (getPosition().y - kClearY) / (kCoveredY - kClearY) * 255;
  m_fade->setOpacity(static_cast<uint8_t>(std::clamp(cover, 0.0f, 255.0f)));
}
