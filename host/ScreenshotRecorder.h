#pragma once

#include <string>

// Pictures of the screen for `game-host --screenshot DIR`: one for each screen the game reports entering
// (zivo::ScreenCapture), taken once it has settled (kSettleFrames later, or at once when the next report
// comes first), and one at the end of the run. Text is measured and drawn with the system font while it
// records.
class ScreenshotRecorder {
 public:
  static constexpr int kSettleFrames = 30;

  explicit ScreenshotRecorder(std::string folder);
  ~ScreenshotRecorder();
  ScreenshotRecorder(const ScreenshotRecorder&) = delete;
  ScreenshotRecorder& operator=(const ScreenshotRecorder&) = delete;

  // Makes the folder; false (after a message on stderr) when the folder cannot be made.
  bool start();
  // The game reported entering a screen (the host forwards zivo::ScreenCapture's reports).
  void onScreenEntered(const std::string& name);
  // After each frame: takes a settled picture.
  void afterFrame(int frame);
  // The pending picture, then the end picture.
  void finish(int frame);
  int getWritten() const { return m_written; }

 private:
  void capture(const std::string& label, int frame);

  std::string m_folder;
  std::string m_pending;
  bool m_hasPending = false;
  int m_framesSincePending = 0;
  int m_lastFrame = 0;
  int m_written = 0;
};
