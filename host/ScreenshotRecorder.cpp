/*
 * Holds one pending screen name at a time and turns it into a numbered PNG of a freshly rendered
 * frame. start() comes first, since the folder must exist before anything is saved.
 * onScreenEntered() sets the name and restarts the settle count, afterFrame() counts it down, and
 * finish() flushes what is left, all of them through capture().
 */
#include "ScreenshotRecorder.h"

#include <cstdio>
#include <filesystem>

#include "SystemFontMetrics.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"

namespace {
// Letters, digits, "-" and "_" of a screen name, for a file name.
std::string fileNamePart(const std::string& name) {
  std::string part;
  for (char c : name) {
    bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    // The cap of 64 keeps the whole file name, counter and frame number included, inside
    // capture()'s 128-byte buffer.
    if (plain && part.size() < 64) part += c;
  }
  return part.empty() ? "screen" : part;
}
}  // namespace

ScreenshotRecorder::ScreenshotRecorder(std::string folder) : m_folder(std::move(folder)) {}

ScreenshotRecorder::~ScreenshotRecorder() = default;

bool ScreenshotRecorder::start() {
  std::error_code error;
  std::filesystem::create_directories(m_folder, error);
  if (!std::filesystem::is_directory(m_folder, error)) {
    std::fprintf(stderr, "game-host: cannot make the screenshot folder %s\n", m_folder.c_str());
    return false;
  }
  SystemFontMetrics::install();
  return true;
}

void ScreenshotRecorder::onScreenEntered(const std::string& name) {
  // A screen left before it settled is pictured as the scene stands now.
  if (m_hasPending) capture(m_pending, m_lastFrame);
  m_pending = name;
  m_hasPending = true;
  m_framesSincePending = 0;
}

void ScreenshotRecorder::afterFrame(int frame) {
  m_lastFrame = frame;
  // The count advances only while a name is pending, so the 30th call after a report takes the
  // picture.
  if (!m_hasPending || ++m_framesSincePending < kSettleFrames) return;
  capture(m_pending, frame);
  m_hasPending = false;
}

void ScreenshotRecorder::finish(int frame) {
  if (m_hasPending) capture(m_pending, frame);
  m_hasPending = false;
  capture("end", frame);
}

void ScreenshotRecorder::capture(const std::string& label, int frame) {
  char name[128];
  std::snprintf(name, sizeof name, "%03d-f%05d-%s.png", m_written + 1, frame, fileNamePart(label).c_str());
  zivo::Image picture = zivo::Director::getInstance()->getRenderer()->renderFrame();
  std::string path = (std::filesystem::path(m_folder) / name).string();
  if (zivo::ImageFile::save(picture, path)) {
    // Only a saved picture uses up its number: after a failed write the next attempt gets the same
    // one.
    ++m_written;
  } else {
    std::fprintf(stderr, "game-host: cannot write %s\n", path.c_str());
  }
}
