/*
 * Exercises one side of a battle: how its cards move between deck, hand, field and dead pile, how
 * targets are chosen, and how its wall and strategy behave. The battles get a short, fixed table
 * of random bytes, so each pick can be worked out by hand. The tests also check how many bytes a
 * chooser reads, because every read moves the position that later picks start from. FieldBattle
 * puts the cards straight on the field, without drawing or summoning.
 */
#include "cardbattle/battle/CardBattlePlayer.h"

#include <gtest/gtest.h>

#include "support/BattleTables.h"
#include "support/BattleTestKit.h"
#include "cardbattle/strategy/PrototypeStrategy.h"
#include "support/LogCapture.h"

using namespace cardbattle;
using namespace testsupport;

namespace {

class CardBattlePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadBattleTables(); }

  // A started battle whose sides have `own` and `enemy` cards on the field.
  std::unique_ptr<CardBattle> FieldBattle(int own, int enemy, std::vector<unsigned char> table) {
    // All own cards have id 1 and all enemy cards id 2, so the tests tell cards of one side apart
    // by pointer or position, not by id.
    auto battle = MakeBattle(std::vector<int>(static_cast<size_t>(own), 1), std::vector<int>(static_cast<size_t>(enemy), 2),
                             std::move(table));
    battle->Start();
    PutOnField(battle->m_player1, own);
    PutOnField(battle->m_player2, enemy);
    return battle;
  }
};

TEST_F(CardBattlePlayerTest, BuildsCardsFromRecords) {
  std::vector<CardInfo> records = Cards({1, 0, 2, 300, 3});
  CardBattle battle;
  CardBattlePlayer side(records, &battle, -1, -1, -1);
  ASSERT_EQ(side.m_deck.size(), 3u) << "id 0 and a card without definition are skipped";
  // The skipped record leaves no hole: card 2 was third in the records and is second in the deck.
  EXPECT_EQ(side.m_deck[1]->m_cardId, 2);
  EXPECT_EQ(side.m_allCards.size(), 3u);
  EXPECT_EQ(side.m_deck[0]->m_owner, &side);
}

TEST_F(CardBattlePlayerTest, DrawLowersWaitsEvenWithAFullHand) {
  auto battle = MakeBattle({2, 2, 2, 2, 2, 2, 2}, {1}, {50});
  CardBattlePlayer* side = battle->m_player1;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(side->DrawCardFromDeck());
  // Card 2 starts with a wait of 2. The first card drawn goes 2, 1, 0 with the next two draws and
  // then stays at 0, never below, though two more draws follow.
  EXPECT_EQ(side->m_hand.front()->m_wait, 0);
  EXPECT_EQ(side->m_hand.back()->m_wait, 2) << "a drawn card keeps its full wait";
  // Five cards fill the hand. The sixth call draws nothing and leaves two cards in the deck, yet
  // it still lowers the waits, so the last card goes from 2 to 1.
  EXPECT_FALSE(side->DrawCardFromDeck());
  EXPECT_EQ(side->m_hand.size(), 5u);
  EXPECT_EQ(side->m_deck.size(), 2u);
  EXPECT_EQ(side->m_hand.back()->m_wait, 1);
}

TEST_F(CardBattlePlayerTest, SummonFillsTheFieldInHandOrder) {
  auto battle = MakeBattle({1, 2, 1, 1, 1, 1, 1}, {1}, {50});
  battle->Start();
  CardBattlePlayer* side = battle->m_player1;
  for (int i = 0; i < 5; ++i) side->DrawCardFromDeck();
  // Drawing left the cards with different waits, so they are set by hand: all ready except the
  // second.
  for (Card* card : side->m_hand) card->m_wait = 0;
  side->m_hand[1]->m_wait = 1;
  PutOnField(side, 1);
  side->SummonCard();
  // One card was put on the field from the deck and four ready ones follow from the hand. The
  // waiting card is passed over without stopping those behind it.
  EXPECT_EQ(side->m_field.size(), 5u);
  EXPECT_EQ(side->m_hand.size(), 1u) << "the waiting card stays";
  // Summoning leaves the waits alone; drawing lowers them.
  EXPECT_EQ(side->m_hand.front()->m_wait, 1);
  // Positions match the order in the field vector, with no gaps after a summon.
  for (size_t i = 0; i < side->m_field.size(); ++i) EXPECT_EQ(side->m_field[i]->m_position, static_cast<int>(i));
}

