#pragma once

#include <list>

#include "DevPlayer.h"

class DevCollection;
class DevHandlerTable;
class DevWorld;

// Story, campaign, weekend and compete battles. A start picks the opponent, makes a random table and keeps
// both sides; the end is accepted only for the battle that was started, with the random table the server
// sent, and with the result that re-running the battle with the rules engine gives.
class DevBattleService {
 public:
  static constexpr int kRandomTableSize = 200;
  static constexpr int kStoryAPCost = 2;
  static constexpr int kCampaignAPCost = 3;
  static constexpr int kEventPPCost = 1;
  static constexpr int kOpponentCount = 3;
  static constexpr int kFirstCompeteRank = 1000;

  DevBattleService(DevWorld& world, DevCollection& collection) : m_world(world), m_collection(collection) {}
  void Register(DevHandlerTable& table);

  // The result code of checking an end request against the pending battle; the battle is forgotten either way.
  // `exactResult`: the result must match as it is (story levels tell 1 from 2), else only won or lost.
  int CheckEnd(DevPlayer& player, int kind, int id, short result, const cardbattle::CardBattleRandInfo& table,
               const std::list<int>& strategyTurns, bool exactResult);

 private:
  // Keeps a new pending battle of the player's lineup against `opponent`; false when the lineup is empty.
  bool Start(DevPlayer& player, int kind, int id, int deckIndex, const cardbattle::CardBattlePlayerInfo& opponent);
  void MakeEventOpponents(DevPlayer& player);

  DevWorld& m_world;
  DevCollection& m_collection;
};
