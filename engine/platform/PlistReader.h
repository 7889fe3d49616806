#pragma once

#include <cstddef>
#include <string>

namespace zivo {

class Dictionary;
class Ref;

// Reads XML property lists. Dictionaries become Dictionary, arrays Array, and every leaf (string, integer,
// real, true as "1", false as "0", date, data) a String. Nesting deeper than kMaxDepth is refused.
class PlistReader {
 public:
  static constexpr int kMaxDepth = 32;

  // The top-level value (autoreleased), or null after a log line when the text is not a property list.
  static Ref* parse(const char* data, size_t size);
  static Dictionary* readDictionaryFromFile(const std::string& filename);
};

}  // namespace zivo
