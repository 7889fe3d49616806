#pragma once

#include <cstddef>
#include <string>

#include "common/CGFormatArg.h"

// The one formatter for formats that come from outside the code: texts of the text table, data files, scripts.
//
//   std::string text = CGTextFormatter::Format(TextString::GetTextString("GOLD_GOT"), gold, cardName);
//   size_t full = CGTextFormatter::FormatTo(buffer, sizeof buffer, format, level, 12.5f);
//
// Arguments are typed (integers of any width, enums, bool, float, double, char, const char*, std::string), so a
// placeholder is checked against the argument it consumes; nothing is read from a varargs list.
//
// Placeholders: %d %i %u %x %X %f %c %s and %%, with the flags - + space # 0, a width and a precision
// (%5d, %-8s, %05.2f, %.3s); length modifiers (h, l, ll, z, ...) are accepted and ignored. Width and precision
// are limited to kMaxWidth.
//
// Faults are logged through GameCommon::GameLog and never expand from garbage:
// - a placeholder with no argument left, or of an unknown form (%n, %p, %*d, a lone % at the end), is copied
//   into the text as written;
// - a number given to %s, or a string given to a numeric placeholder, is copied as written;
// - a floating value given to %d/%i/%u/%x is truncated toward zero, an integer given to %f is converted; both
//   are logged as mismatches;
// - a negative integer given to %u or %x wraps at its own width, as in printf.
// Arguments left over are ignored. A null const char* prints as "(null)"; a %c of the value 0 prints nothing.
class CGTextFormatter {
 public:
  static constexpr int kMaxWidth = 512;

  template <class... Args>
  static std::string Format(const char* format, const Args&... args) {
    const CGFormatArg list[] = {CGFormatArg(args)..., CGFormatArg(0)};
    return FormatArgs(format, list, sizeof...(Args));
  }
  template <class... Args>
  static std::string Format(const std::string& format, const Args&... args) {
    return Format(format.c_str(), args...);
  }

  // Writes at most size - 1 bytes and a terminator (nothing when size is 0), never splitting a UTF-8
  // character; returns the length of the whole text, as snprintf does.
  template <class... Args>
  static size_t FormatTo(char* buffer, size_t size, const char* format, const Args&... args) {
    return CopyCut(Format(format, args...), buffer, size);
  }

  static std::string FormatArgs(const char* format, const CGFormatArg* args, size_t count);

  // Copies `text` into buffer as FormatTo does.
  static size_t CopyCut(const std::string& text, char* buffer, size_t size);
};
