/*
 * Paints numbered placeholder pictures for an animation, either packed into one sheet with a plist
 * that gives each frame's rectangle, or as one file per frame. Both ways number frames from 1 and
 * pass the frame's file name to the painter. They return false at the first failure.
 */
#include "PlaceholderFrames.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "PlaceholderPainter.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"

namespace {

constexpr const char* kFrameKind = "effect";

std::string numbered(const std::string& pattern, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", number);
  std::string text = pattern;
  // Replaces the first "%02d" only: 7 becomes "07" and 100 stays "100". The pattern must contain
  // it, since replace throws when find has no match.
  text.replace(text.find("%02d"), 4, digits);
  return text;
}

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

bool PlaceholderFrames::WriteSheet(const PlaceholderPainter& painter, int width, int height,
                                   const std::string& plist, int frames) {
  if (frames < 1 || frames > kMaxFrames) return false;
  // A nearly square grid: 5 frames give 3 columns, and (5 + 2) / 3 = 2 rows after rounding up. The
  // last row may stay partly empty.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(frames))));
  const int rows = (frames + columns - 1) / columns;
  if (!zivo::Image::isAllowedSize(width * columns, height * rows)) return false;
  // The ending is cut by length alone, so `plist` must end in ".plist". The sheet goes next to it
  // under the same stem.
  const std::string stem = plist.substr(0, plist.size() - std::strlen(".plist"));
  const std::string name = baseName(stem);
  zivo::Image sheet(width * columns, height * rows);
  std::ostringstream list;
  list << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
          "version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
  for (int i = 0; i < frames; ++i) {
    const std::string frame = name + "_" + numbered("%02d", i + 1) + ".png";
    zivo::Image picture(width, height);
    if (!painter.paint(kFrameKind, frame, picture)) return false;
    // With 3 columns, frame index 4 lands in column 1 of row 1, at (width, height).
    const int x = (i % columns) * width, y = (i / columns) * height;
    // Copied row by row, because a sheet row is `columns` pictures wide. A pixel takes 4 bytes.
    for (int row = 0; row < height; ++row)
      std::memcpy(sheet.row(y + row) + 4 * x, picture.row(row), static_cast<size_t>(width) * 4);
    list << "<key>" << frame << "</key>\n<dict>\n<key>frame</key><string>{{" << x << "," << y << "},{"
         << width << "," << height
         << "}}</string>\n<key>offset</key><string>{0,0}</string>\n<key>rotated</key><false/>\n"
         << "<key>sourceSize</key><string>{" << width << "," << height << "}</string>\n</dict>\n";
  }
  list << "</dict>\n<key>metadata</key>\n<dict>\n<key>textureFileName</key><string>" << name
       << ".png</string>\n</dict>\n</dict>\n</plist>\n";
  // Both files are written only after the last frame is painted, so a failed paint leaves none
  // behind. The picture is saved first.
  if (!zivo::ImageFile::save(sheet, stem + ".png")) return false;
  std::ofstream out(plist, std::ios::binary | std::ios::trunc);
  out << list.str();
  // The flush brings out write errors that buffering would hide until the stream closes.
  return static_cast<bool>(out.flush());
}

bool PlaceholderFrames::WriteFiles(const PlaceholderPainter& painter, int width, int height,
                                   const std::string& pattern, int frames) {
  // The check for "%02d" is what `numbered` relies on.
  if (frames < 1 || frames > kMaxFrames || pattern.find("%02d") == std::string::npos) return false;
  for (int i = 1; i <= frames; ++i) {
    const std::string path = numbered(pattern, i);
    zivo::Image picture(width, height);
    // Files of earlier frames stay on disk when a later one fails.
    if (!painter.paint(kFrameKind, baseName(path), picture) || !zivo::ImageFile::save(picture, path))
      return false;
  }
  return true;
}
