/*
 * Declares the request and reply pairs for saving a deck and for composing, growing, selling,
 * locking and blessing what the player owns. Items are addressed by 64-bit UID, while pieces and
 * inscriptions go by a plain int id. Replies repeat the UIDs of consumed or sold items and carry
 * the new state of changed ones, so Apply can update the player from the reply alone. Blessing may
 * take two exchanges: the first can return an offer, which a second request then confirms.
 */
#pragma once

// Lineup, card, strategy and inscription messages.

#include <vector>

#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/PlayerDeckInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "core/message/MessageBody.h"
#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageReturn.h"
#include "core/message/ProtocolCode.h"

// Material places of the growth requests; 0 where no material is chosen.
constexpr int kGrowupMaterialCount = 9;

// Sends the deck record as a whole, not the single place that changed.
class PackageMessageUpdatePlayerDeck : public PackageMessage {
 public:
  PackageMessageUpdatePlayerDeck() : PackageMessage(P_UPDATE_PLAYER_DECK) {}
  cardbattle::PlayerDeckInfo m_deckInfo;
  MESSAGE_BODY(m_deckInfo)
};

// Has no body of its own. It tells the sender only what the base reply holds, so the deck it sent
// must be kept on the sender's side.
class PackageMessageReturnUpdatePlayerDeck : public PackageMessageReturn {
 public:
  PackageMessageReturnUpdatePlayerDeck() : PackageMessageReturn(P_UPDATE_PLAYER_DECK + 1) {}
};

// Takes one main card and one material. The main card survives in changed form and the material is
// used up.
class PackageMessageCardCompose : public PackageMessage {
 public:
  PackageMessageCardCompose() : PackageMessage(P_COMPOSE_CARD) {}
  long long m_mainCardUID = 0;
  long long m_materialCardUID = 0;
  MESSAGE_BODY(m_mainCardUID, m_materialCardUID)
};

class PackageMessageReturnCardCompose : public PackageMessageReturn {
 public:
  PackageMessageReturnCardCompose() : PackageMessageReturn(P_COMPOSE_CARD + 1) {}
  long long m_mainCardUID = 0;
  // Apply erases this card unless it is the same as m_card. The material is repeated here so that
  // the request need not be kept.
  long long m_materialCardUID = 0;
  cardbattle::CardInfo m_card;  // the main card after composition
  // Apply uses neither this value nor m_value2. They remain available to the code that receives
  // the reply.
  float m_value1 = 0.0f;
  float m_value2 = 0.0f;
  // A total, not a cost: Apply assigns it to the player's gold directly.
  int m_gold = 0;  // the player's gold after
  MESSAGE_BODY(m_mainCardUID, m_materialCardUID, m_card, m_value1, m_value2, m_gold)
};

class PackageMessageCardGrowup : public PackageMessage {
 public:
  PackageMessageCardGrowup() : PackageMessage(P_GROWUP_CARD) {}
  long long m_cardUID = 0;
  // The braces set every place to 0, meaning no material. With three materials chosen, the other
  // six places stay 0 and the array still has nine elements.
  long long m_materialUIDs[kGrowupMaterialCount] = {};
  MESSAGE_BODY(m_cardUID, m_materialUIDs)
};

class PackageMessageReturnCardGrowup : public PackageMessageReturn {
 public:
  PackageMessageReturnCardGrowup() : PackageMessageReturn(P_GROWUP_CARD + 1) {}
  long long m_cardUID = 0;
  // Same size as in the request, including the zeros, which Apply skips when it erases the
  // materials.
  long long m_materialUIDs[kGrowupMaterialCount] = {};
  cardbattle::CardInfo m_card;  // the card after growth
  // The four numbered values are not used by Apply, which needs only the card, the materials and
  // the gold.
  int m_value1 = 0;
  int m_value2 = 0;
  float m_value3 = 0.0f;
  float m_value4 = 0.0f;
  int m_gold = 0;
  MESSAGE_BODY(m_cardUID, m_materialUIDs, m_card, m_value1, m_value2, m_value3, m_value4, m_gold)
};

