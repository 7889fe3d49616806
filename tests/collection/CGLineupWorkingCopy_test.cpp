/*
 * Checks the rules of an editable copy of a player's four lineups, from loading to saving. Load
 * brings each lineup to eight entries and puts 0, the empty slot, where an id is not owned. Edits
 * go to the copy, NeedsUpdate compares it with the saved state, and DropUnowned runs before
 * ForSave and StoreInto so that sold cards are not written back. The last test stands apart and
 * maps a stored start turn to a choice.
 */
#include "collection/lineup/CGLineupWorkingCopy.h"

#include <gtest/gtest.h>

#include <vector>

#include "collection/lineup/CGStrategyStartTurn.h"
#include "core/record/CGPlayerInfo.h"

namespace {

using Lineup = std::vector<long long>;

// The uid is both the key and a field of the record. All cards share m_CardID 1, which does no
// harm because lineups refer to cards by uid.
CGPlayerInfo PlayerOwning(const std::vector<long long>& cards, const std::vector<long long>& strategies) {
  CGPlayerInfo player;
  for (long long uid : cards) {
    cardbattle::CardInfo card;
    card.m_CardUID = uid;
    card.m_CardID = 1;
    player.insert_card(uid, card);
  }
  for (long long uid : strategies) {
    cardbattle::StrategyInfo strategy;
    strategy.m_StrategyUID = uid;
    player.insert_strategy(uid, strategy);
  }
  return player;
}

TEST(CGLineupWorkingCopyTest, LoadKeepsEightOwnedEntriesOfEachLineup) {
  CGPlayerInfo player = PlayerOwning({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {50});
  cardbattle::PlayerDeckInfo& saved = player.m_PlayerDeckInfo;
  saved.m_deckCards[0] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // 77 is not owned and becomes 0 in its place, so 5 keeps slot 2 instead of moving up; zeros then
  // fill the lineup to eight.
  saved.m_deckCards[1] = {3, 77, 5};
  saved.m_deckStrategy[0] = 50;
  saved.m_deckStrategy[1] = 51;  // no longer owned
  // The start turn is kept although the strategy of the same lineup is dropped to 0.
  saved.m_strategyStartTurn[1] = 6;
  saved.m_currentDeck = 1;
  CGLineupWorkingCopy copy;
  copy.Load(player);
  EXPECT_EQ(copy.m_deckInfo.m_deckCards[0], Lineup({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(copy.m_deckInfo.m_deckCards[1], Lineup({3, 0, 5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(copy.m_deckInfo.m_deckCards[3], Lineup(8, 0));
  EXPECT_EQ(copy.m_deckInfo.m_deckStrategy[0], 50);
  EXPECT_EQ(copy.m_deckInfo.m_deckStrategy[1], 0);
  EXPECT_EQ(copy.m_deckInfo.m_strategyStartTurn[1], 6);
  EXPECT_EQ(copy.m_deckInfo.m_currentDeck, 1);
}

TEST(CGLineupWorkingCopyTest, WhatCountsAsAChange) {
  cardbattle::PlayerDeckInfo saved;
  // Three entries are saved while the copy holds eight, so the added zeros alone must not count as
  // a change, or the first row would fail.
  saved.m_deckCards[0] = {1, 2, 3};
  struct Case {
    const char* what;
    void (*edit)(cardbattle::PlayerDeckInfo&);
    bool changed;
  };
  const Case cases[] = {
      {"nothing", [](cardbattle::PlayerDeckInfo&) {}, false},
      {"an entry", [](cardbattle::PlayerDeckInfo& d) { d.m_deckCards[0][1] = 9; }, true},
      {"a card past the saved end", [](cardbattle::PlayerDeckInfo& d) { d.m_deckCards[0][5] = 4; }, true},
      {"a card in an empty lineup", [](cardbattle::PlayerDeckInfo& d) { d.m_deckCards[3][0] = 4; }, true},
      {"the battle lineup", [](cardbattle::PlayerDeckInfo& d) { d.m_currentDeck = 2; }, true},
      {"a strategy", [](cardbattle::PlayerDeckInfo& d) { d.m_deckStrategy[1] = 5; }, true},
      {"a start turn", [](cardbattle::PlayerDeckInfo& d) { d.m_strategyStartTurn[2] = 4; }, true},
  };
  CGPlayerInfo player;
  player.m_PlayerDeckInfo = saved;
  for (const Case& c : cases) {
    CGLineupWorkingCopy copy;
    copy.m_deckInfo = saved;
    for (auto& lineup : copy.m_deckInfo.m_deckCards) lineup.resize(8, 0);  // as loaded
    c.edit(copy.m_deckInfo);
    EXPECT_EQ(copy.NeedsUpdate(saved), c.changed) << c.what;
  }
}

TEST(CGLineupWorkingCopyTest, TheSaveDropsUnownedIdsAndSendsEmptyLineupsEmpty) {
  CGPlayerInfo player = PlayerOwning({1, 2}, {50});
  CGLineupWorkingCopy copy;
  copy.m_deckInfo.m_deckCards[0] = {1, 0, 2, 0, 0, 0, 0, 0};
  copy.m_deckInfo.m_deckCards[1] = {0, 99, 0, 0, 0, 0, 0, 0};  // 99 was sold
  copy.m_deckInfo.m_deckCards[2] = Lineup(8, 0);
  copy.m_deckInfo.m_deckStrategy[0] = 50;
  copy.m_deckInfo.m_deckStrategy[1] = 51;
  copy.DropUnowned(player);
  const cardbattle::PlayerDeckInfo sent = copy.ForSave();
  EXPECT_EQ(sent.m_deckCards[0], Lineup({1, 0, 2, 0, 0, 0, 0, 0}));
  // 99 was the only card here, so once it is dropped the lineup is all zeros and goes out as an
  // empty vector.
  EXPECT_TRUE(sent.m_deckCards[1].empty());
  EXPECT_TRUE(sent.m_deckCards[2].empty());
  EXPECT_EQ(sent.m_deckStrategy[0], 50);
  EXPECT_EQ(sent.m_deckStrategy[1], 0);
  cardbattle::PlayerDeckInfo stored;
  copy.StoreInto(stored);
  EXPECT_EQ(stored.m_deckCards[0], sent.m_deckCards[0]);
  EXPECT_TRUE(stored.m_deckCards[1].empty());
}

TEST(CGLineupWorkingCopyTest, SlotsAndLineupsOutsideTheirRangeAreRefused) {
  CGLineupWorkingCopy copy;
  copy.m_deckInfo.m_deckCards[0] = Lineup(8, 0);
  for (int slot : {-1, 8, 9, 1000}) copy.SetEntry(0, slot, 5);
  for (int deck : {-1, 4}) copy.SetEntry(deck, 0, 5);
  EXPECT_EQ(copy.m_deckInfo.m_deckCards[0], Lineup(8, 0));
  // Reading outside the range gives 0, the same as an empty slot, so a caller cannot tell the two
  // apart.
  EXPECT_EQ(copy.Entry(0, 8), 0);
  EXPECT_EQ(copy.Entry(7, 0), 0);
}

TEST(CGLineupWorkingCopyTest, WhetherTheBattleLineupHoldsACard) {
  const CGPlayerInfo player = PlayerOwning({1, 2}, {});
  struct Case {
    const char* what;
    int battleDeck;
    Lineup lineup;
    bool holds;
  };
  const Case cases[] = {
      {"an owned card", 0, {0, 0, 2, 0, 0, 0, 0, 0}, true},
      {"only cards no longer owned", 0, {7, 0, 9, 0, 0, 0, 0, 0}, false},
      {"only empty slots", 0, Lineup(8, 0), false},
      {"a battle lineup outside 0..3", 4, {1, 2, 0, 0, 0, 0, 0, 0}, false},
      {"a negative battle lineup", -1, {1, 2, 0, 0, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    CGLineupWorkingCopy copy;
    // The cards go into lineup 0 in every row. With battle lineup 4 or -1 the owned cards 1 and 2
    // are therefore present, and only the index makes the answer false.
    copy.m_deckInfo.m_deckCards[0] = c.lineup;
    copy.m_deckInfo.m_currentDeck = static_cast<short>(c.battleDeck);
    EXPECT_EQ(copy.BattleDeckHasCard(player), c.holds) << c.what;
  }
}

TEST(CGStrategyStartTurnTest, TheHighlightedChoiceOfAStoredTurn) {
  struct Case {
    int stored, base, choice;
  };
  // The choice is the stored turn minus the base, as in 9 - 4 = 5, except that a stored 0 gives
  // choice 0 and not -4.
  for (const Case& c : {Case{0, 4, 0}, Case{4, 4, 0}, Case{6, 4, 2}, Case{7, 4, 3}, Case{9, 4, 5}}) {
    EXPECT_EQ(CGStrategyStartTurn::ChoiceOf(c.stored, c.base), c.choice) << c.stored;
  }
}

}  // namespace
