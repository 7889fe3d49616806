/*
 * Carries the collection replies over into the player record, with one overload for each reply
 * type. Cards and strategies are replaced or erased by uid, and gold and tokens are overwritten
 * with the totals in the reply. Strategy pieces and inscriptions are instead counted up or down
 * from the player's own stacks, so a reply that touches them must be applied exactly once.
 */
#include "core/player/CollectionReplyRules.h"

#include "cardbattle/data/CardBattleStrategy.h"
#include "core/record/CGPlayerInfo.h"

namespace {

template <class Ids>
void eraseCards(CGPlayerInfo& player, const Ids& uids) {
  // Zero uids in the list are skipped and never reach erase_card.
  for (long long uid : uids) {
    if (uid != 0) player.erase_card(uid);
  }
}

template <class Ids>
void eraseStrategies(CGPlayerInfo& player, const Ids& uids) {
  // The same rule as for cards: a zero uid names no strategy to erase.
  for (long long uid : uids) {
    if (uid != 0) player.erase_strategy(uid);
  }
}

// A stack never goes below empty.
void spendFromStack(int& count, int spent) { count = spent >= count ? 0 : count - spent; }

}  // namespace

void ApplyReply(const PackageMessageReturnCardCompose& reply, CGPlayerInfo& player) {
  player.ReplaceCard(reply.m_card);
  // When the composed card carries the material's uid, erasing that uid would hit the card that
  // was just put in.
  if (reply.m_materialCardUID != reply.m_card.m_CardUID) player.erase_card(reply.m_materialCardUID);
  player.m_baseInfo.m_gold = reply.m_gold;
}

void ApplyReply(const PackageMessageReturnCardGrowup& reply, CGPlayerInfo& player) {
  player.ReplaceCard(reply.m_card);
  eraseCards(player, reply.m_materialUIDs);
  player.m_baseInfo.m_gold = reply.m_gold;
}

void ApplyReply(const PackageMessageReturnCardSell& reply, CGPlayerInfo& player) {
  eraseCards(player, reply.m_cardUIDs);
  player.m_baseInfo.m_gold = reply.m_gold;
  player.m_baseInfo.m_token = reply.m_token;
}

void ApplyReply(const PackageMessageReturnCardLock& reply, CGPlayerInfo& player) {
  player.ReplaceCard(reply.m_card);
}

void ApplyReply(const PackageMessageReturnStrategyGrowup& reply, CGPlayerInfo& player) {
  player.ReplaceStrategy(reply.m_strategy);
  eraseStrategies(player, reply.m_materialUIDs);
  player.m_baseInfo.m_gold = reply.m_gold;
}

void ApplyReply(const PackageMessageReturnStrategyExchange& reply, CGPlayerInfo& player) {
  const int strategyId = reply.m_strategy.m_StrategyID;
  const cardbattle::CardBattleStrategy* definition =
      cardbattle::CardBattleStrategy::GetCardBattleStrategy(strategyId);
  cardbattle::StrategyPieceInfo* pieces = player.StrategyPieceEntry(strategyId);
  // Without a definition there is no price, and without an entry no stack to take it from; the
  // strategy is added either way. With 30 pieces and a price of 50 the stack ends at 0, not at
  // -20.
  if (definition && pieces) spendFromStack(pieces->m_count, definition->GetExchangePiece());
  player.m_mapStrategyInfo[reply.m_strategy.m_StrategyUID] = reply.m_strategy;
}

void ApplyReply(const PackageMessageReturnBuyStrategyPiece& reply, CGPlayerInfo& player) {
  // An id listed three times adds three pieces.
  for (int strategyId : reply.m_strategyIds) player.AddStrategyPieces(strategyId, 1);
  player.m_baseInfo.m_gold = reply.m_gold;
}

void ApplyReply(const PackageMessageReturnStrategySell& reply, CGPlayerInfo& player) {
  eraseStrategies(player, reply.m_strategyUIDs);
  player.m_baseInfo.m_gold = reply.m_gold;
}

void ApplyReply(const PackageMessageReturnCardStrategySell& reply, CGPlayerInfo& player) {
  eraseCards(player, reply.m_cardUIDs);
  eraseStrategies(player, reply.m_strategyUIDs);
  player.m_baseInfo.m_gold = reply.m_gold;
}

void ApplyReply(const PackageMessageReturnStrategyLock& reply, CGPlayerInfo& player) {
  player.ReplaceStrategy(reply.m_strategy);
}

void ApplyReply(const PackageMessageReturnCardBless& reply, CGPlayerInfo& player) {
  // While a choice is pending the card stays as it was, yet the inscription and the gold are
  // settled here. The later confirm reply therefore replaces only the card and spends nothing
  // again.
  if (!reply.m_choicePending) player.ReplaceCard(reply.m_card);
  if (cardbattle::InscriptionInfo* stack = player.InscriptionEntry(reply.m_inscriptionId))
    spendFromStack(stack->m_count, 1);
  player.m_baseInfo.m_gold = reply.m_gold;
}

void ApplyReply(const PackageMessageReturnComfirmRandomBless& reply, CGPlayerInfo& player) {
  player.ReplaceCard(reply.m_card);
}