TEST_F(CardBattlePlayerTest, SingleChoosers) {
  auto battle = FieldBattle(3, 0, {7, 5, 1});
  CardBattlePlayer* own = battle->m_player1;
  CardBattlePlayer* enemy = battle->m_player2;
  EXPECT_EQ(enemy->ChooseOneCardInField(), nullptr);
  EXPECT_EQ(battle->m_randInfo.m_position, 1) << "an empty field still consumes a byte";
  EXPECT_EQ(own->ChooseOneCardInField(), own->m_field[2]) << "5 mod 3";
  EXPECT_EQ(own->ChooseOneCardInHand(), nullptr);
  // The position now stands just past the last of the three bytes. It wraps on the next read, not
  // on this one.
  EXPECT_EQ(battle->m_randInfo.m_position, 3) << "the hand chooser reads too";

  // Cards 0 and 2 have 50 of 300 HP, about 17 %, and card 1 has 60 of 100. Both choosers therefore
  // face a tie between cards 0 and 2.
  own->m_field[0]->m_hp = 50;
  own->m_field[2]->m_hp = 50;
  own->m_field[1]->m_maxHp = 100;
  own->m_field[1]->m_hp = 60;
  EXPECT_EQ(own->ChooseOneCardHpLowest(), own->m_field[0]) << "ties go to the first";
  EXPECT_EQ(own->ChooseOneCardHpLowestPercent(), own->m_field[0]);

  // These bytes are mapped to 0..100 instead of taken modulo the count: (50 - 1) / 99 * 100 gives
  // 49 and (52 - 1) / 99 * 100 gives 51, one on each side of the limit of 50.
  battle->m_randInfo.m_values = {50, 52};
  battle->m_randInfo.m_position = 0;
  EXPECT_EQ(own->ChooseOneNeighborCard(1), own->m_field[0]) << "mapped 49 <= 50: the left one";
  EXPECT_EQ(own->ChooseOneNeighborCard(1), own->m_field[2]) << "mapped 51: the right one";
  int before = battle->m_randInfo.m_position;
  // Card 0 has a neighbour only on its right, so there is nothing to decide and the table stays
  // where it is.
  EXPECT_EQ(own->ChooseOneNeighborCard(0), own->m_field[1]) << "one neighbour: no read";
  EXPECT_EQ(battle->m_randInfo.m_position, before);
  EXPECT_EQ(own->ChooseOneNeighborCard(-1), nullptr);
}

TEST_F(CardBattlePlayerTest, ChooseCardsPicksAndOrdersByPosition) {
  auto battle = FieldBattle(3, 0, {7, 4});
  int reads = 0;
  // Counts reads through the listener, since the position alone wraps with a table of two bytes.
  battle->SetRandomReadListener([&](const CardBattle::RandomRead&) { ++reads; });
  CardBattlePlayer* own = battle->m_player1;
  Card* a = own->m_field[0];
  Card* b = own->m_field[1];
  Card* c = own->m_field[2];
  // 7 mod 3 = 1 picks b and the range becomes [a, c]; 4 mod 2 = 0 picks a.
  EXPECT_EQ(own->ChooseCards(2, {a, b, c}), (std::vector<Card*>{a, b}));
  EXPECT_EQ(reads, 2);
  // A negative count picks nothing and reads nothing, as the unchanged count of reads below shows.
  EXPECT_TRUE(own->ChooseCards(-1, {a, b}).empty());

  EXPECT_EQ(own->ChooseCardsInField(5, nullptr), (std::vector<Card*>{a, b, c}));
  EXPECT_EQ(reads, 2) << "all of them: no read";
  // Two cards remain once b is excluded, and both are taken. The reads still happen, so the
  // shortcut for "all of them" must not be extended to this case: it would shift every later
  // random value.
  EXPECT_EQ(own->ChooseCardsInField(5, b).size(), 2u);
  EXPECT_EQ(reads, 4) << "with an excluded card: one read per pick";
  EXPECT_TRUE(own->ChooseCardsInField(-2, nullptr).empty());
  EXPECT_EQ(reads, 4);
}

