#include "engine/render/ImageFile.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/render/Image.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/PngCodec.h"

namespace zivo {

ImageFile::Format ImageFile::formatForName(const std::string& path) {
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return E_FORMAT_NONE;
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return E_FORMAT_PNG;
  if (extension == "jpg" || extension == "jpeg") return E_FORMAT_JPEG;
  return E_FORMAT_NONE;
}

bool ImageFile::save(const Image& premultiplied, const std::string& path) {
  return save(premultiplied, path, formatForName(path));
}

bool ImageFile::save(const Image& premultiplied, const std::string& path, Format format) {
  if (premultiplied.isEmpty()) {
    log("ImageFile: no picture to write to %s", path.c_str());
    return false;
  }
  std::vector<unsigned char> bytes;
  bool encoded = false;
  if (format == E_FORMAT_PNG) {
    Image straight = premultiplied;
    straight.unpremultiplyAlpha();
    encoded = PngCodec::encode(straight, bytes);
  } else if (format == E_FORMAT_JPEG) {
    encoded = JpegCodec::encode(premultiplied, bytes);
  } else {
    log("ImageFile: %s is neither a PNG nor a JPEG name", path.c_str());
    return false;
  }
  if (!encoded) {
    log("ImageFile: cannot encode %s", path.c_str());
    return false;
  }
  return AtomicFileWriter::write(path, bytes.data(), bytes.size());
}

}  // namespace zivo
