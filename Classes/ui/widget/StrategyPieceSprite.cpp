/*
 * Draws a strategy piece as its strategy's small picture and takes the control's size from it,
 * which showRift later uses to centre the overlay.
 */
#include "ui/widget/StrategyPieceSprite.h"

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

StrategyPieceSprite* StrategyPieceSprite::create(const cardbattle::StrategyPieceInfo& piece) {
  auto* sprite = new StrategyPieceSprite();
  return zivo::finishCreate(sprite, sprite->init(piece));
}

bool StrategyPieceSprite::init(const cardbattle::StrategyPieceInfo& piece) {
  // Goes straight to Control::init, so the base class's own record and type keep their defaults.
  if (!Control::init()) return false;
  m_piece = piece;
  zivo::Sprite* picture = CreatePicture("Small", piece.m_StrategyID);
  if (picture == nullptr) return false;
  setContentSize(picture->getContentSize());
  picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  addChild(picture);
  return true;
}

void StrategyPieceSprite::showRift() {
  // Each call adds another rift.
  if (zivo::Sprite* rift = zivo::Sprite::create(kRiftImage)) {
    rift->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    rift->setName("rift");
    addChild(rift);
  }
}
