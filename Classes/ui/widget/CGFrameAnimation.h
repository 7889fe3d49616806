#pragma once

#include <string>

namespace zivo {
class Sprite;
}

// Frame-animation sprites from the effect sprite sheets, shared by the card widget and the battle effects:
// sheet "Effect/plist/<name>.plist" with its texture "Effect/plist/<name>.png", frames "<name>_01.png" ..
// "<name>_<n>.png". A missing frame ends the animation at the frame before it (logged); the sprite is made
// all the same.
class CGFrameAnimation {
 public:
  static constexpr const char* kSheetFormat = "Effect/plist/%s.plist";
  static constexpr const char* kTextureFormat = "Effect/plist/%s.png";
  static constexpr const char* kFrameFormat = "%s_%02d.png";

  // A new autoreleased sprite running the animation once, or for ever when `loop`; with `speedScaled` the
  // delay per frame follows the battle speed setting.
  static zivo::Sprite* FromSheet(const std::string& name, int frames, float delayPerFrame, bool loop,
                                 bool speedScaled);
};
