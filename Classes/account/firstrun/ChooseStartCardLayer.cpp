/*
 * Runs the starter card choice as a chain of callbacks: the intro dialog leads to
 * StartAnimationIn, a tapped card to the detail pop-up, its select button to the request, and a
 * successful reply to StartAnimationOut, the closing dialog and the main screen. The state carried
 * along is m_chosen, a position from 1 to 3, which decides the card id sent, the exit layout and
 * the closing dialog. The entry and exit layouts share one set of anchors, so only one of them can
 * hold cards at a time.
 */
#include "account/firstrun/ChooseStartCardLayer.h"

#include "account/firstrun/CGCloudBackdrop.h"
#include "cardbattle/records/CardWareInfo.h"
#include "core/message/AccountMessages.h"
#include "core/message/ProtocolCode.h"
#include "core/net/WebClient.h"
#include "core/player/AccountReplyRules.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Sprite.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/detail/CGCardDetailVariants.h"
#include "ui/detail/CGDetailButtons.h"
#include "ui/scene/LoginScene.h"
#include "ui/widget/CGVisibleArea.h"
#include "ui/widget/CardSprite.h"

namespace {

// Ordered by position, left to right; position p is at index p - 1.
constexpr int kStarterCards[ChooseStartCardLayer::kCardCount] = {27, 28, 32};

}  // namespace

// Position 3 reads index 2 and gives 32; 0 or 4 gives 27, so the table is never read out of range.
int ChooseStartCardLayer::GetCardId(int position) {
  return position == 2 || position == 3 ? kStarterCards[position - 1] : kStarterCards[0];
}

int ChooseStartCardLayer::GetCardIndex(int cardId) {
  // Starts at 2 because position 1 is also the answer for an unknown id: 28 gives 2, while 27 and
  // 99 both give 1.
  for (int position = 2; position <= kCardCount; ++position) {
    if (kStarterCards[position - 1] == cardId) return position;
  }
  return 1;
}

const char* ChooseStartCardLayer::ExitLayoutOf(int position) {
  switch (position) {
    case 3:
      return "ccbPic/ccbPic/eft_crdSlt_R.ccbi";
    case 2:
      return "ccbPic/ccbPic/eft_crdSlt_M.ccbi";
    default:
      return "ccbPic/ccbPic/eft_crdSlt_L.ccbi";
  }
}

ChooseStartCardLayer* ChooseStartCardLayer::create() {
  auto* layer = new ChooseStartCardLayer();
  return zivo::finishCreate(layer, layer->init());
}

void ChooseStartCardLayer::onEnter() {
  CGScreenLayer::onEnter();
  if ((m_background = CGCloudBackdrop::create(true))) {
    addChild(m_background);
    m_background->OnCloudsEnd(this, &ChooseStartCardLayer::EndYunAnimation);
  }
  if (zivo::Sprite* mask = zivo::Sprite::create("UI/Common/bgmask.png")) {
    mask->setPosition(CGVisibleCentre());
    addChild(mask);
  }
  if (LoginScene* scene = LoginScene::GetRunning()) {
    scene->ShowDialog(kIntroDialog, this, &ChooseStartCardLayer::showChooseCard);
  }
}

// The children are removed together, so the pointers to them are only reset, not removed one by
// one. The anchors are cleared too, as they refer to nodes inside a layout that has just gone.
void ChooseStartCardLayer::onExit() {
  CGScreenLayer::onExit();
  removeAllChildrenWithCleanup(true);
  m_anchors.Clear();
  m_detail = nullptr;
  m_entryLayout = m_exitLayout = nullptr;
  m_background = nullptr;
}

void ChooseStartCardLayer::EndYunAnimation() {
  if (m_background) m_background->RestartClouds();
}

bool ChooseStartCardLayer::showChooseCard(void*) {
  StartAnimationIn();
  return true;
}

// Passing this as the host lets the read fill m_anchors, from which PlaceCards takes its nodes.
// Without an animation the layout is still returned, but the end method is never called.
zivo::Node* ChooseStartCardLayer::AddLayout(const char* path, void (ChooseStartCardLayer::*end)()) {
  CGCCBLayouts::Read read = CGCCBLayouts::ReadWithItsNames(path, this);
  if (!read.root) return nullptr;
  addChild(read.root);
  if (read.animation) read.animation->setCompletionCallback(this, end);
  return read.root;
}

// Takes the pointer by reference to reset the caller's member. It clears the anchors even when the
// layout is null, so it must run before AddLayout; run afterwards, it would leave PlaceCards
// without anchors.
void ChooseStartCardLayer::RemoveLayout(zivo::Node*& layout) {
  if (layout) layout->removeFromParentAndCleanup(true);
  layout = nullptr;
  m_anchors.Clear();
}

