/*
 * Drives whole battles through ExecTurn and checks the random table, the work queues, the phases,
 * the end results and the set-up of both sides. Each call of ExecTurn does one piece of queued
 * work or, when nothing is queued, runs the next phase. Several tests write the turn, the wall HP
 * or m_nextPhase directly, to reach a situation without playing up to it. The random bytes are
 * given by each test, which makes every result repeatable.
 */
#include "cardbattle/battle/CardBattle.h"

#include <gtest/gtest.h>

#include <iterator>

#include "cardbattle/BattleMath.h"
#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/strategy/PrototypeStrategy.h"
#include "support/BattleTables.h"
#include "support/BattleTestKit.h"
#include "support/LogCapture.h"

using namespace cardbattle;
using namespace testsupport;

namespace {

class CardBattleTest : public ::testing::Test {
 protected:
  // Cards are built from these tables, and an id without a definition makes no card, so they have
  // to be loaded before any battle is set up.
  void SetUp() override { LoadBattleTables(); }
};

TEST_F(CardBattleTest, RandomValueMapping) {
  // A byte is mapped as (byte - 1) / 99 * range, cut to a whole number. With range 3, byte 34
  // gives 33 / 99 * 3 = 1 and byte 100 gives 3, so the range itself can come out. Bytes outside
  // 1..100 are not clamped: 255 with range 100 gives 256, and 0 gives -1.
  struct Case {
    int range;
    std::vector<unsigned char> bytes;
    std::vector<int> mapped;
  } cases[] = {
      {100, {1, 2, 50, 99, 100}, {0, 1, 49, 98, 100}},
      {3, {1, 33, 34, 66, 67, 99, 100}, {0, 0, 1, 1, 2, 2, 3}},
      {6, {1, 17, 18, 100}, {0, 0, 1, 6}},
      {0, {1, 100, 255}, {0, 0, 0}},
      {100, {101, 200, 255}, {101, 201, 256}},  // server tables may hold any byte
      {100, {0}, {-1}},
  };
  for (const Case& c : cases) {
    CardBattle battle;
    battle.m_randInfo.m_values = c.bytes;
    for (size_t i = 0; i < c.bytes.size(); ++i) {
      EXPECT_EQ(battle.GetRandomValue(c.range), c.mapped[i]) << "range " << c.range << " byte " << int(c.bytes[i]);
    }
    // After the last byte the position equals the size of the table; the wrap comes with the next
    // read.
    EXPECT_EQ(battle.m_randInfo.m_position, static_cast<int>(c.bytes.size())) << "one byte per read";
  }

  // Over every byte of a table the mapped value never falls and spans 0..range.
  for (int range : {1, 3, 6, 10, 99, 100, 1000}) {
    CardBattle battle;
    for (int v = 1; v <= 100; ++v) battle.m_randInfo.m_values.push_back(static_cast<unsigned char>(v));
    // One below the smallest value expected, so the first comparison also catches anything lower
    // than -1.
    int previous = -1;
    for (int v = 1; v <= 100; ++v) {
      // The table holds 1 to 100 in order, so read number v sees byte v.
      int mapped = battle.GetRandomValue(range);
      EXPECT_GE(mapped, previous) << range;
      EXPECT_LE(mapped, range) << range;
      if (v == 1) {
        EXPECT_EQ(mapped, 0);
      }
      if (v == 100) {
        EXPECT_EQ(mapped, range);
      }
      previous = mapped;
    }
  }

  // An empty table: raw reads give 0, mapped reads 0 up to range 99 and -1 for range 100; nothing moves.
  CardBattle empty;
  // An empty table acts like a byte of 0. For range 99 that is -1 + 0.0001, which is cut to 0; for
  // range 100 it is about -1.01, which is cut to -1.
  EXPECT_EQ(empty.GetRandomRawValue(), 0);
  EXPECT_EQ(empty.GetRandomValue(99), 0);
  EXPECT_EQ(empty.GetRandomValue(100), -1);
  EXPECT_EQ(empty.m_randInfo.m_position, 0);
  // The index is taken as unsigned before the modulo, so -1 does not become the last index:
  // 4294967295 % 3 is 0, not 2.
  EXPECT_EQ(CardBattle::WrapIndex(-1, 3), static_cast<int>(0xFFFFFFFFu % 3));
  EXPECT_EQ(CardBattle::WrapIndex(5, 3), 2);
}

// The mapped read works from a table of byte fractions; it must give what the expression of the rules gives for
// every byte a table can hold, in any range.
TEST_F(CardBattleTest, RandomValueMappingEqualsTheRulesExpressionForEveryByte) {
  for (int range : {0, 1, 2, 3, 6, 7, 10, 33, 99, 100, 101, 255, 1000, 99999, -1, -100}) {
    CardBattle battle;
    // All 256 values in order, so the read number is also the byte being mapped.
    for (int byte = 0; byte < 256; ++byte) battle.m_randInfo.m_values.push_back(static_cast<unsigned char>(byte));
    for (int byte = 0; byte < 256; ++byte) {
      // The expression has to stay in float and in this order, as its rounding is part of the
      // rules. The 0.0001 lifts results that float arithmetic leaves just under a whole number,
      // and the cut goes toward zero, also for negative ranges.
      int expected = TruncToInt(static_cast<float>(byte - 1) / 99.0f * static_cast<float>(range) + 0.0001f);
      ASSERT_EQ(battle.GetRandomValue(range), expected) << "range " << range << " byte " << byte;
    }
  }
}

// A listener only hears the reads: with one installed the reads give the same values and leave the table at
// the same position as without, whatever the table and the position it starts from.
TEST_F(CardBattleTest, RandomReadsGiveTheSameWithAndWithoutAListener) {
  // The start positions include one past the end (7 in a table of 3) and a negative one (-3), so
  // wrapping is compared from there as well.
  struct Case {
    std::vector<unsigned char> bytes;
    int startPosition;
  } cases[] = {{{}, 0},           {{1}, 0},          {{40, 100, 1, 255, 0, 77}, 0},
               {{40, 100, 1}, 2}, {{40, 100, 1}, 7}, {{9, 8}, -3}};
  // Raw reads and mapped reads of several ranges, enough to wrap every table.
  struct Read {
    // For a raw read the range is not used.
    bool raw;
    int range;
  } reads[] = {{false, 100}, {true, 0},    {false, 3}, {false, 100}, {false, 0},     {true, 0},    {false, 6},
               {false, 100}, {false, 255}, {true, 0},  {false, 100}, {false, 99999}, {false, -100}};
  for (const Case& c : cases) {
    // Index 0 holds the run without a listener, index 1 the run with one.
    std::vector<int> results[2];
    int endPositions[2];
    for (int heard = 0; heard < 2; ++heard) {
      // Each run gets its own battle, so both start from the same table and position.
      CardBattle battle;
      battle.m_randInfo.m_values = c.bytes;
      battle.m_randInfo.m_position = c.startPosition;
      size_t reported = 0;
      if (heard) battle.SetRandomReadListener([&](const CardBattle::RandomRead&) { ++reported; });
      for (const Read& read : reads) {
        results[heard].push_back(read.raw ? battle.GetRandomRawValue() : battle.GetRandomValue(read.range));
      }
      endPositions[heard] = battle.m_randInfo.m_position;
      if (heard) {
        // Every one of the 13 reads is reported, also those from an empty table, which do not move
        // the position.
        EXPECT_EQ(reported, std::size(reads));
      }
    }
    EXPECT_EQ(results[0], results[1]) << c.bytes.size() << " bytes from " << c.startPosition;
    EXPECT_EQ(endPositions[0], endPositions[1]) << c.bytes.size() << " bytes from " << c.startPosition;
  }
}

TEST_F(CardBattleTest, RandomReadsAreReported) {
  CardBattle battle;
  // Two bytes for three reads, so the last one has to wrap to the start.
  battle.m_randInfo.m_values = {40, 100};
  std::vector<CardBattle::RandomRead> reads;
  battle.SetRandomReadListener([&](const CardBattle::RandomRead& read) { reads.push_back(read); });
  battle.GetRandomRawValue();
  battle.GetRandomValue(100);
  battle.GetRandomRawValue();
  ASSERT_EQ(reads.size(), 3u);
  EXPECT_EQ(reads[0].position, 0);
  EXPECT_FALSE(reads[0].mapped);
  // `value` is the byte from the table and `result` what the caller got. They are equal here
  // because byte 100 maps to the range itself, 100.
  EXPECT_EQ(reads[1].value, 100);
  EXPECT_TRUE(reads[1].mapped);
  EXPECT_EQ(reads[1].result, 100);
  EXPECT_EQ(reads[2].position, 0) << "the table wrapped";
}

TEST_F(CardBattleTest, FirstStepDrawsForSideOne) {
  auto battle = MakeBattle({1, 2}, {1}, {50});
  battle->Start();
  // Created after Start, so the list holds only what the step below posts.
  EventRecorder events;
  EXPECT_FALSE(battle->ExecTurn());
  // The step counts the turn up and draws for side 1 only; the other hand stays empty until its
  // own turn.
  EXPECT_EQ(battle->m_turn, 1);
  EXPECT_TRUE(battle->m_isStarted);
  EXPECT_EQ(battle->m_player1->m_hand.size(), 1u);
  EXPECT_EQ(battle->m_player2->m_hand.size(), 0u);
  EXPECT_EQ(events.types(), std::vector<int>{5});
  EXPECT_EQ(battle->m_nextPhase, CardBattle::E_PHASE_MAIN);
}

TEST_F(CardBattleTest, QueuesRunInPriorityOrderBeforeAnyPhase) {
  auto battle = MakeBattle({1}, {1}, {50});
  battle->Start();
  // Brings side 1's card into its hand and leaves the main phase as the next one.
  battle->ExecTurn();  // draw
  Card* own = battle->m_player1->m_hand.front();
  Card* enemy = battle->m_player2->m_deck.front();
  std::vector<std::string> order;
  auto* summon = Attach(own, new ScriptedActive(1));
  summon->m_isSummon = true;
  summon->m_onExec = [&](ScriptedActive&, CardBattle*) { order.push_back("summon"); };
  auto* passive = Attach(own, new ScriptedPassive(250, PassiveSkill::E_TRIGGER_ATTACK_DAMAGED));
  passive->m_onExec = [&](ScriptedPassive&, CardBattle*) { order.push_back("passive"); };

  // Queued as summon skill, moving card, wall damage, passive, which is not the order they run in.
  // The passive comes before the summon skill and the damage before the moved card, so the kind of
  // work decides, not the time of queuing.
  battle->TriggerSummonSkill(summon);
  battle->OnCardMoving(enemy);
  battle->AddCardDamageTemp(CardDamageTemp(CardDamageTemp::E_ENEMY_WALL, 30, own, nullptr));
  battle->TriggerPassiveSkill(passive, enemy);
  EXPECT_EQ(passive->m_execs, 0) << "a queued passive runs in a later step";

  EventRecorder events;
  // This is the phase due next, the main phase. m_phase reads the same during all four steps, and
  // m_nextPhase does not move on until the phase has really run.
  int phaseBefore = battle->m_nextPhase;
  // Four steps for four pieces of work, one for each. A fifth piece would need a fifth step before
  // the main phase could run.
  for (int step = 0; step < 4; ++step) {
    battle->ExecTurn();
    EXPECT_EQ(battle->m_phase, phaseBefore) << "a step with queued work runs no phase";
  }
  EXPECT_EQ(order, (std::vector<std::string>{"passive", "summon"}));
  EXPECT_EQ(events.types(), (std::vector<int>{13, 14})) << "wall damage (13), then the moved card (14)";
  // The damage of 30 reaches the enemy wall only when its queue entry is worked off: 1000 - 30 =
  // 970.
  EXPECT_EQ(battle->m_player2->m_hp, 970);
  EXPECT_EQ(battle->m_nextPhase, CardBattle::E_PHASE_MAIN) << "no phase ran yet";
  battle->ExecTurn();
  EXPECT_EQ(battle->m_nextPhase, CardBattle::E_PHASE_STRATEGY_CHECK) << "the main phase runs once the queues are empty";
}

TEST_F(CardBattleTest, ProtectPassiveRunsAtOnceOthersLater) {
  auto battle = MakeBattle({1}, {1}, {50});
  battle->Start();
  Card* card = battle->m_player1->m_deck.front();
  auto* protect = Attach(card, new ScriptedProtect(206, PassiveSkill::E_TRIGGER_NORMAL_PROTECT, [](int d) { return d; }));
  auto* later = Attach(card, new ScriptedPassive(208, PassiveSkill::E_TRIGGER_NORMAL_DAMAGED));
  battle->TriggerPassiveSkill(protect, card);
  battle->TriggerPassiveSkill(later, card);
  // A protect skill has to act while the damage is still being worked out, so it runs inside
  // TriggerPassiveSkill. The other passive is only queued and waits for a later step.
  EXPECT_EQ(protect->m_execs, 1);
  EXPECT_EQ(later->m_execs, 0);
  EXPECT_EQ(battle->m_passiveQueue.size(), 1u);
}

TEST_F(CardBattleTest, CancelledPassiveNeverRuns) {
  auto battle = MakeBattle({1}, {1}, {50});
  battle->Start();
  battle->ExecTurn();
  Card* card = battle->m_player1->m_hand.front();
  card->AddTempSkill(12345, 70, 0);  // no such definition
  EXPECT_FALSE(card->m_hasTempSkills) << "a skill that cannot be created is not added";

  auto* passive = Attach(card, new ScriptedPassive(250, PassiveSkill::E_TRIGGER_ATTACK_DAMAGED));
  // Marks the skill as temporary, which is what makes RemoveTempSkills take it.
  passive->m_isTemp = true;
  battle->TriggerPassiveSkill(passive, card);
  // Triggered twice on purpose: one skill can have several entries in the queue, and removing it
  // has to cancel all of them, or a later step would run a skill that no longer exists.
  battle->TriggerPassiveSkill(passive, card);
  card->RemoveTempSkills();  // destroys it (at the end of the step)
  EXPECT_TRUE(card->m_skills.empty());
  battle->ExecTurn();
  EXPECT_TRUE(battle->m_passiveQueue.empty()) << "both entries of the cancelled skill are gone";
}

TEST_F(CardBattleTest, EndOfBattleResults) {
  // The rows show which rule goes first. Walls come before cards: an own wall at 0 loses even when
  // the enemy has no cards left, and also when both walls are down. When both sides are out of
  // cards, the attacking side wins. Turn 80 is the limit; it is flagged even if the enemy wall
  // fell on that turn, and without such a decision it counts as a loss.
  struct Case {
    const char* name;
    int turn;
    bool ownEmpty, enemyEmpty, enemyAttacks;
    int ownHp, enemyHp;
    bool over, win, turnLimit;
  } cases[] = {
      {"nothing decides", 10, false, false, false, 100, 100, false, false, false},
      {"turn limit", 80, false, false, false, 100, 100, true, false, true},
      {"own side out of cards", 10, true, false, false, 100, 100, true, false, false},
      {"both out, side 1 attacks", 10, true, true, false, 100, 100, true, true, false},
      {"both out, side 2 attacks", 10, true, true, true, 100, 100, true, false, false},
      {"enemy out of cards", 10, false, true, false, 100, 100, true, true, false},
      {"own wall down beats enemy out of cards", 10, false, true, false, 0, 100, true, false, false},
      {"enemy wall down at the turn limit", 80, false, false, false, 100, 0, true, true, true},
      {"both walls down", 10, false, false, false, 0, 0, true, false, false},
  };
  for (const Case& c : cases) {
    // A side built from no cards is out of cards from the start.
    auto battle = MakeBattle(c.ownEmpty ? std::vector<int>{} : std::vector<int>{1},
                             c.enemyEmpty ? std::vector<int>{} : std::vector<int>{1}, {50});
    battle->Start();
    battle->m_turn = c.turn;
    battle->m_player1->m_hp = c.ownHp;
    battle->m_player2->m_hp = c.enemyHp;
    // Makes side 2 the attacker, which matters when both sides are out of cards.
    if (c.enemyAttacks) std::swap(battle->m_attacker, battle->m_defender);
    // Goes straight to the end phase, where the outcome is decided.
    battle->m_nextPhase = CardBattle::E_PHASE_END;
    // Taken after the possible swap above, so the check below sees only the swap made by the end
    // phase. That one happens even in the step that ends the battle.
    CardBattlePlayer* attacker = battle->m_attacker;
    EXPECT_EQ(battle->ExecTurn(), c.over) << c.name;
    EXPECT_EQ(battle->m_isWin, c.win) << c.name;
    EXPECT_EQ(battle->m_isTurnLimit, c.turnLimit) << c.name;
    EXPECT_EQ(battle->m_isSpecialMet, c.win) << c.name << ": no conditions, so a win meets them";
    // An undecided battle also reads as lost, so the result means something only once ExecTurn has
    // returned true.
    EXPECT_EQ(battle->GetResult(), c.win ? CardBattle::E_RESULT_WON : CardBattle::E_RESULT_LOST) << c.name;
    EXPECT_NE(battle->m_attacker, attacker) << c.name << ": the sides swap";
    EXPECT_EQ(battle->m_nextPhase, CardBattle::E_PHASE_DRAW) << c.name;
  }
}

TEST_F(CardBattleTest, WinWithAFailedConditionIsResultTwo) {
  // The enemy has no cards, so side 1 wins in the first end phase.
  auto battle = MakeBattle({1}, {}, {50});
  CardBattleSpecialInfo special;
  SpecialVictoryCondition condition;
  condition.m_type = SpecialVictoryCondition::E_TURN_LIMIT;
  condition.m_value = 2;  // at most 2 rounds
  special.m_victoryConditions = {condition};
  battle->SetCardBattleSpecialInfo(special);
  battle->Start();
  // Turn 7 is round (7 + 1) / 2 = 4, over the limit of 2, so the win stands but its condition
  // fails.
  battle->m_turn = 7;
  battle->m_nextPhase = CardBattle::E_PHASE_END;
  ASSERT_TRUE(battle->ExecTurn());
  EXPECT_TRUE(battle->m_isWin);
  EXPECT_FALSE(battle->m_isSpecialMet);
  EXPECT_EQ(battle->GetResult(), CardBattle::E_RESULT_WON_CONDITION_FAILED);
}

TEST_F(CardBattleTest, VictoryConditions) {
  // Own side: cards 2 (faction 1, female), 4 (faction 3, female), 1 (faction 0); enemy: 3 (id 3) and 7.
  auto battle = MakeBattle({2, 4, 1}, {3, 7}, {50}, 1000, 1000);
  battle->Start();
  PutOnField(battle->m_player2, 2);
  PutOnField(battle->m_player1, 3);
  // The front card on the enemy side is card 3 and the last own card is card 1. After both deaths
  // card 7 is left there, and cards 2 and 4 here.
  battle->m_player2->DieCard(battle->m_player2->m_field.front());  // card 3 dies
  battle->m_player1->DieCard(battle->m_player1->m_field.back());   // card 1 dies
  // 600 of 1000 is exactly 60 %, so the rows with 60 and 61 test both sides of the limit.
  battle->m_player1->m_hp = 600;
  battle->m_turn = 20;
  // Where a type has a limit, the rows take the last value that holds and the first that does not.
  // Types 14 and -1 are not known and never hold.
  struct Case {
    int type, value;
    bool holds;
  } cases[] = {
      {0, 0, false},  // the enemy still has a card
      {1, 1, true},   {1, 0, false},  // own dead cards <= value
      {2, 0, false},                  // the enemy wall stands
      {3, 60, true},  {3, 61, false}, // own wall at 60 %
      {4, 10, true},  {4, 9, false},  // (20 + 1) / 2 = 10 rounds
      {5, 3, true},   {5, 7, false},  // card 3 died on the enemy side
      {6, 1, false},  {6, 2, true},   {6, 9, true},
      {7, 0, true},   {7, 7, false},  // side 1 has no strategy
      {9, 1, true},   {11, 1, true},  {11, 2, false}, {8, 1, true}, {12, 1, false},
      {13, 2, true},  {13, 3, false},
      {14, 0, false}, {-1, 0, false},
  };
  for (const Case& c : cases) {
    SpecialVictoryCondition condition;
    condition.m_type = c.type;
    condition.m_value = c.value;
    // The battle has not ended, so the win is set by hand. Without it every condition fails, as
    // the second check shows.
    battle->m_isWin = true;
    EXPECT_EQ(condition.check(battle.get()), c.holds) << c.type << "/" << c.value;
    battle->m_isWin = false;
    EXPECT_FALSE(condition.check(battle.get())) << "only a won battle meets conditions";
  }
  EXPECT_FALSE(SpecialVictoryCondition().check(nullptr));
}

TEST_F(CardBattleTest, SetMaxTurnBounds) {
  CardBattle battle;
  LogCapture log;
  // 180 is the highest value accepted and 0 the lowest.
  battle.SetMaxTurn(180);
  EXPECT_EQ(battle.m_maxTurn, 180);
  battle.SetMaxTurn(181);
  // A value out of range is not clamped: the old limit stays and one line is logged for each
  // refused call.
  battle.SetMaxTurn(-1);
  EXPECT_EQ(battle.m_maxTurn, 180);
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("battle SetMaxTurn error"));
  battle.SetMaxTurn(0);
  EXPECT_EQ(battle.m_maxTurn, 0);
}

