/*
 * Works on the bare progress number alone: it tells whether the tutorial is over and which number
 * follows a step.
 */
#include "core/player/CGTutorialProgress.h"

namespace {

constexpr int kFirstFinished = 7;
constexpr int kInterludes[] = {10, 20};

bool IsInterlude(int progress) {
  for (int interlude : kInterludes) {
    if (progress == interlude) return true;
  }
  return false;
}

}  // namespace

bool CGTutorialProgress::IsFinished(int progress) {
  return progress >= kFirstFinished && !IsInterlude(progress);
}

// A step from 6 gives 7, which then stays; a step from 10 gives 11, so an interlude is left after
// one step.
int CGTutorialProgress::Advance(int progress, int givenProgress, int step) {
  if (step == kStepTakesGivenProgress) return givenProgress;
  return IsFinished(progress) ? progress : progress + 1;
}
