/*
 * Fills the blocks that the card and strategy pickers work from, emptying them first so that
 * nothing of an earlier visit remains. Candidates come from the player's collection, and reasons
 * go into a map keyed by uid.
 */
#include "collection/lineup/CGLineupPickerBlock.h"

#include <algorithm>

#include "core/player/CGPlayerCollectionQuery.h"
#include "core/player/CardSelectInfo.h"
#include "core/record/CGPlayerInfo.h"
#include "ui/widget/CardSprite.h"

void CGLineupPickerBlock::FillCardBlock(CardSelectInfo& block, const std::vector<long long>& lineup,
                                        const cardbattle::CardInfo* replaced, int lineupCost, int costLimit,
                                        const CGPlayerInfo& player) {
  // 0 stands for no replaced card, in the id as in the cost.
  const int replacedId = replaced ? replaced->m_CardID : 0;
  const int replacedCost = replaced ? replaced->GetCost() : 0;
  block.m_disabled.clear();
  block.m_candidates.clear();
  block.m_selected.clear();
  CGPlayerCollectionQuery::GetAllCards(player, block.m_candidates);
  std::vector<int> lineupCardIds;
  for (long long uid : lineup) {
    // Entered before the candidate loop, because emplace leaves an existing key alone and the
    // first reason wins.
    block.m_disabled.emplace(uid, CardSprite::E_REASON_IN_DECK);
    auto card = player.m_vectorCardsInfo.find(uid);
    if (card != player.m_vectorCardsInfo.end() && card->second.m_CardID != replacedId)
      lineupCardIds.push_back(card->second.m_CardID);
  }
  // With a limit of 50, a lineup cost of 45 and a replaced card of 10, the budget is 50 - 35 = 15.
  // A card of 18 is then refused with an excess of 3.
  const int budget = costLimit - std::max(0, lineupCost - replacedCost);
  for (long long uid : block.m_candidates) {
    const cardbattle::CardInfo& card = player.m_vectorCardsInfo.at(uid);
    if (std::find(lineupCardIds.begin(), lineupCardIds.end(), card.m_CardID) != lineupCardIds.end()) {
      block.m_disabled.emplace(uid, CardSprite::E_REASON_SAME_CARD);
    } else if (const int cost = card.GetCost(); cost > budget) {
      block.m_disabled.emplace(uid, CardSprite::E_REASON_OVER_COST | ((cost - budget) << 16));
    }
  }
}

void CGLineupPickerBlock::FillStrategyBlock(CardSelectInfo& block, long long currentStrategy,
                                            const CGPlayerInfo& player) {
  block.m_disabled.clear();
  block.m_candidates.clear();
  block.m_selected.clear();
  CGPlayerCollectionQuery::GetAllStrategies(player, block.m_candidates);
  block.m_disabled.emplace(currentStrategy, CardSprite::E_REASON_IN_DECK);
}
