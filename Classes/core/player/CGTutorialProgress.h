#pragma once

// The tutorial milestones of the base record's progress value.
class CGTutorialProgress {
 public:
  // The step that takes the progress of the given record as it stands (the battle end reply).
  static constexpr int kStepTakesGivenProgress = 103;

  // Finished from 7 on, except at the two interludes 10 and 20.
  static bool IsFinished(int progress);

  // The progress after a tutorial step: the step kStepTakesGivenProgress takes `givenProgress`; any other
  // step moves below 7 and at the interludes one step on and keeps every other value.
  static int Advance(int progress, int givenProgress, int step);
};
