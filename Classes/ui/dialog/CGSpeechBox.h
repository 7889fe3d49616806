#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace zivo {
class LabelTTF;
class Sprite;
}  // namespace zivo

// The speech box of the story dialogs and the tutorial: the picture "UI/Common/DialogBak.png" behind a text
// ("Thonburi" 26, left aligned, 435 wide, brown) and an optional card portrait (the card's head icon at half
// size). Parts are named "speechBackground", "speechText" and "speechPortrait".
class CGSpeechBox : public zivo::Node {
 public:
  static constexpr const char* kBackground = "UI/Common/DialogBak.png";
  static constexpr const char* kFont = "Thonburi";
  static constexpr float kFontSize = 26;
  static constexpr float kTextWidth = 435;
  static constexpr float kPortraitScale = 0.5f;

  bool init() override;

  // Shows the text; replaces the portrait by the head icon of card `icon` at (portraitX, 0) when icon is
  // above 0, else by none.
  void ShowSpeech(const std::string& text, int icon, float portraitX);
  void PlaceText(float x);

  zivo::LabelTTF* GetText() const { return m_text; }
  zivo::Node* GetPortrait() const { return m_portrait; }

 protected:
  CGSpeechBox() = default;

 private:
  zivo::LabelTTF* m_text = nullptr;
  zivo::Node* m_portrait = nullptr;
};
