/*
 * Builds a layer that claims each touch it is offered, whatever its position. init switches touch
 * handling on, and the override of the registration sets the layer's place among the handlers.
 */
#include "battle/CardBattleLayerTouchMask.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

CardBattleLayerTouchMask* CardBattleLayerTouchMask::create() {
  auto* mask = new CardBattleLayerTouchMask();
  return zivo::finishCreate(mask, mask->init());
}

bool CardBattleLayerTouchMask::init() {
  if (!zivo::Layer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void CardBattleLayerTouchMask::registerWithTouchDispatcher() {
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Returning true claims the touch; the argument is not read.
bool CardBattleLayerTouchMask::touchBegan(zivo::Touch*) { return true; }