TEST_F(CardBattlePlayerTest, FilteredChoosers) {
  auto battle = FieldBattle(4, 3, {1});
  CardBattlePlayer* own = battle->m_player1;
  own->m_field[1]->m_hp = 150;  // of 300
  own->m_field[3]->m_hp = 299;
  own->m_field[2]->ReceiveAffliction(CardAffliction::E_POISON, 5);
  EXPECT_EQ(own->ChooseCardsHpNotFull(5), (std::vector<Card*>{own->m_field[1], own->m_field[3]}));
  // The upper bound is included: 150 of 300 is exactly 50 %.
  EXPECT_EQ(own->ChooseCardsBetweenHPpercent(5, 0, 50), std::vector<Card*>{own->m_field[1]});
  // Here the bounds are HP, not percent, and 299 is still inside.
  EXPECT_EQ(own->ChooseCardsBetweenHP(5, 200, 299), std::vector<Card*>{own->m_field[3]});
  EXPECT_EQ(own->ChooseCardsAfflicted(5), std::vector<Card*>{own->m_field[2]});
  // All four cards share country 0, and the card passed last is left out, which makes three. With
  // null nobody is left out, but no card has country 1.
  EXPECT_EQ(own->ChooseCardsSameCountryInField(5, 0, own->m_field[0]).size(), 3u);
  EXPECT_TRUE(own->ChooseCardsSameCountryInField(5, 1, nullptr).empty());

  Card* card = own->m_field[1];
  CardBattlePlayer* enemy = battle->m_player2;
  EXPECT_EQ(own->ChooseOppositeOrRamdomCards(1, false, card), std::vector<Card*>{enemy->m_field[1]});
  // The card opposite comes first and the others follow it, so this result is not in field order,
  // unlike that of ChooseCards.
  EXPECT_EQ(own->ChooseOppositeOrRamdomCards(3, false, card),
            (std::vector<Card*>{enemy->m_field[1], enemy->m_field[0], enemy->m_field[2]}));
  EXPECT_EQ(own->ChooseOppositeOrRamdomCards(5, true, card).size(), 3u);
  // The fourth own card faces an empty place, as the enemy has three cards. With the flag false
  // the result is then empty, even though other enemies stand on the field.
  EXPECT_TRUE(own->ChooseOppositeOrRamdomCards(3, false, own->m_field[3]).empty()) << "nothing opposite";
  EXPECT_TRUE(own->ChooseOppositeOrRamdomCards(1, false, nullptr).empty());
}

TEST_F(CardBattlePlayerTest, RunsAndNeighbours) {
  auto battle = FieldBattle(5, 0, {1});
  CardBattlePlayer* own = battle->m_player1;
  // A reference, so the checks after the death below see the field as it is then.
  auto& f = own->m_field;
  // The run starts with the given card and goes outward on the side with more cards: card 1 has
  // one on its left and three on its right. On the left side the order is descending, as for card
  // 4.
  EXPECT_EQ(own->ChooseCardsMoreContinuousSideInFiled(f[1]), (std::vector<Card*>{f[1], f[2], f[3], f[4]}));
  EXPECT_EQ(own->ChooseCardsMoreContinuousSideInFiled(f[4]), (std::vector<Card*>{f[4], f[3], f[2], f[1], f[0]}));
  EXPECT_EQ(own->ChooseCardsMoreContinuousSideInFiled(f[2]), (std::vector<Card*>{f[2], f[3], f[4]})) << "ties: right";
  EXPECT_TRUE(own->ChooseCardsMoreContinuousSideInFiled(nullptr).empty());
  EXPECT_EQ(own->ChooseCardsNeighbor(f[2]), (std::vector<Card*>{f[1], f[3]}));

  own->DieCard(f[3]);  // leaves a gap at position 3 until the end phase
  // The gap ends the run, so card 1 now has one card on either side and the tie goes right.
  EXPECT_EQ(own->ChooseCardsMoreContinuousSideInFiled(f[1]), (std::vector<Card*>{f[1], f[2]}));
  EXPECT_EQ(own->FindCardByIndex(3), nullptr);
  // Closes the gap: the last of the four remaining cards moves from position 4 to 3.
  own->CheckCardOnField();
  EXPECT_EQ(f.back()->m_position, 3) << "renumbered in the end phase";
}

TEST_F(CardBattlePlayerTest, WallDamageRateAndDeath) {
  auto battle = MakeBattle({1}, {1}, {50}, 10, 500);
  CardBattlePlayer* side = battle->m_player1;
  // Each change is remembered by itself, and only the largest bonus and the largest cut count: 100
  // + 50 - 30 = 120, with the 20 having no effect yet.
  side->ChangePlayerDamageRate(20, true);
  side->ChangePlayerDamageRate(50, true);
  side->ChangePlayerDamageRate(-30, true);
  EXPECT_EQ(side->m_damageRate, 120) << "100 + the largest bonus + the largest cut";
  side->ChangePlayerDamageRate(50, false);
  // Taking back the 50 lets the 20 through: 100 + 20 - 30 = 90. A running sum would not give this.
  EXPECT_EQ(side->m_damageRate, 90);
  side->ChangePlayerDamageRate(-30, false);
  side->ChangePlayerDamageRate(20, false);
  EXPECT_EQ(side->m_damageRate, 100);

  // The wall has 10 HP, so of 25 damage only 10 are dealt and returned. As this is side 1, the
  // battle ends at once and is not won.
  EXPECT_EQ(side->PlayerReceiveDamage(25), 10) << "what the wall had";
  EXPECT_EQ(side->m_hp, 0);
  EXPECT_TRUE(battle->m_isOver);
  EXPECT_FALSE(battle->m_isWin);
  EXPECT_TRUE(battle->m_isPlayerDied);
  // A negative amount is returned as it came.
  EXPECT_EQ(battle->m_player2->PlayerReceiveDamage(-5), -5);
  battle->m_player2->m_hp = 400;
  battle->m_player2->PlayerReceiveHeal(300);
  // Healing stops at the maximum: 400 + 300 is cut to 500.
  EXPECT_EQ(battle->m_player2->m_hp, 500);
  EXPECT_FLOAT_EQ(battle->m_player2->GetPlayerHPPercent(), 1.0f);
}

