/*
 * Turns a recorded set of inputs back into a live battle and plays it through to a summary. The
 * calls share no state, so the battle returned by Build is what carries everything into Run.
 * MissingDefinitions reads the replay alone and can be asked before a battle is built. Run calls
 * Start itself, so it has to be given a battle that has not been started.
 */
#include "cardbattle/replay/ReplayRunner.h"

#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"

namespace cardbattle {

std::unique_ptr<CardBattle> ReplayRunner::Build(const CardBattleReplayInfo& replay) {
  // The three -1 values go to InitPlayers unchanged and stand for a battle without a boss.
  return Build(replay, -1, -1, -1);
}

std::unique_ptr<CardBattle> ReplayRunner::Build(const CardBattleReplayInfo& replay, int bossIndex, int bossHp,
                                                int bossMaxHp) {
  // InitPlayerInfos takes non-const pointers, which a const replay cannot supply, so a local copy
  // is passed. The copy ends with this call, so its addresses must not be used once Build has
  // returned.
  CardBattleReplayInfo inputs = replay;
  auto battle = std::make_unique<CardBattle>();
  battle->InitPlayers(inputs.m_player1.m_vectorCardInfo, inputs.m_player2.m_vectorCardInfo, bossIndex, bossHp,
                      bossMaxHp);
  battle->InitPlayerInfos(&inputs.m_player1, &inputs.m_player2);
  battle->m_randInfo = inputs.m_randInfo;
  battle->SetCardBattleSpecialInfo(inputs.m_specialInfo);
  // m_player1 is used without a null check, so this has to come after the players have been set
  // up. Only side 1 receives recorded strategy turns.
  battle->m_player1->SetStrategyCommand(inputs.m_listTurnOfStrategyUsed);
  return battle;
}

// An empty result means that both lookups succeeded for everything the replay names. A card that
// occurs twice on a side is listed twice, as nothing removes duplicates.
std::vector<std::string> ReplayRunner::MissingDefinitions(const CardBattleReplayInfo& replay) {
  std::vector<std::string> missing;
  int side = 1;
  for (const CardBattlePlayerInfo* player : {&replay.m_player1, &replay.m_player2}) {
    // The post-increment labels the first player 1 and the second 2, matching the order of the
    // list in the loop header.
    const std::string ofSide = " of side " + std::to_string(side++);
    for (const CardInfo& card : player->m_vectorCardInfo) {
      if (CardBaseInfo::GetCardBaseInfo(card.m_CardID) == nullptr) {
        missing.push_back("card " + std::to_string(card.m_CardID) + ofSide);
      }
    }
    int strategy = player->m_strategyInfo.m_StrategyID;
    // A strategy ID of 0 or below counts as having no strategy and is not reported as missing.
    if (strategy > 0 && CardBattleStrategy::GetCardBattleStrategy(strategy) == nullptr) {
      missing.push_back("strategy " + std::to_string(strategy) + ofSide);
    }
  }
  return missing;
}

ReplayRunner::Outcome ReplayRunner::Run(CardBattle& battle, int stepLimit) {
  Outcome outcome;
  battle.Start();
  while (outcome.steps < stepLimit) {
    // Counted before the turn runs, so the step that ends the battle is included. With a limit of
    // 3 and an end on the third step, steps is 3 and finished is true; without that end, steps is
    // also 3 but finished stays false. A limit of 0 or less starts the battle and runs no step.
    ++outcome.steps;
    if (battle.ExecTurn()) {
      outcome.finished = true;
      break;
    }
  }
  // Read even when the limit stopped the loop, so callers must look at finished before they treat
  // the result as final.
  outcome.result = battle.GetResult();
  outcome.turns = battle.m_turn;
  // Outside a boss battle bossHp keeps its -1, which tells "no boss" apart from a boss with 0 HP
  // left.
  if (battle.m_isBossBattle) outcome.bossHp = battle.m_bossHp;
  if (battle.m_player1 != nullptr) {
    outcome.wall1 = battle.m_player1->m_hp;
    outcome.maxWall1 = battle.m_player1->m_maxHp;
  }
  if (battle.m_player2 != nullptr) {
    outcome.wall2 = battle.m_player2->m_hp;
    outcome.maxWall2 = battle.m_player2->m_maxHp;
  }
  return outcome;
}

}  // namespace cardbattle