TEST_F(CardBattleTest, ExtraCardsNeedBothSides) {
  CardBattle battle;
  CardBattleSpecialInfo special;
  SpecialExtraCard extra;
  extra.m_down = true;
  extra.m_cardId = 3;
  extra.m_level = 2;
  special.m_extraCards = {extra};
  battle.SetCardBattleSpecialInfo(special);
  // No players have been created yet, so there is no side to put a card on and the call reports
  // false.
  EXPECT_FALSE(battle.InitExtraCards());

  auto ready = MakeBattle({1}, {1}, {50});
  // m_down selects the side: true puts the card on side 1's field, false on side 2's.
  extra.m_down = false;
  special.m_extraCards.push_back(extra);
  special.m_extraCards.push_back(SpecialExtraCard{true, 300, 1, 0});  // no definition
  // With both sides present, setting the info places the extra cards at once, before Start. The
  // entry for card 300 is skipped, which leaves one card on each field.
  ready->SetCardBattleSpecialInfo(special);
  ASSERT_EQ(ready->m_player1->m_field.size(), 1u);
  ASSERT_EQ(ready->m_player2->m_field.size(), 1u);
  Card* card = ready->m_player1->m_field.front();
  EXPECT_EQ(card->m_cardId, 3);
  EXPECT_EQ(card->m_baseAttack, 210);
  EXPECT_EQ(card->m_position, 0);
  EXPECT_TRUE(card->IsOnField());
  // The extra card is also entered in m_allCards, next to the one from the deck.
  EXPECT_EQ(ready->m_player1->m_allCards.size(), 2u);
}

