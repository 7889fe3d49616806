#pragma once

#include <string>

namespace zivo {
class LabelTTF;
class Node;
class Sprite;
}  // namespace zivo

// The tip panel under the son pickers and the sell lists ("UI/Common/img_bagInfBg.png" at (320, 200)) and its
// lines of text ("Thonburi" 26, dark red, left-aligned at x, vertically centred at 21).
class CGSelectTipPanel {
 public:
  static constexpr float kX = 320;
  static constexpr float kY = 200;
  static constexpr float kLineY = 21;
  static constexpr float kFontSize = 26;
  static constexpr const char* kImage = "UI/Common/img_bagInfBg.png";

  // Removes the panel in `panel` and adds a new one to `host` in its place; null when the picture is missing.
  static zivo::Sprite* Replace(zivo::Node* host, zivo::Sprite*& panel);
  static void Remove(zivo::Sprite*& panel);
  static zivo::LabelTTF* AddLine(zivo::Sprite* panel, const std::string& text, float x);
};
