#pragma once

#include "core/player/CGPlayerClientInfoManager.h"
#include "ui/ccb/CGCCBNode.h"
#include "ui/widget/StrategySprite.h"

// How a strategy placeholder shows its strategy widget: widget type, scale, position and fade rule.
struct CGCCBStrategyLook {
  int type;
  float scale;
  float x;
  float y;
  CGCCBNode::Fade fade;
};

class CGCCBStrategies {
 public:
  // The strategy widget of `strategy` as the content child of `node`.
  static void Show(CGCCBNode& node, const cardbattle::StrategyInfo& strategy, const CGCCBStrategyLook& look);
  // The piece widget (count 1, with its rift) of the n-th (1..) bought piece id, when there are at least n.
  static void ShowBoughtPiece(CGCCBNode& node, int n);
};

// The strategy of one of the player model's growth hand-over records; `Derived::kLook` says how.
template <class Derived, cardbattle::StrategyInfo CGPlayerClientInfoManager::*Record>
class CGCCBModelStrategy : public CGCCBNodeFor<Derived> {
 public:
  CGCCBModelStrategy() : CGCCBNodeFor<Derived>(Derived::kLook.fade) {}
  bool init() override {
    if (!CGCCBNode::init()) return false;
    CGCCBStrategies::Show(*this, CGPlayerClientInfoManager::Instance()->*Record, Derived::kLook);
    return true;
  }
};

// Bought strategy piece `N` of m_buyStrategyPieceID.
template <class Derived, int N>
class CGCCBBoughtPiece : public CGCCBNodeFor<Derived> {
 public:
  static constexpr int kPiece = N;
  bool init() override {
    if (!CGCCBNode::init()) return false;
    CGCCBStrategies::ShowBoughtPiece(*this, N);
    return true;
  }
};

class CGCCBGrowupMotherStrategy
    : public CGCCBModelStrategy<CGCCBGrowupMotherStrategy,
                                &CGPlayerClientInfoManager::m_growupMotherStrategy> {
 public:
  static constexpr CGCCBStrategyLook kLook{StrategySprite::E_TYPE_LARGE, 1, 0, 0, CGCCBNode::E_FADE_OWN};
};
class CGCCBGrowupSonStrategy
    : public CGCCBModelStrategy<CGCCBGrowupSonStrategy, &CGPlayerClientInfoManager::m_growupSonStrategy> {
 public:
  static constexpr CGCCBStrategyLook kLook{StrategySprite::E_TYPE_SMALL, 0.5f, 2, 2,
                                           CGCCBNode::E_FADE_CONTENT};
};

class CGCCBBuyStratePiece1 : public CGCCBBoughtPiece<CGCCBBuyStratePiece1, 1> {};
class CGCCBBuyStratePiece2 : public CGCCBBoughtPiece<CGCCBBuyStratePiece2, 2> {};
class CGCCBBuyStratePiece3 : public CGCCBBoughtPiece<CGCCBBuyStratePiece3, 3> {};
class CGCCBBuyStratePiece4 : public CGCCBBoughtPiece<CGCCBBuyStratePiece4, 4> {};
class CGCCBBuyStratePiece5 : public CGCCBBoughtPiece<CGCCBBuyStratePiece5, 5> {};
class CGCCBBuyStratePiece6 : public CGCCBBoughtPiece<CGCCBBuyStratePiece6, 6> {};
class CGCCBBuyStratePiece7 : public CGCCBBoughtPiece<CGCCBBuyStratePiece7, 7> {};
class CGCCBBuyStratePiece8 : public CGCCBBoughtPiece<CGCCBBuyStratePiece8, 8> {};
class CGCCBBuyStratePiece9 : public CGCCBBoughtPiece<CGCCBBuyStratePiece9, 9> {};
class CGCCBBuyStratePiece10 : public CGCCBBoughtPiece<CGCCBBuyStratePiece10, 10> {};