TEST_F(CardBattleTest, InitPlayerInfosSetsWallsAndStrategies) {
  CardBattle battle;
  battle.InitPlayers(Cards({1}), Cards({1}), -1, -1, -1);
  CardBattlePlayerInfo own;
  own.m_playerHP = 1234;
  own.m_strategyInfo.m_StrategyID = 7;
  own.m_strategyInfo.m_Level = 3;
  own.m_StrategyStartTurn = 4;
  // Null leaves the enemy as it was created, with the default wall and no strategy.
  battle.InitPlayerInfos(&own, nullptr);
  EXPECT_EQ(battle.m_player1->m_hp, 1234);
  EXPECT_EQ(battle.m_player1->m_maxHp, 1234);
  EXPECT_EQ(battle.m_player2->m_hp, CardBattlePlayer::kDefaultHp);
  ASSERT_NE(battle.m_player1->m_strategy, nullptr);
  // The cooldown grows with the level: 2 + 1 * (3 - 1) = 4.
  EXPECT_EQ(battle.m_player1->m_strategy->m_cdLength, 4) << "Pre 2 + PrePL 1 x (level 3 - 1)";
  EXPECT_EQ(battle.m_player1->m_strategyStartRound, 4);
  EXPECT_EQ(battle.m_player2->m_strategy, nullptr);
  EXPECT_EQ(battle.m_player1->m_side, 1);
  EXPECT_EQ(battle.m_player2->m_side, 2);
}

