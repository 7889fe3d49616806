/*
 * Brings the player's cards, strategies, pieces and inscriptions in line with the replies to
 * collection requests. Changed items are replaced, consumed or sold ones are erased by UID, and
 * gold is overwritten with the total from the reply rather than adjusted by a difference. Counts
 * of pieces and inscriptions are the exception: they are worked out here, by adding one per piece
 * or by spending from the stack.
 */
#include "core/message/CollectionMessages.h"

#include "cardbattle/data/CardBattleStrategy.h"
#include "core/player/CGPlayerInfo.h"

namespace {

// Accepts both the fixed material arrays and the vectors of sold cards. A UID of 0 marks an unused
// place and is skipped.
template <class Ids>
void eraseCards(CGPlayerInfo& player, const Ids& uids) {
  for (long long uid : uids) {
    if (uid != 0) player.erase_card(uid);
  }
}

template <class Ids>
void eraseStrategies(CGPlayerInfo& player, const Ids& uids) {
  for (long long uid : uids) {
    if (uid != 0) player.erase_strategy(uid);
  }
}

// A stack never goes below empty.
void spendFromStack(int& count, int spent) { count = spent >= count ? 0 : count - spent; }

}  // namespace

void PackageMessageReturnCardCompose::Apply(CGPlayerInfo& player) const {
  player.ReplaceCard(m_card);
  // If both UIDs were equal, erasing the material would remove the very card that was just
  // replaced.
  if (m_materialCardUID != m_card.m_CardUID) player.erase_card(m_materialCardUID);
  player.m_baseInfo.m_gold = m_gold;
}

void PackageMessageReturnCardGrowup::Apply(CGPlayerInfo& player) const {
  player.ReplaceCard(m_card);
  eraseCards(player, m_materialUIDs);
  player.m_baseInfo.m_gold = m_gold;
}

void PackageMessageReturnCardSell::Apply(CGPlayerInfo& player) const {
  eraseCards(player, m_cardUIDs);
  player.m_baseInfo.m_gold = m_gold;
  player.m_baseInfo.m_token = m_token;
}

void PackageMessageReturnCardLock::Apply(CGPlayerInfo& player) const { player.ReplaceCard(m_card); }

void PackageMessageReturnStrategyGrowup::Apply(CGPlayerInfo& player) const {
  player.ReplaceStrategy(m_strategy);
  eraseStrategies(player, m_materialUIDs);
  player.m_baseInfo.m_gold = m_gold;
}

void PackageMessageReturnStrategyExchange::Apply(CGPlayerInfo& player) const {
  const int strategyId = m_strategy.m_StrategyID;
  const cardbattle::CardBattleStrategy* definition =
      cardbattle::CardBattleStrategy::GetCardBattleStrategy(strategyId);
  // Without a definition there is no price, and without a piece entry there is nothing to spend.
  // Either way the strategy is still stored below.
  if (definition && player.find_strategypiece(strategyId)) {
    // With a price of 20, a stack of 30 becomes 10 and a stack of 15 becomes 0, not -5.
    spendFromStack(player.getValue_strategypiece(strategyId).m_count, definition->GetExchangePiece());
  }
  // Keyed by UID, not by strategy id, so two copies of one strategy can stand side by side.
  player.m_mapStrategyInfo[m_strategy.m_StrategyUID] = m_strategy;
}

void PackageMessageReturnBuyStrategyPiece::Apply(CGPlayerInfo& player) const {
  // Repeated ids count separately: 5, 5, 9 adds two pieces of 5 and one of 9.
  for (int strategyId : m_strategyIds) player.AddStrategyPieces(strategyId, 1);
  player.m_baseInfo.m_gold = m_gold;
}

void PackageMessageReturnStrategySell::Apply(CGPlayerInfo& player) const {
  eraseStrategies(player, m_strategyUIDs);
  player.m_baseInfo.m_gold = m_gold;
}

void PackageMessageReturnCardStrategySell::Apply(CGPlayerInfo& player) const {
  eraseCards(player, m_cardUIDs);
  eraseStrategies(player, m_strategyUIDs);
  player.m_baseInfo.m_gold = m_gold;
}

void PackageMessageReturnStrategyLock::Apply(CGPlayerInfo& player) const {
  player.ReplaceStrategy(m_strategy);
}

void PackageMessageReturnCardBless::Apply(CGPlayerInfo& player) const {
  // While a choice is pending the card stays as it was, and the reply to the confirmation replaces
  // it. The inscription and the gold are settled now in both cases.
  if (!m_choicePending) player.ReplaceCard(m_card);
  if (player.find_inscription(m_inscriptionId))
    spendFromStack(player.getValue_inscription(m_inscriptionId).m_count, 1);
  player.m_baseInfo.m_gold = m_gold;
}

void PackageMessageReturnComfirmRandomBless::Apply(CGPlayerInfo& player) const { player.ReplaceCard(m_card); }
