/*
 * Tests paths against the file system and, on failure, puts a short phrase in reason; on success
 * reason is left as it was. The folder write check builds on IsFolder.
 */
#include "PathCheck.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

bool PathCheck::IsFolder(const std::string& path, std::string& reason) {
  std::error_code error;
  if (!fs::exists(path, error)) {
    reason = "no such folder";
    return false;
  }
  if (!fs::is_directory(path, error)) {
    reason = "not a folder";
    return false;
  }
  return true;
}

bool PathCheck::IsReadableFile(const std::string& path, std::string& reason) {
  std::error_code error;
  if (!fs::exists(path, error)) {
    reason = "no such file";
    return false;
  }
  if (fs::is_directory(path, error)) {
    reason = "a folder, not a file";
    return false;
  }
  // Opening the file is the test, as existence says nothing about read permission.
  if (!std::ifstream(path, std::ios::binary)) {
    reason = "cannot be read";
    return false;
  }
  return true;
}

bool PathCheck::IsWritableFolder(const std::string& path, std::string& reason) {
  std::error_code error;
  if (!fs::exists(path, error)) {
    fs::create_directories(path, error);
    if (error) {
      reason = "cannot be made (" + error.message() + ")";
      return false;
    }
  }
  // An existing path may still be a file, so this runs whether or not the folder was just made.
  if (!IsFolder(path, reason)) return false;
  // The process id keeps programs checking the same folder at once from sharing a probe.
  fs::path probe = fs::path(path) / (".write-check-" + std::to_string(getpid()));
  // The temporary stream closes at the end of this statement, before the probe is removed.
  bool written = static_cast<bool>(std::ofstream(probe, std::ios::binary) << "x");
  fs::remove(probe, error);
  if (!written) {
    reason = "cannot be written";
    return false;
  }
  return true;
}
