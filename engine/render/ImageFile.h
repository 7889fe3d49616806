#pragma once

#include <string>

namespace zivo {

class Image;

// Writes premultiplied pictures as image files, chosen by the name's extension: ".png" (straight alpha) or
// ".jpg"/".jpeg" (alpha dropped, which shows the picture over black). The file is replaced whole
// (temporary file and rename), so a failed write leaves the old one.
class ImageFile {
 public:
  enum Format { E_FORMAT_NONE, E_FORMAT_PNG, E_FORMAT_JPEG };

  static Format formatForName(const std::string& path);
  // False (after a log line) for another extension, an empty picture or a failed write.
  static bool save(const Image& premultiplied, const std::string& path);
  static bool save(const Image& premultiplied, const std::string& path, Format format);
};

}  // namespace zivo
