#pragma once

#include "cardbattle/records/CardInfo.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "ui/ccb/CGCCBNode.h"
#include "ui/widget/CardSprite.h"

namespace zivo {
class Ref;
}

// How a card placeholder shows its card widget: display type, scale, position (anchored at the card's
// centre) and fade rule.
struct CGCCBCardLook {
  int type;
  float scale;
  float x;
  float y;
  CGCCBNode::Fade fade;
};

class CGCCBCards {
 public:
  static constexpr CGCCBCardLook kCentred{CardSprite::E_TYPE_FULL, 1, 0, 0, CGCCBNode::E_FADE_CONTENT};
  static constexpr CGCCBCardLook kComposed{CardSprite::E_TYPE_FULL, 0.925f, 0, 0, CGCCBNode::E_FADE_CONTENT};

  // The card widget of `card` as the content child of `node`; null when the widget cannot be made.
  static CardSprite* Show(CGCCBNode& node, const cardbattle::CardInfo& card, const CGCCBCardLook& look);
  // Drawn card `n` (1..) of the card purchase result screen, or null when it holds fewer.
  static const cardbattle::CardInfo* DrawnCard(int n);
};

// The card of one of the player model's hand-over records; `Derived::kLook` says how.
template <class Derived, auto Record>
class CGCCBModelCard : public CGCCBNodeFor<Derived> {
 public:
  CGCCBModelCard() : CGCCBNodeFor<Derived>(Derived::kLook.fade) {}
  bool init() override {
    if (!CGCCBNode::init()) return false;
    CGCCBCards::Show(*this, CGPlayerClientInfoManager::Instance()->*Record, Derived::kLook);
    return true;
  }
};

// Drawn card `N` of the card purchase result screen, when it holds at least N; a tap on it goes to that
// screen's card handler.
class CGCCBDrawnCardNode : public CGCCBNode {
 public:
  void onCardClicked(zivo::Ref* sender, unsigned event);

 protected:
  CGCCBDrawnCardNode() : CGCCBNode(E_FADE_CONTENT) {}
  bool ShowDrawnCard(int n);
};

template <class Derived, int N>
class CGCCBDrawnCard : public CGCCBNodeFor<Derived, CGCCBDrawnCardNode> {
 public:
  static constexpr int kCard = N;
  bool init() override { return CGCCBNode::init() && this->ShowDrawnCard(N); }
};

class CGCCBGrowupMotherCard
    : public CGCCBModelCard<CGCCBGrowupMotherCard, &CGPlayerClientInfoManager::m_growupMotherCard> {
 public:
  static constexpr CGCCBCardLook kLook{CardSprite::E_TYPE_FULL, 1, 0, 0, CGCCBNode::E_FADE_OWN};
};
class CGCCBGrowupSonCard
    : public CGCCBModelCard<CGCCBGrowupSonCard, &CGPlayerClientInfoManager::m_growupSonCard> {
 public:
  static constexpr CGCCBCardLook kLook{CardSprite::E_TYPE_HEAD, 0.5f, 2, 2, CGCCBNode::E_FADE_CONTENT};
};
class CGCCBComposeMotherCard
    : public CGCCBModelCard<CGCCBComposeMotherCard, &CGPlayerClientInfoManager::m_composeMotherCard> {
 public:
  static constexpr CGCCBCardLook kLook = CGCCBCards::kComposed;
};
class CGCCBComposeSonCard
    : public CGCCBModelCard<CGCCBComposeSonCard, &CGPlayerClientInfoManager::m_composeSonCard> {
 public:
  static constexpr CGCCBCardLook kLook = CGCCBCards::kComposed;
};
class CGCCBComposeNewCard
    : public CGCCBModelCard<CGCCBComposeNewCard, &CGPlayerClientInfoManager::m_composeNewCard> {
 public:
  static constexpr CGCCBCardLook kLook = CGCCBCards::kComposed;
};
// The bless screen copies the blessed card into m_composeMotherCard.
class CGCCBCardBlessCard
    : public CGCCBModelCard<CGCCBCardBlessCard, &CGPlayerClientInfoManager::m_composeMotherCard> {
 public:
  static constexpr CGCCBCardLook kLook = CGCCBCards::kComposed;
};
class CGCCBBuyCardShow : public CGCCBModelCard<CGCCBBuyCardShow, &CGPlayerClientInfoManager::m_buycardShow> {
 public:
  static constexpr CGCCBCardLook kLook = CGCCBCards::kCentred;
};

class CGCCBBuyCardShow1 : public CGCCBDrawnCard<CGCCBBuyCardShow1, 1> {};
class CGCCBBuyCardShow10_1 : public CGCCBDrawnCard<CGCCBBuyCardShow10_1, 1> {};
class CGCCBBuyCardShow10_2 : public CGCCBDrawnCard<CGCCBBuyCardShow10_2, 2> {};
class CGCCBBuyCardShow10_3 : public CGCCBDrawnCard<CGCCBBuyCardShow10_3, 3> {};
class CGCCBBuyCardShow10_4 : public CGCCBDrawnCard<CGCCBBuyCardShow10_4, 4> {};
class CGCCBBuyCardShow10_5 : public CGCCBDrawnCard<CGCCBBuyCardShow10_5, 5> {};
class CGCCBBuyCardShow10_6 : public CGCCBDrawnCard<CGCCBBuyCardShow10_6, 6> {};
class CGCCBBuyCardShow10_7 : public CGCCBDrawnCard<CGCCBBuyCardShow10_7, 7> {};
class CGCCBBuyCardShow10_8 : public CGCCBDrawnCard<CGCCBBuyCardShow10_8, 8> {};
class CGCCBBuyCardShow10_9 : public CGCCBDrawnCard<CGCCBBuyCardShow10_9, 9> {};
class CGCCBBuyCardShow10_10 : public CGCCBDrawnCard<CGCCBBuyCardShow10_10, 10> {};
