#pragma once

#include "ui/dialog/CGSpeechBox.h"

struct DialogSentenceInfo;

// One sentence box of the story dialog: the speech box with the portrait on the speaker's side, and a fade
// picture ("UI/Common/DialogBakFade.png", named "speechFade") that covers the box the higher it stands:
// clear at y 350, covered at y 1150.
class DialogNode : public CGSpeechBox {
 public:
  static constexpr const char* kFadeImage = "UI/Common/DialogBakFade.png";
  static constexpr float kClearY = 350;
  static constexpr float kCoveredY = 1150;

  static DialogNode* create();
  bool init() override;
  // A null sentence changes nothing.
  void setSentence(const DialogSentenceInfo* sentence);
  void update(float delta) override;

  zivo::Sprite* GetFade() const { return m_fade; }

 private:
  DialogNode() = default;

  zivo::Sprite* m_fade = nullptr;
};