TEST_F(CardBattleTest, BossBattle) {
  CardBattle battle;
  // The boss is record 2, with 3000 of 5000 HP left. The index refers to the records, before the
  // empty one is dropped; card 501 ends up second in m_allCards and is still recognised.
  battle.InitPlayers(Cards({1}), Cards({1, 0, 501}), 2, 3000, 5000);
  EXPECT_TRUE(battle.m_isBossBattle);
  EXPECT_EQ(battle.m_bossHp, 3000);
  ASSERT_EQ(battle.m_player2->m_allCards.size(), 2u) << "the record with id 0 is skipped";
  Card* boss = battle.m_player2->m_allCards.back();
  EXPECT_TRUE(boss->m_isBoss) << "the boss index counts every record";
  EXPECT_EQ(boss->m_baseHp, 5000);
  // Resetting takes the maximum from the base HP but the current HP from what the boss had left,
  // so damage from earlier fights is kept.
  boss->ResetAttribute();
  EXPECT_EQ(boss->m_maxHp, 5000);
  EXPECT_EQ(boss->m_hp, 3000) << "its HP starts at what the boss has left";
  // Damage may take the card below zero; the HP reported for the boss stops at 0.
  boss->m_hp = -40;
  battle.CheckBossHp();
  EXPECT_EQ(battle.m_bossHp, 0);

  CardBattle plain;
  // An index of -1 means there is no boss. The HP values passed with it are ignored and m_bossHp
  // stays at -1.
  plain.SetBossBattle(-1, 50, 60);
  EXPECT_FALSE(plain.m_isBossBattle);
  EXPECT_EQ(plain.m_bossHp, -1);
}

TEST_F(CardBattleTest, EmptyTableBattleRunsToItsEnd) {
  auto battle = MakeBattle({1, 2, 3, 4, 7}, {1, 2, 3, 4, 7}, {});
  battle->Start();
  // Without random bytes every raw read gives 0, and the battle must still come to an end. The cap
  // on the steps turns an endless battle into a failed check instead of a hanging test.
  int steps = 0;
  while (!battle->ExecTurn() && steps < 100000) ++steps;
  EXPECT_TRUE(battle->m_isOver);
  EXPECT_LT(steps, 100000);
}

}  // namespace
