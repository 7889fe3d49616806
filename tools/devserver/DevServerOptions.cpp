#include "DevServerOptions.h"

#include <cstdlib>
#include <cstring>

namespace {

bool ToInt(const char* text, long low, long high, int& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (!*text || *end || value < low || value > high) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

bool DevServerOptions::Parse(int argc, const char* const* argv, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    auto flag = [&](const char* name, bool& target) {
      if (option != name) return false;
      target = true;
      return true;
    };
    if (flag("--truncate", faults.truncateFrame) || flag("--corrupt", faults.corruptFrame) ||
        flag("--wrong-class", faults.wrongClass))
      continue;
    if (i + 1 >= argc) {
      error = "unknown option or missing value: " + option;
      return false;
    }
    const char* value = argv[++i];
    int seedValue = 0;
    bool ok = true;
    if (option == "--port") {
      ok = ToInt(value, 0, 65535, port);
    } else if (option == "--root") {
      root = value;
    } else if (option == "--resources") {
      resources = value;
    } else if (option == "--seed") {
      ok = ToInt(value, 0, 2147483647, seedValue);
      seed = static_cast<unsigned>(seedValue);
    } else if (option == "--list-version") {
      ok = ToInt(value, 0, 2147483647, listVersion);
    } else if (option == "--delay-ms") {
      ok = ToInt(value, 0, 600000, faults.delayMs);
    } else if (option == "--http-error") {
      ok = ToInt(value, 400, 599, faults.httpStatus);
    } else if (option == "--fault-count") {
      ok = ToInt(value, -1, 2147483647, faults.count);
    } else if (option == "--day-shift") {
      ok = ToInt(value, -3650, 3650, faults.dayShift);
    } else {
      error = "unknown option: " + option;
      return false;
    }
    if (!ok) {
      error = "bad value for " + option + ": " + value;
      return false;
    }
  }
  return true;
}