TEST_F(CardBattlePlayerTest, MovementsBetweenPlaces) {
  auto battle = FieldBattle(2, 0, {1});
  CardBattlePlayer* side = battle->m_player1;
  Card* first = side->m_field[0];
  Card* second = side->m_field[1];

  side->DieCard(first);
  // The second call has to find the card already dead, or the pile and the list of moving cards
  // would hold it twice.
  side->DieCard(first);
  EXPECT_EQ(side->m_dead.size(), 1u) << "a card that dies twice is put on the dead pile once";
  EXPECT_EQ(battle->m_movingCards.size(), 1u) << "and announced once";
  EXPECT_EQ(first->m_state, Card::E_DEAD);

  // Revived with a full hand it goes on top of the deck.
  for (int i = 0; i < 5; ++i) side->m_hand.push_back(second);
  side->ReviveCard(first);
  EXPECT_EQ(side->m_deck.front(), first);
  EXPECT_EQ(first->m_moveReason, Card::E_MOVE_REVIVED_TO_DECK);
  EXPECT_EQ(first->m_state, Card::E_IN_DECK);
  // With room in the hand, a second revive would move the card there if its state were not checked
  // first.
  side->m_hand.clear();
  side->ReviveCard(first);
  EXPECT_EQ(side->m_deck.front(), first) << "only a dead card is revived";

  side->SendBackCard(second);
  EXPECT_TRUE(side->m_field.empty());
  // A card sent back goes on top of the deck and gives up its field position, which becomes -1.
  EXPECT_EQ(side->m_deck.front(), second);
  EXPECT_EQ(second->m_moveReason, Card::E_MOVE_SENT_BACK);
  EXPECT_EQ(second->m_position, -1);

  side->m_deck.clear();
  PutOnField(side, 0);
  EXPECT_EQ(side->SpecialSummonCard(first), 0) << "an empty hand summons nothing";
}

TEST_F(CardBattlePlayerTest, StrategyWaitsForItsRound) {
  auto battle = MakeBattle({1}, {1}, {50});
  CardBattlePlayer* side = battle->m_player1;
  struct CountingStrategy : PrototypeStrategy {
    void exec(CardBattle* b) override {
      // The base class runs first, so the counter sees a complete firing, including the restart of
      // the cooldown checked below.
      PrototypeStrategy::exec(b);
      ++fired;
    }
    int fired = 0;
  };
  auto* strategy = new CountingStrategy();
  // A cooldown of 0 means ready, so only the start round can hold the strategy back.
  strategy->m_cd = 0;
  side->m_strategy = strategy;
  side->m_strategyStartRound = 3;
  // Two turns make a round, (turn + 1) / 2: turn 4 is in round 2 and turn 5 in round 3, the first
  // one allowed.
  battle->m_turn = 4;
  side->ExecStrategy(battle.get());
  EXPECT_EQ(strategy->fired, 0) << "round 2 is before the start round";
  battle->m_turn = 5;
  side->ExecStrategy(battle.get());
  EXPECT_EQ(strategy->fired, 1);
  EXPECT_EQ(side->m_strategyTurns, std::list<int>{5}) << "the half-turn is recorded";
  EXPECT_EQ(strategy->m_cd, -1) << "firing restarts the cooldown";

  // From here on the listed turns decide. On turn 6 the strategy does not fire, although its
  // cooldown is ready and the start round has passed.
  side->SetStrategyCommand({7});
  strategy->m_cd = 0;
  battle->m_turn = 6;
  side->ExecStrategy(battle.get());
  EXPECT_EQ(strategy->fired, 1);
  battle->m_turn = 7;
  side->ExecStrategy(battle.get());
  EXPECT_EQ(strategy->fired, 2) << "replays fire on the listed turns";
  // The list that records firings in a live battle is used up in a replay: a turn leaves it once
  // the strategy has fired.
  EXPECT_TRUE(side->m_strategyTurns.empty());
}

}  // namespace
