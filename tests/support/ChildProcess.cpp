/*
 * Forks and execs a program whose stdout and stderr go into two files of the scratch folder, which
 * Out and Err read back whole at any moment. A positive m_pid marks a child that still has to be
 * collected. Wait and WaitForLine poll through Reap, which stores the exit code and clears the
 * pid; the destructor kills and collects a child that is still there.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/TestPaths.h"

namespace testsupport {

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string ProgramPath(const std::string& relative) { return std::string(GAME_BINARY_DIR) + "/" + relative; }

ChildProcess::ChildProcess(std::string scratchName) : m_folder(scratchDir(scratchName)) {}

ChildProcess::~ChildProcess() {
  if (m_pid > 0) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
}

bool ChildProcess::Start(const std::vector<std::string>& argv) {
  std::string out = m_folder + "stdout", err = m_folder + "stderr";
  std::vector<char*> args;
  // The pointers borrow the strings of argv. The list is built before the fork, so the child only
  // opens files and execs.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  m_pid = fork();
  if (m_pid < 0) return false;
  if (m_pid == 0) {
    int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int nothing = open("/dev/null", O_RDONLY);
    // The child leaves with _exit so that it doesn't flush the stdio buffers it copied from the
    // parent. Start has returned true by then: a failed open shows up later as exit code 126, a
    // failed execv as 127.
    if (outFile < 0 || errFile < 0 || nothing < 0) _exit(126);
    dup2(nothing, 0);
    dup2(outFile, 1);
    dup2(errFile, 2);
    execv(args[0], args.data());
    _exit(127);
  }
  return true;
}

bool ChildProcess::Reap(bool block) {
  if (m_pid <= 0) return true;
  int status = 0;
  pid_t done = waitpid(m_pid, &status, block ? 0 : WNOHANG);
  if (done == 0) return false;
  // A death by signal and a failed waitpid both give -1. The pid is cleared in either case,
  // because the system may give a collected pid to another process.
  m_exitCode = done == m_pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  m_pid = -1;
  return true;
}

int ChildProcess::Wait(double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!Reap(false)) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(m_pid, SIGKILL);
      Reap(true);
      // Overwrites what Reap stored, so a timeout reads -1 even if the program exited by itself
      // just before the kill.
      return m_exitCode = -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return m_exitCode;
}

std::string ChildProcess::WaitForLine(const std::string& prefix, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    // Each round reads the file from its start, so a second call with the same prefix finds the
    // first matching line again.
    std::istringstream lines(Out());
    std::string line;
    // Only lines that have their end: the program may be writing the last one.
    while (std::getline(lines, line) && !lines.eof()) {
      if (line.compare(0, prefix.size(), prefix) == 0) return line.substr(prefix.size());
    }
    if (Reap(false)) return "";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "";
}

int ChildProcess::Stop(double seconds) {
  // A program that doesn't handle SIGTERM dies by the signal, and Wait then answers -1.
  if (m_pid > 0) kill(m_pid, SIGTERM);
  return Wait(seconds);
}

std::string ChildProcess::Out() const { return ReadAll(m_folder + "stdout"); }
std::string ChildProcess::Err() const { return ReadAll(m_folder + "stderr"); }

ChildProcess::Result ChildProcess::Run(const std::vector<std::string>& argv, double seconds) {
  ChildProcess child;
  Result result;
  if (!child.Start(argv)) return result;
  result.exitCode = child.Wait(seconds);
  result.out = child.Out();
  result.err = child.Err();
  return result;
}

}  // namespace testsupport
