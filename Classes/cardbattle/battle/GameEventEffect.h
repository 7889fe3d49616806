#pragma once

#include <initializer_list>
#include <list>
#include <vector>

#include "cardbattle/battle/GameEvent.h"

namespace cardbattle {

class Card;

// A battle event with its source card (may be null) and its target cards in order: what the rules engine tells
// the battle screen.
class GameEventEffect : public GameEvent {
 public:
  GameEventEffect(int type, Card* source, std::list<Card*> targets, int value);

  // Builds and posts an event when a sink is installed; with no sink nothing is built.
  static void Post(int type, Card* source, std::initializer_list<Card*> targets = {}, int value = -1);
  static void Post(int type, Card* source, const std::vector<Card*>& targets, int value = -1);
  static void Post(int type, Card* source, const std::list<Card*>& targets, int value = -1);

  Card* m_source;
  std::list<Card*> m_targets;
};

}  // namespace cardbattle
