#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

// A program of the build run as a user runs it, with its stdout and stderr kept in files of a scratch folder.
//
//   ChildProcess::Result r = ChildProcess::Run({ProgramPath("tools/replay/replay"), "--help"});
//   EXPECT_EQ(r.exitCode, 0);
class ChildProcess {
 public:
  struct Result {
    int exitCode = -1;  // -1 when it was killed (by a signal or at the time limit)
    std::string out;
    std::string err;
  };

  explicit ChildProcess(std::string scratchName = "child");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Start(const std::vector<std::string>& argv);
  // Waits for the exit; past `seconds` the program is killed.
  int Wait(double seconds);
  // Waits until stdout has a whole line starting with `prefix`; the rest of that line, or "" when none came.
  std::string WaitForLine(const std::string& prefix, double seconds);
  // SIGTERM, then the exit code.
  int Stop(double seconds = 10);
  std::string Out() const;
  std::string Err() const;

  static Result Run(const std::vector<std::string>& argv, double seconds = 60);

 private:
  // True once the program has ended (its exit code kept); `block` waits for that.
  bool Reap(bool block);

  std::string m_folder;
  pid_t m_pid = -1;
  int m_exitCode = -1;
};

// The path of a program in the build tree ("host/game-host").
std::string ProgramPath(const std::string& relative);

}  // namespace testsupport
