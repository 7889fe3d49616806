#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// A private X server (Xvfb) for tests that open windows: started on a free display number, which it points
// DISPLAY at, and stopped when it goes (DISPLAY is restored).
class XvfbDisplay {
 public:
  XvfbDisplay() = default;
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // False, with the reason in `why`, when the server cannot start here (not installed, no room for it).
  bool start(int width, int height, std::string& why);
  // ":N".
  const std::string& name() const { return m_name; }

 private:
  void stop();

  pid_t m_pid = -1;
  std::string m_name;
  bool m_hadDisplay = false;
  std::string m_oldDisplay;
};

}  // namespace testsupport
