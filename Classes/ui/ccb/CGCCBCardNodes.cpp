/*
 * Builds card widgets and hangs them into placeholder nodes. Show takes its card from the caller,
 * while DrawnCard picks one by number from the host layer of the running login scene. A tap on a
 * drawn card goes back to that host, which is looked up again at tap time instead of being stored.
 */
#include "ui/ccb/CGCCBCardNodes.h"

#include "cardbattle/records/CardWareInfo.h"
#include "ui/ccb/CGDrawnCardsHost.h"
#include "ui/scene/LoginScene.h"
#include "ui/screen/CGScreenLayer.h"

namespace {

CGDrawnCardsHost* DrawnCardsHost() {
  LoginScene* scene = LoginScene::GetRunning();
  // No running scene, no such layer or a layer of another type all give null.
  return dynamic_cast<CGDrawnCardsHost*>(scene ? scene->GetLayer(CGDrawnCardsHost::kScreenId) : nullptr);
}

}  // namespace

CardSprite* CGCCBCards::Show(CGCCBNode& node, const cardbattle::CardInfo& card, const CGCCBCardLook& look) {
  CardSprite* sprite = CardSprite::create(cardbattle::CardWareInfo(card));
  if (sprite == nullptr) return nullptr;
  sprite->setCardSpriteType(look.type);
  sprite->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
  sprite->setScale(look.scale);
  node.SetContent(sprite, zivo::Vec2(look.x, look.y));
  return sprite;
}

const cardbattle::CardInfo* CGCCBCards::DrawnCard(int n) {
  CGDrawnCardsHost* host = DrawnCardsHost();
  // Numbers start at 1: with 3 drawn cards, n = 3 reads index 2, while 0 and 4 give null.
  if (host == nullptr || n < 1 || static_cast<size_t>(n) > host->GetDrawnCards().size()) return nullptr;
  return &host->GetDrawnCards()[n - 1];
}

bool CGCCBDrawnCardNode::ShowDrawnCard(int n) {
  const cardbattle::CardInfo* card = CGCCBCards::DrawnCard(n);
  // A missing card is no failure: init still succeeds and the slot stays empty.
  if (card == nullptr) return true;
  if (CardSprite* sprite = CGCCBCards::Show(*this, *card, CGCCBCards::kCentred)) {
    sprite->addTargetWithActionForControlEvents(this, &CGCCBDrawnCardNode::onCardClicked,
                                                zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  }
  return true;
}

void CGCCBDrawnCardNode::onCardClicked(zivo::Ref* sender, unsigned event) {
  if (CGDrawnCardsHost* host = DrawnCardsHost()) host->onCardClicked(sender, event);
}
