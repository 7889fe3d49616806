/*
 * Creates an empty layer through the usual init and finishCreate steps.
 */
#include "collection/pileup/CardGroupLayer.h"

#include "engine/base/Create.h"

CardGroupLayer* CardGroupLayer::create() {
  auto* layer = new CardGroupLayer();
  return zivo::finishCreate(layer, layer->init());
}
