#pragma once

#include <string>

class PlaceholderPainter;

// Writes the frames of a placeholder animation: a sprite sheet (the frames "<stem>_01.png" .. laid out in
// a grid in "<stem>.png", described by "<stem>.plist" beside it) or numbered files from a pattern with one
// "%02d". Each frame shows its own name.
class PlaceholderFrames {
 public:
  static constexpr int kMaxFrames = 99;

  // `plist` is the full path of the sheet's property list.
  static bool WriteSheet(const PlaceholderPainter& painter, int width, int height, const std::string& plist,
                         int frames);
  // `pattern` is the full path with "%02d" for the frame number.
  static bool WriteFiles(const PlaceholderPainter& painter, int width, int height, const std::string& pattern,
                         int frames);
};
