#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/records/CardBattleReplayInfo.h"

namespace cardbattle {

// Re-runs a battle from its inputs without a screen, as the server does to check an outcome.
class ReplayRunner {
 public:
  struct Outcome {
    bool finished = false;  // false when the step limit was reached first
    int result = CardBattle::E_RESULT_LOST;
    int turns = 0;  // half-turns
    int steps = 0;
    int wall1 = 0;
    int maxWall1 = 0;
    int wall2 = 0;
    int maxWall2 = 0;
    int bossHp = -1;  // what is left of the boss in a boss battle
  };
  static constexpr int kDefaultStepLimit = 1000000;

  // A battle set up from the replay the way the battle screen sets one up: both sides with their cards, wall HP
  // and strategies, the random table, the special rules, side 1's strategy on the recorded turns. Not started.
  static std::unique_ptr<CardBattle> Build(const CardBattleReplayInfo& replay);
  // The same against a boss: side 2's card at `bossIndex` is the boss, with `bossHp` of `bossMaxHp` left.
  static std::unique_ptr<CardBattle> Build(const CardBattleReplayInfo& replay, int bossIndex, int bossHp,
                                           int bossMaxHp);
  // The cards and strategies of the replay that the loaded tables do not define ("card 602 of side 2"), in
  // side order: a battle built without them would run on empty stand-ins.
  static std::vector<std::string> MissingDefinitions(const CardBattleReplayInfo& replay);
  // Starts the battle and steps it until it is over or `stepLimit` steps have run.
  static Outcome Run(CardBattle& battle, int stepLimit = kDefaultStepLimit);
};

}  // namespace cardbattle
