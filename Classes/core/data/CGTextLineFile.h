#pragma once

#include <string>
#include <vector>

// A text data file of one entry per line: a leading UTF-8 byte-order mark and the "\r" of a "\r\n" line end
// are not part of an entry, and empty lines give none; a last line without line feed counts.
class CGTextLineFile {
 public:
  // The lines of the file read through the data-file hook; false (lines untouched) when it cannot be read.
  static bool Read(const std::string& path, std::vector<std::string>& lines);
  static std::vector<std::string> Split(const std::string& text);
};
