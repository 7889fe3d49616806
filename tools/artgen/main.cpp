// Writes the placeholder pictures of a list (placeholders.txt) under a folder; see `artgen --help`.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "PathCheck.h"
#include "PlaceholderFrames.h"
#include "PlaceholderPainter.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"

namespace {

// The size test must come first, or the unsigned subtraction would wrap when the text is shorter
// than the ending.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Keeps each target below the output folder by its path text, then checks the ending the kind
// needs. A sheet is named by its .plist, while the other kinds need a name that ImageFile has a
// format for; frames also need the "%02d" for their number.
bool isSafeRelativePath(const std::string& kind, const std::string& path) {
  if (path.empty() || zivo::FileUtils::isAbsolutePath(path) || zivo::FileUtils::hasParentComponent(path))
    return false;
  if (kind == "sheet") return endsWith(path, ".plist");
  if (kind == "frames" && path.find("%02d") == std::string::npos) return false;
  return zivo::ImageFile::formatForName(path) != zivo::ImageFile::E_FORMAT_NONE;
}

bool isAnimation(const std::string& kind) { return kind == "sheet" || kind == "frames"; }

}  // namespace

int main(int argc, char** argv) {
  // The default goes into the help text first and is replaced only afterwards by a third operand,
  // so the help names the default font.
  std::string fontPath = zivo::FontLibrary::kSystemFontPath;
  CommandLine commandLine(
      "artgen", "LIST FOLDER [FONT]",
      "Paints the placeholder pictures that LIST names into FOLDER (made when missing). Each line of\n"
      "LIST is \"KIND WIDTHxHEIGHT PATH\" (PATH relative, .png or .jpg); an animation is\n"
      "\"sheet WxH NAME.plist FRAMES\" (a sprite sheet of FRAMES frames of WxH) or \"frames WxH PATH "
      "FRAMES\"\n"
      "(numbered files, PATH with %02d). Blank lines and lines starting with # are skipped. FONT is the font "
      "the names are written in (default\n" +
          fontPath +
          "; without it the pictures carry no names). The build runs it on\n"
          "tools/artgen/placeholders.txt.");
  commandLine.setOperands("LIST FOLDER", 2, 3);
  commandLine.addNote(
      "Exit status: 0 when every picture was made, 1 when a line was bad or a picture could not be\n"
      "written, 2 for bad arguments.");
  // A negative value means to carry on; anything else ends the program with that status.
  if (int exit = commandLine.exitCode(commandLine.parse(argc, argv)); exit >= 0) return exit;
  const std::vector<std::string>& operands = commandLine.operands();
  const std::string& listPath = operands[0];
  if (operands.size() > 2) fontPath = operands[2];
  std::string reason;
  if (!PathCheck::IsReadableFile(listPath, reason)) return commandLine.refuse(listPath + ": " + reason);
  if (!PathCheck::IsWritableFolder(operands[1], reason))
    return commandLine.refuse(operands[1] + ": " + reason);
  std::ifstream list(listPath);
  std::shared_ptr<zivo::FontFace> font = zivo::FontFace::load(fontPath);
  // A missing font is only reported: the painter accepts null and leaves the names out, and the
  // exit status does not change.
  if (!font) std::fprintf(stderr, "artgen: no font at %s; pictures without names\n", fontPath.c_str());
  PlaceholderPainter painter(font);
  std::filesystem::path folder(operands[1]);

  std::string line;
  int lineNumber = 0, written = 0, failed = 0;
  while (std::getline(list, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, size, path;
    int width = 0, height = 0, frames = 0;
    char x = 0;
    std::istringstream sizeText;
    // The tests run from left to right, and the comma expression loads the size text only once it
    // has been read: "64x32" gives 64, 'x' and 32. The frame count is read last and only for
    // animations; its range is not checked here but left to PlaceholderFrames.
    if (!(fields >> kind >> size >> path) || (sizeText.str(size), !(sizeText >> width >> x >> height)) ||
        x != 'x' || !zivo::Image::isAllowedSize(width, height) || width > 2048 || height > 2048 ||
        !isSafeRelativePath(kind, path) || (isAnimation(kind) && !(fields >> frames))) {
      std::fprintf(stderr, "artgen: %s:%d: bad line\n", listPath.c_str(), lineNumber);
      ++failed;
      continue;
    }
    std::filesystem::path target = folder / path;
    std::error_code error;
    // The error_code overload reports failure without throwing. The result is not looked at,
    // because the write that follows decides whether the line succeeded.
    std::filesystem::create_directories(target.parent_path(), error);
    bool made = false;
    if (kind == "sheet") {
      made = PlaceholderFrames::WriteSheet(painter, width, height, target.string(), frames);
    } else if (kind == "frames") {
      made = PlaceholderFrames::WriteFiles(painter, width, height, target.string(), frames);
    } else {
      zivo::Image picture(width, height);
      // Saving is reached only after painting succeeds, so an unknown kind leaves no file behind.
      made = painter.paint(kind, path, picture) && zivo::ImageFile::save(picture, target.string());
    }
    if (!made) {
      std::fprintf(stderr, "artgen: %s:%d: cannot make %s\n", listPath.c_str(), lineNumber, path.c_str());
      ++failed;
      continue;
    }
    // Counts lines and not files, so a sheet or a set of numbered frames adds one.
    ++written;
  }
  std::printf("artgen: %d pictures in %s\n", written, folder.string().c_str());
  // A bad line never stops the run: the later lines are still made, and one failure is enough for
  // status 1.
  return failed == 0 ? 0 : 1;
}
