// Writes the placeholder pictures of a list (placeholders.txt) under a folder:
//   artgen <list> <folder> [font]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PlaceholderPainter.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"

namespace {

bool isSafeRelativePath(const std::string& path) {
  return !path.empty() && !zivo::FileUtils::isAbsolutePath(path) &&
         !zivo::FileUtils::hasParentComponent(path) &&
         zivo::ImageFile::formatForName(path) != zivo::ImageFile::E_FORMAT_NONE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: artgen <list> <folder> [font]\n");
    return 2;
  }
  std::ifstream list(argv[1]);
  if (!list) {
    std::fprintf(stderr, "artgen: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string fontPath = argc > 3 ? argv[3] : zivo::FontLibrary::kSystemFontPath;
  std::shared_ptr<zivo::FontFace> font = zivo::FontFace::load(fontPath);
  if (!font) std::fprintf(stderr, "artgen: no font at %s; pictures without names\n", fontPath.c_str());
  PlaceholderPainter painter(font);
  std::filesystem::path folder(argv[2]);

  std::string line;
  int lineNumber = 0, written = 0, failed = 0;
  while (std::getline(list, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, size, path;
    int width = 0, height = 0;
    char x = 0;
    std::istringstream sizeText;
    if (!(fields >> kind >> size >> path) || (sizeText.str(size), !(sizeText >> width >> x >> height)) ||
        x != 'x' || !zivo::Image::isAllowedSize(width, height) || width > 2048 || height > 2048 ||
        !isSafeRelativePath(path)) {
      std::fprintf(stderr, "artgen: %s:%d: bad line\n", argv[1], lineNumber);
      ++failed;
      continue;
    }
    zivo::Image picture(width, height);
    std::filesystem::path target = folder / path;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (!painter.paint(kind, path, picture) || !zivo::ImageFile::save(picture, target.string())) {
      std::fprintf(stderr, "artgen: %s:%d: cannot make %s\n", argv[1], lineNumber, path.c_str());
      ++failed;
      continue;
    }
    ++written;
  }
  std::printf("artgen: %d pictures in %s\n", written, folder.string().c_str());
  return failed == 0 ? 0 : 1;
}