// Sells any number of cards at once. A vector is used here because a sale has no fixed number of
// places, unlike growth.
class PackageMessageCardSell : public PackageMessage {
 public:
  PackageMessageCardSell() : PackageMessage(P_SELL_CARD) {}
  std::vector<long long> m_cardUIDs;
  MESSAGE_BODY(m_cardUIDs)
};

class PackageMessageReturnCardSell : public PackageMessageReturn {
 public:
  PackageMessageReturnCardSell() : PackageMessageReturn(P_SELL_CARD + 1) {}
  std::vector<long long> m_cardUIDs;  // the cards sold
  int m_gold = 0;
  // Selling cards also updates the token total. The replies for selling strategies, or cards and
  // strategies together, have gold only.
  int m_token = 0;
  MESSAGE_BODY(m_cardUIDs, m_gold, m_token)
};

// One request serves both directions. The default of m_lock is to unlock, so set it to 1 when
// locking.
class PackageMessageCardLock : public PackageMessage {
 public:
  PackageMessageCardLock() : PackageMessage(P_LOCK_CARD) {}
  long long m_cardUID = 0;
  int m_lock = 0;  // 1 to lock, 0 to unlock
  MESSAGE_BODY(m_cardUID, m_lock)
};

// Returns the entire card, and Apply replaces the stored one with it instead of flipping a flag.
class PackageMessageReturnCardLock : public PackageMessageReturn {
 public:
  PackageMessageReturnCardLock() : PackageMessageReturn(P_LOCK_CARD + 1) {}
  cardbattle::CardInfo m_card;
  MESSAGE_BODY(m_card)
};

// The counterpart of card growth, with the same nine places. The materials here are strategies,
// and Apply erases them as such.
class PackageMessageStrategyGrowup : public PackageMessage {
 public:
  PackageMessageStrategyGrowup() : PackageMessage(P_GROWUP_STRATEGY) {}
  long long m_strategyUID = 0;
  long long m_materialUIDs[kGrowupMaterialCount] = {};
  MESSAGE_BODY(m_strategyUID, m_materialUIDs)
};

class PackageMessageReturnStrategyGrowup : public PackageMessageReturn {
 public:
  PackageMessageReturnStrategyGrowup() : PackageMessageReturn(P_GROWUP_STRATEGY + 1) {}
  long long m_strategyUID = 0;
  long long m_materialUIDs[kGrowupMaterialCount] = {};
  // Stands before m_strategy here, whereas the card growth reply has its values after the card.
  // Keep this in mind when copying code between the two.
  int m_value1 = 0;
  int m_value2 = 0;
  cardbattle::StrategyInfo m_strategy;  // the strategy after growth
  int m_gold = 0;
  MESSAGE_BODY(m_strategyUID, m_materialUIDs, m_value1, m_value2, m_strategy, m_gold)
};

// Names a strategy by its id, since the player does not yet have a UID for the copy to be gained.
class PackageMessageStrategyExchange : public PackageMessage {
 public:
  PackageMessageStrategyExchange() : PackageMessage(P_STRATEGY_EXCHANGE) {}
  int m_strategyId = 0;  // whose pieces are exchanged
  MESSAGE_BODY(m_strategyId)
};

// Carries the new strategy but no remaining piece count. Apply therefore looks up the exchange
// price by m_StrategyID and subtracts it itself.
class PackageMessageReturnStrategyExchange : public PackageMessageReturn {
 public:
  PackageMessageReturnStrategyExchange() : PackageMessageReturn(P_STRATEGY_EXCHANGE + 1) {}
  cardbattle::StrategyInfo m_strategy;
  MESSAGE_BODY(m_strategy)
};

class PackageMessageBuyStrategyPiece : public PackageMessage {
 public:
  PackageMessageBuyStrategyPiece() : PackageMessage(P_BUY_STRATEGY_PIECE) {}
  int m_count = 0;  // 1 or 10
  MESSAGE_BODY(m_count)
};

class PackageMessageReturnBuyStrategyPiece : public PackageMessageReturn {
 public:
  PackageMessageReturnBuyStrategyPiece() : PackageMessageReturn(P_BUY_STRATEGY_PIECE + 1) {}
  // An id may occur more than once, and each occurrence adds one piece.
  std::vector<int> m_strategyIds;  // one per piece obtained
  int m_gold = 0;
  MESSAGE_BODY(m_strategyIds, m_gold)
};

