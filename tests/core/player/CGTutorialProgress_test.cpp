/*
 * Pins down the tutorial's progress numbers: which values count as finished and how a step changes
 * them. An ordinary step depends on the finished test, while one special step bypasses it.
 */
#include "core/player/CGTutorialProgress.h"

#include <gtest/gtest.h>

namespace {

TEST(CGTutorialProgress, FinishedFromSevenOnExceptAtTheInterludes) {
  const struct {
    int progress;
    bool finished;
  } cases[] = {{-3, false}, {0, false}, {6, false},  {7, true},  {9, true},  {10, false},
               {11, true},  {19, true}, {20, false}, {21, true}, {103, true}};
  for (const auto& c : cases) {
    // Progress is finished from 7 on, but 10 and 20 count as unfinished; their neighbours 9, 11,
    // 19 and 21 guard the edges.
    EXPECT_EQ(CGTutorialProgress::IsFinished(c.progress), c.finished) << c.progress;
  }
}

TEST(CGTutorialProgress, AStepMovesOnlyUnfinishedProgress) {
  const struct {
    int progress;
    int expected;
  } cases[] = {{-1, 0}, {0, 1}, {6, 7}, {7, 7}, {10, 11}, {15, 15}, {20, 21}, {21, 21}};
  for (const auto& c : cases) {
    // The given 99 must never appear in a result: this step adds one to unfinished progress and
    // leaves finished progress alone, so 10 becomes 11 but 15 stays.
    EXPECT_EQ(CGTutorialProgress::Advance(c.progress, 99, 202), c.expected) << c.progress;
  }
}

TEST(CGTutorialProgress, TheBattleEndStepTakesTheGivenProgressWhateverItIs) {
  EXPECT_EQ(CGTutorialProgress::Advance(3, 12, CGTutorialProgress::kStepTakesGivenProgress), 12);
  // Progress may even go backwards, from 30 to 2.
  EXPECT_EQ(CGTutorialProgress::Advance(30, 2, CGTutorialProgress::kStepTakesGivenProgress), 2);
}

}  // namespace