void ChooseStartCardLayer::StartAnimationIn() {
  RemoveLayout(m_entryLayout);
  m_entryLayout = AddLayout(kEntryLayout, &ChooseStartCardLayer::EndAnimationIn);
  if (m_entryLayout) m_entryLayout->setName("entryLayout");
  PlaceCards(true);
}

void ChooseStartCardLayer::PlaceCards(bool touchable) {
  for (int position = 1; position <= kCardCount; ++position) {
    zivo::Node* anchor = m_anchors.Get(position);
    // A layout lacking an anchor simply shows fewer cards.
    if (!anchor) continue;
    cardbattle::CardInfo card;
    card.MakeInfo(GetCardId(position), 1, 1);
    CardSprite* sprite = CardSprite::create(cardbattle::CardWareInfo(card));
    if (!sprite) continue;
    sprite->setName("starterCard" + std::to_string(position));
    sprite->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
    sprite->setPosition(0, 0);
    if (touchable) {
      sprite->addTargetWithActionForControlEvents(this, &ChooseStartCardLayer::onCardClicked,
                                                  zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    anchor->addChild(sprite);
  }
}

// Nothing waits for the entry animation: the cards were made tappable when they were placed.
void ChooseStartCardLayer::EndAnimationIn() {}

void ChooseStartCardLayer::onCardClicked(zivo::Ref* sender, unsigned) {
  auto* sprite = dynamic_cast<CardSprite*>(sender);
  if (!sprite) return;
  // The position is recovered from the card's id, as the sprite does not carry it.
  m_chosen = GetCardIndex(sprite->GetCardInfo().m_CardID);
  // Only one pop-up is kept, so an open one is removed before the next takes its place in
  // m_detail.
  if (m_detail) m_detail->removeFromParentAndCleanup(true);
  m_detail = CGCardDetailFirstSelectLayer::create();
  if (!m_detail) return;
  m_detail->setParam(&sprite->GetCardInfo(), this, &ChooseStartCardLayer::onCardDetailCallBack);
  addChild(m_detail);
}

bool ChooseStartCardLayer::onCardDetailCallBack(void* code) {
  // Any other button just closes the pop-up, and the player can open another card. The range check
  // keeps 0, the value before any tap, from being sent as the left card.
  if (CGDetailLayer::CodeOf(code) == CGDetailButtons::E_SELECT && m_chosen >= 1 && m_chosen <= kCardCount) {
    // The wire carries the chosen card's id.
    PackageMessageChooseStartCard request;
    request.m_cardId = GetCardId(m_chosen);
    WebClient::GetInstance()->send(&request, this, &ChooseStartCardLayer::onWebChooseStartCard);
  }
  if (m_detail) m_detail->removeFromParentAndCleanup(true);
  m_detail = nullptr;
  return true;
}

bool ChooseStartCardLayer::onWebChooseStartCard(PackageMessageReturn* message) {
  // On failure the entry layout and its cards stay, so a choice can be made again. The cast below
  // is made only for a successful reply.
  if (message->m_iReturnCode != 0) return false;
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  ApplyReply(*static_cast<PackageMessageReturnChooseStartCard*>(message), model->m_playerInfo);
  // Progress is set one past this step, marking the card choice as done.
  model->UpdatePlayerTutorialProgress(model->m_playerInfo.m_baseInfo, P_CHOOSE_START_CARD + 1);
  StartAnimationOut();
  return true;
}

void ChooseStartCardLayer::StartAnimationOut() {
  // Both layouts go before the exit one is read, which also empties the anchors for its new nodes.
  RemoveLayout(m_entryLayout);
  RemoveLayout(m_exitLayout);
  m_exitLayout = AddLayout(ExitLayoutOf(m_chosen), &ChooseStartCardLayer::EndAnimationOut);
  // With no layout there is no end callback, so the closing step is called directly.
  if (!m_exitLayout) {
    EndAnimationOut();
    return;
  }
  m_exitLayout->setName("exitLayout");
  // The cards are placed again because the first set went with the entry layout; this time they
  // take no taps.
  PlaceCards(false);
}

void ChooseStartCardLayer::EndAnimationOut() {
  RemoveLayout(m_exitLayout);
  const int dialog =
      m_chosen == 2 || m_chosen == 3 ? kFirstClosingDialog + m_chosen - 1 : kFirstClosingDialog;
  if (LoginScene* scene = LoginScene::GetRunning()) {
    scene->ShowDialog(dialog, this, &ChooseStartCardLayer::enterMainLayer);
  }
}

bool ChooseStartCardLayer::enterMainLayer(void*) {
  if (LoginScene* scene = LoginScene::GetRunning()) scene->EnterLayer(kScreenId, kMainScreen, nullptr, false);
  CGPlayerClientInfoManager::Instance()->m_bClearCache = true;
  return true;
}
