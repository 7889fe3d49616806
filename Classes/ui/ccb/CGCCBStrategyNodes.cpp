/*
 * Builds the strategy and piece widgets that placeholders show and hands each to its node as the
 * content child.
 */
#include "ui/ccb/CGCCBStrategyNodes.h"

#include "ui/widget/StrategyPieceSprite.h"

void CGCCBStrategies::Show(CGCCBNode& node, const cardbattle::StrategyInfo& strategy,
                           const CGCCBStrategyLook& look) {
  StrategySprite* sprite = StrategySprite::create(strategy, look.type);
  if (sprite == nullptr) return;
  sprite->setScale(look.scale);
  node.SetContent(sprite, zivo::Vec2(look.x, look.y));
}

void CGCCBStrategies::ShowBoughtPiece(CGCCBNode& node, int n) {
  const std::vector<int>& bought = CGPlayerClientInfoManager::Instance()->m_buyStrategyPieceID;
  // n counts from 1: with three ids bought, n = 3 reads bought[2] and n = 4 leaves the node
  // without content.
  if (n < 1 || static_cast<size_t>(n) > bought.size()) return;
  cardbattle::StrategyPieceInfo piece;
  piece.m_StrategyID = bought[n - 1];
  piece.m_count = 1;
  StrategyPieceSprite* sprite = StrategyPieceSprite::create(piece);
  if (sprite == nullptr) return;
  sprite->showRift();
  node.SetContent(sprite, zivo::Vec2(0, 0));
}