class PackageMessageStrategySell : public PackageMessage {
 public:
  PackageMessageStrategySell() : PackageMessage(P_SELL_STRATEGY) {}
  std::vector<long long> m_strategyUIDs;
  MESSAGE_BODY(m_strategyUIDs)
};

class PackageMessageReturnStrategySell : public PackageMessageReturn {
 public:
  PackageMessageReturnStrategySell() : PackageMessageReturn(P_SELL_STRATEGY + 1) {}
  std::vector<long long> m_strategyUIDs;
  int m_gold = 0;
  MESSAGE_BODY(m_strategyUIDs, m_gold)
};

// Combines the two kinds of sale in one request. Cards and strategies have separate lists, as
// their UIDs are erased from different collections.
class PackageMessageCardStrategySell : public PackageMessage {
 public:
  PackageMessageCardStrategySell() : PackageMessage(P_SELL_CARD_STRATEGY) {}
  std::vector<long long> m_cardUIDs;
  std::vector<long long> m_strategyUIDs;
  MESSAGE_BODY(m_cardUIDs, m_strategyUIDs)
};

// Either list may be empty, in which case nothing of that kind is erased.
class PackageMessageReturnCardStrategySell : public PackageMessageReturn {
 public:
  PackageMessageReturnCardStrategySell() : PackageMessageReturn(P_SELL_CARD_STRATEGY + 1) {}
  std::vector<long long> m_cardUIDs;
  std::vector<long long> m_strategyUIDs;
  int m_gold = 0;
  MESSAGE_BODY(m_cardUIDs, m_strategyUIDs, m_gold)
};

class PackageMessageStrategyLock : public PackageMessage {
 public:
  PackageMessageStrategyLock() : PackageMessage(P_LOCK_STRATEGY) {}
  long long m_strategyUID = 0;
  int m_lock = 0;  // 1 to lock, 0 to unlock
  MESSAGE_BODY(m_strategyUID, m_lock)
};

// Works like the card lock reply: the full strategy replaces the stored one.
class PackageMessageReturnStrategyLock : public PackageMessageReturn {
 public:
  PackageMessageReturnStrategyLock() : PackageMessageReturn(P_LOCK_STRATEGY + 1) {}
  cardbattle::StrategyInfo m_strategy;
  MESSAGE_BODY(m_strategy)
};

// Blessing and its confirmation use literal codes, 232 and 233 here and 234 and 235 for the
// confirmation.
class PackageMessageCardBless : public PackageMessage {
 public:
  PackageMessageCardBless() : PackageMessage(232) {}
  long long m_cardUID = 0;
  int m_inscriptionId = 0;
  MESSAGE_BODY(m_cardUID, m_inscriptionId)
};

// Decides whether a second exchange follows. If m_choicePending is false, m_card is final and gets
// stored. If it is true, m_card only shows the offer and the player's copy is left alone.
class PackageMessageReturnCardBless : public PackageMessageReturn {
 public:
  PackageMessageReturnCardBless() : PackageMessageReturn(233) {}
  bool m_choicePending = false;  // the card's inscription is an offer the player confirms
  cardbattle::CardInfo m_card;
  long long m_value = 0;
  // Apply takes one from the stack of this id, if the player has such a stack.
  int m_inscriptionId = 0;  // the inscription used
  int m_gold = 0;
  MESSAGE_BODY(m_choicePending, m_card, m_value, m_inscriptionId, m_gold)
};

// Sent after a bless reply with m_choicePending set, naming the same card and the inscription
// picked.
class PackageMessageComfirmRandomBless : public PackageMessage {
 public:
  PackageMessageComfirmRandomBless() : PackageMessage(234) {}
  long long m_cardUID = 0;
  int m_inscriptionId = 0;  // the one chosen
  MESSAGE_BODY(m_cardUID, m_inscriptionId)
};

// Has no gold or inscription id, because the bless reply already settled both. Only the card is
// left to replace.
class PackageMessageReturnComfirmRandomBless : public PackageMessageReturn {
 public:
  PackageMessageReturnComfirmRandomBless() : PackageMessageReturn(235) {}
  cardbattle::CardInfo m_card;
  MESSAGE_BODY(m_card)
};
