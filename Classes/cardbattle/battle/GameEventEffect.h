#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "cardbattle/battle/EffectPost.h"
#include "cardbattle/battle/GameEvent.h"
#include "cardbattle/battle/GameEventPost.h"

namespace cardbattle {

class Card;

// A battle event with its source card (may be null) and its target cards in order: what the rules engine
// tells the battle screen.
class GameEventEffect : public GameEvent {
 public:
  GameEventEffect(int type, Card* source, std::vector<Card*> targets, int value);

  // Builds and posts an event when a sink is installed; with no sink nothing is built. The sink gets a record
  // that the rules reuse (see EffectPost): it reads the event during the call, as it must, and keeps nothing.
  static void Post(int type, Card* source, std::initializer_list<Card*> targets = {}, int value = -1) {
    if (GameCommon::pEvent != nullptr) EffectPost::Post(type, source, targets.begin(), targets.size(), value);
  }
  // Any range of cards (a vector, a list, a queue of the battle). The battle's own lists (CardList, BattleQueue)
  // hold their cards in one block and are posted in one call.
  template <class Cards>
  static void Post(int type, Card* source, const Cards& targets, int value = -1) {
    if (GameCommon::pEvent == nullptr) return;
    if constexpr (std::is_pointer_v<decltype(targets.begin())>) {
      EffectPost::Post(type, source, targets.begin(), targets.size(), value);
    } else {
      EffectPost post(type, source, value);
      for (Card* card : targets) post.AddTarget(card);
      post.Send();
    }
  }

  Card* m_source;
  std::vector<Card*> m_targets;
};

}  // namespace cardbattle
