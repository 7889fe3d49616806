#pragma once

#include "ui/dialog/CGSpeechBox.h"

// The tutorial's speech box: the text beside the portrait (x 60), or centred (x 0) without one.
class TutorialDialogNode : public CGSpeechBox {
 public:
  static constexpr float kPortraitX = -220;
  static constexpr float kTextBesidePortraitX = 60;

  static TutorialDialogNode* create();
  void setSentence(const char* text, int icon);

 private:
  TutorialDialogNode() = default;
};
