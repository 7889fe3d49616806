#pragma once

#include <list>

#include "DevPlayer.h"
#include "cardbattle/replay/ReplayRunner.h"

class DevCollection;
class DevHandlerTable;
class DevWorld;

// Story levels and campaign floors (enemies and AP costs of the level table) and weekend battles, and the
// start and check that every battle the server deals goes through. A start picks the opponent, makes a random
// table and keeps both sides; the end is accepted only for the battle that was started, with the random table
// the server sent, and with the result that re-running the battle with the rules engine gives.
class DevBattleService {
 public:
  static constexpr int kRandomTableSize = 200;
  static constexpr int kExploreAPCost = 2;  // a level the table gives no exploration cost
  static constexpr int kEventPPCost = 1;
  static constexpr int kOpponentCount = 3;
  static constexpr int kGiveUpResult = 3;  // a story battle given up
  static constexpr int kBigWallHp = 999999;

  DevBattleService(DevWorld& world, DevCollection& collection) : m_world(world), m_collection(collection) {}
  void Register(DevHandlerTable& table);

  // Whether a battle result (as the end requests carry it) counts as won.
  static bool Won(int result) { return result != cardbattle::CardBattle::E_RESULT_LOST; }

  // Keeps a new pending battle of the player's lineup against `opponent`; false when the lineup is empty.
  bool Start(DevPlayer& player, int kind, int id, int deckIndex,
             const cardbattle::CardBattlePlayerInfo& opponent);
  // The result code of checking an end request against the pending battle; the battle is forgotten either
  // way. `exactResult`: the result must match as it is (story levels tell 1 from 2), else only won or lost.
  // `rerun`, when given, receives the outcome of the check's own run.
  int CheckEnd(DevPlayer& player, int kind, int id, short result, const cardbattle::CardBattleRandInfo& table,
               const std::list<int>& strategyTurns, bool exactResult,
               cardbattle::ReplayRunner::Outcome* rerun = nullptr);

 private:
  void MakeEventOpponents(DevPlayer& player);
  // Keeps a story battle the end request showed won or lost as the server's re-run did, for the replay list.
  void StoreStoryBattle(DevPlayer& player, const DevPendingBattle& battle,
                        const std::list<int>& strategyTurns);

  DevWorld& m_world;
  DevCollection& m_collection;
};
