#pragma once

#include <string>
#include <vector>

namespace zivo {
class Animation;
class Sprite;
}  // namespace zivo

// Frame-animation sprites of the effect pictures, shared by the card widget, the battle effects and the card
// screens: sprite sheets "Effect/plist/<name>.plist" with their texture "Effect/plist/<name>.png" and frames
// "<name>_01.png" .. "<name>_<n>.png", or numbered files "Effect/<name>/01.png" .. A missing frame ends the
// animation at the frame before it (logged); the sprite is made all the same.
class CGFrameAnimation {
 public:
  static constexpr const char* kSheetFormat = "Effect/plist/%s.plist";
  static constexpr const char* kTextureFormat = "Effect/plist/%s.png";
  static constexpr const char* kFrameFormat = "%s_%02d.png";
  static constexpr const char* kFileFormat = "Effect/%s/%02d.png";
  static constexpr const char* kMissingFrameLine = "effect file not exists: %s";

  // A new autoreleased sprite running the animation once, or for ever when `loop`; with `speedScaled` the
  // delay per frame follows the battle speed setting.
  static zivo::Sprite* FromSheet(const std::string& name, int frames, float delayPerFrame, bool loop,
                                 bool speedScaled);
  // The same, frame i shown repeats[i - 1] times (once for an entry of 1 or less and past the list's end).
  static zivo::Sprite* FromSheet(const std::string& name, int frames, float delayPerFrame, bool loop,
                                 const std::vector<int>& repeats, bool speedScaled);
  // The same from the numbered files of a folder.
  static zivo::Sprite* FromFiles(const std::string& name, int frames, float delayPerFrame, bool loop,
                                 bool speedScaled);

 private:
  // Runs the animation on a new sprite.
  static zivo::Sprite* Play(zivo::Animation* animation, float delayPerFrame, bool loop, bool speedScaled);
};
