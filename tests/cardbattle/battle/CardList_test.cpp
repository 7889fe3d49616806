/*
 * Checks two containers of card entries by running the same operations on them and on standard
 * containers, then comparing contents and order. The first test builds a list out of order, then
 * copies, moves and erases. The other two treat the queue as a first-in, first-out line that can
 * also drop entries from its middle. Sizes are chosen on both sides of the inline capacity,
 * because storage changes there and order is easiest to lose.
 */
#include "cardbattle/battle/CardList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "cardbattle/battle/BattleQueue.h"

using cardbattle::BattleQueue;
using cardbattle::Card;
using cardbattle::CardList;

namespace {

// Cards are only pointers to the list; fake addresses stand for them.
std::vector<Card*> Cards(int count) {
  std::vector<Card*> cards;
  // Counting starts at 1, so no entry is null and all differ: 16, 32, 48 and so on.
  for (int i = 1; i <= count; ++i) cards.push_back(reinterpret_cast<Card*>(static_cast<uintptr_t>(i * 16)));
  return cards;
}

TEST(CardListTest, KeepsOrderInsideAndPastItsInlineStorage) {
  std::vector<Card*> cards = Cards(20);
  for (size_t count : {size_t{3}, CardList::kInlineCapacity, CardList::kInlineCapacity + 1, size_t{20}}) {
    SCOPED_TRACE(count);
    CardList list;
    // Even positions are pushed first, then each odd one is inserted at its final index. With 3
    // cards: 0, 2, then 1 goes between them. An even count ends with an insert at the end.
    for (size_t i = 0; i < count; i += 2) list.push_back(cards[i]);
    for (size_t i = 1; i < count; i += 2) list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), cards[i]);
    std::vector<Card*> expected(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(count));
    EXPECT_EQ(list, expected);

    CardList copy = list;
    CardList moved = std::move(copy);
    EXPECT_EQ(moved, expected);
    // The list promises to be empty after a move, and the next line assigns to it again.
    EXPECT_TRUE(copy.empty());
    copy = moved;
    // Erasing from one list must leave the other whole, so the copy has to own its entries.
    moved.erase(moved.begin());
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(moved.size(), count - 1);
    EXPECT_EQ(moved.front(), cards[1]);
  }
}

TEST(CardListTest, QueueTakesFromTheFrontAndThinsInPlace) {
  std::vector<Card*> cards = Cards(4);
  BattleQueue<Card*> queue;
  for (Card* card : {cards[0], cards[1], cards[0], cards[2]}) queue.push_back(card);
  queue.pop_front();
  EXPECT_EQ(queue, (std::vector<Card*>{cards[1], cards[0], cards[2]}));
  EXPECT_TRUE(queue.removeFirst(cards[0]));
  EXPECT_FALSE(queue.removeFirst(cards[3]));
  // The queue is now 1, 2, 1; remove drops both copies of 1, where removeFirst would drop one.
  queue.push_back(cards[1]);
  queue.remove(cards[1]);
  EXPECT_EQ(queue, std::vector<Card*>{cards[2]});
  EXPECT_EQ(queue[0], cards[2]);
  queue.pop_front();
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(queue.size(), 0u);
}

// Pushes, takes from the front and thinnings past the queue's inline room, some after entries were taken (the
// room is then reused from its start), against a deque doing the same; the entry pushed again may be the
// queue's own front.
TEST(CardListTest, QueueMatchesADequePastItsInlineRoom) {
  const std::pair<int, int> pushesAndTakes[] = {{1, 0}, {2, 1}, {3, 2}, {5, 4}, {4, 4}, {9, 1}};
  for (auto [pushes, takes] : pushesAndTakes) {
    SCOPED_TRACE(testing::Message() << pushes << " pushes and " << takes << " takes a round");
    BattleQueue<int> queue;
    std::deque<int> model;
    for (int round = 0, next = 0; round < 12; ++round) {
      for (int i = 0; i < pushes; ++i, ++next) {
        // Values stay within 0 to 6, so the 3 and 5 removed below recur as duplicates.
        queue.push_back(next % 7);
        model.push_back(next % 7);
      }
      if (!model.empty()) {
        queue.push_back(queue.front());
        model.push_back(model.front());
      }
      for (int i = 0; i < takes && !model.empty(); ++i) {
        queue.pop_front();
        model.pop_front();
      }
      if (round % 4 == 3) {
        queue.remove(3);
        model.erase(std::remove(model.begin(), model.end(), 3), model.end());
        auto found = std::find(model.begin(), model.end(), 5);
        EXPECT_EQ(queue.removeFirst(5), found != model.end());
        if (found != model.end()) model.erase(found);
      }
      ASSERT_EQ(queue, std::vector<int>(model.begin(), model.end())) << "round " << round;
      ASSERT_EQ(queue.size(), model.size());
    }
    BattleQueue<int> copy = queue;
    queue.clear();
    EXPECT_EQ(copy, std::vector<int>(model.begin(), model.end()));
    copy = queue;
    EXPECT_TRUE(copy.empty());
  }
}

}  // namespace
