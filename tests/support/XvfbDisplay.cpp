/*
 * Runs an Xvfb child process and points DISPLAY at it for as long as the object lives. start()
 * passes the server one end of a pipe, waits there for the display number, then sets DISPLAY; the
 * destructor undoes this through stop(). A positive m_pid marks a running child and a non-empty
 * m_name a changed DISPLAY, and stop() undoes just what these two show.
 */
#include "support/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {
constexpr int kStartTimeoutMs = 10000;
}

XvfbDisplay::~XvfbDisplay() { stop(); }

bool XvfbDisplay::start(int width, int height, std::string& why) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    why = "no pipe";
    return false;
  }
  // The server gets only the write end: this end closes on exec, while the other stays
  // inheritable, as its number is passed on the command line.
  fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
  // The server writes the display number it took to this descriptor.
  std::string displayFd = std::to_string(pipeFds[1]);
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> args = {"Xvfb", "-displayfd", displayFd,   "-screen",
                                   "0",    screen,       "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy closed, a server that exits early ends the pipe, so read() gives 0 at
  // once instead of the wait running to the deadline.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    m_pid = -1;
    why = std::string("Xvfb cannot be run: ") + std::strerror(spawned);
    return false;
  }

  std::string number;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  while (number.find('\n') == std::string::npos) {
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
            .count());
    pollfd wait{pipeFds[0], POLLIN, 0};
    char buffer[16];
    ssize_t got = left > 0 && poll(&wait, 1, left) > 0 ? read(pipeFds[0], buffer, sizeof buffer) : 0;
    if (got <= 0) break;
    number.append(buffer, static_cast<size_t>(got));
  }
  close(pipeFds[0]);
  if (number.find('\n') == std::string::npos) {
    why = "Xvfb did not report a display";
    stop();
    return false;
  }
  m_name = ":" + number.substr(0, number.find('\n'));
  const char* old = std::getenv("DISPLAY");
  m_hadDisplay = old != nullptr;
  if (old) m_oldDisplay = old;
  setenv("DISPLAY", m_name.c_str(), 1);
  return true;
}

void XvfbDisplay::stop() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  int status = 0;
  waitpid(m_pid, &status, 0);
  m_pid = -1;
  // Empty when the server never reported a display: DISPLAY is still untouched then and must stay
  // so.
  if (m_name.empty()) return;
  if (m_hadDisplay) {
    setenv("DISPLAY", m_oldDisplay.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
  m_name.clear();
}

}  // namespace testsupport
