/*
 * Builds the separator and title images of a screen and swaps the title later. Both sprites come
 * from titleSprite, which puts them at the same point; one whose image is missing is logged and
 * left out, and the screen still initialises.
 */
#include "ui/screen/CGTitledLayer.h"

#include "common/GameCommon.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

namespace {
zivo::Sprite* titleSprite(const std::string& image) {
  zivo::Sprite* sprite = zivo::Sprite::create(image);
  if (!sprite) {
    GameCommon::GameLog("title image %s missing", image.c_str());
    return nullptr;
  }
  sprite->setPosition(CGTitledLayer::kTitleX, CGTitledLayer::kTitleY);
  return sprite;
}
}  // namespace

CGTitledLayer* CGTitledLayer::create() {
  auto* layer = new CGTitledLayer();
  return zivo::finishCreate(layer, layer->init());
}

CGTitledLayer* CGTitledLayer::create(const std::string& title) {
  auto* layer = new CGTitledLayer(title);
  return zivo::finishCreate(layer, layer->init());
}

bool CGTitledLayer::init() {
  if (!zivo::Layer::init()) return false;
  if (!m_title.empty()) {
    // The separator is added first so that the title is drawn over it.
    AddSeparator();
    AddTitleSprite();
  }
  return true;
}

void CGTitledLayer::AddSeparator() {
  m_separatorSprite = titleSprite(kSeparatorImage);
  if (m_separatorSprite) addChild(m_separatorSprite);
}

void CGTitledLayer::AddTitleSprite() {
  m_titleSprite = titleSprite(m_title);
  if (m_titleSprite) addChild(m_titleSprite);
}

void CGTitledLayer::SetTitle(const std::string& title) {
  if (title.empty()) return;
  m_title = title;
  // Still null when the screen began without a title or the image couldn't be loaded, so each new
  // title tries again.
  if (!m_separatorSprite) AddSeparator();
  if (m_titleSprite) {
    m_titleSprite->removeFromParentAndCleanup(true);
    m_titleSprite = nullptr;
  }
  AddTitleSprite();
}
