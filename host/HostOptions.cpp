#include "HostOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool readInt(const char* text, int minimum, int& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < minimum || value > 1000000) return false;
  out = static_cast<int>(value);
  return true;
}

bool readSize(const char* text, int& width, int& height) {
  const char* x = std::strchr(text, 'x');
  if (!x) return false;
  std::string w(text, x);
  return readInt(w.c_str(), 1, width) && readInt(x + 1, 1, height);
}
}  // namespace

const char* HostOptions::usage() {
  return "usage: game-host [--frames N] [--trace-every N] [--size WIDTHxHEIGHT] [--resources DIR]\n"
         "                 [--config DIR] [--writable DIR] [--input FILE] [--screenshot DIR] [--realtime]\n"
         "                 [--window] [--quiet]\n";
}

bool HostOptions::parse(int argc, char** argv, HostOptions& options) {
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    bool ok = true;
    if (option == "--quiet" || option == "--realtime" || option == "--window") {
      (option == "--quiet"      ? options.quiet
       : option == "--realtime" ? options.realtime
                                : options.window) = true;
      continue;
    }
    if (!value) {
      ok = false;
    } else if (option == "--frames") {
      ok = readInt(value, 0, options.frames);
      options.framesGiven = ok;
    } else if (option == "--trace-every") {
      ok = readInt(value, 0, options.traceEvery);
    } else if (option == "--size") {
      ok = readSize(value, options.frameWidth, options.frameHeight);
    } else if (option == "--resources") {
      options.resources = value;
    } else if (option == "--config") {
      options.configRoot = value;
    } else if (option == "--writable") {
      options.writable = value;
    } else if (option == "--input") {
      options.inputScript = value;
    } else if (option == "--screenshot") {
      options.screenshotDir = value;
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "game-host: bad option %s\n%s", option.c_str(), usage());
      return false;
    }
    ++i;
  }
  return true;
}
