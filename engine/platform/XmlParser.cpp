#include "engine/platform/XmlParser.h"

#include <string>

namespace zivo {

namespace {
// More than the longest UTF-8 sequence, so that a step past the terminator lands on a zero byte.
constexpr size_t kPadding = 8;
}  // namespace

bool XmlParser::parse(TiXmlDocument& document, const char* data, size_t size, int maxDepth) {
  if (!data || XmlDepthGuard::exceeds(data, size, maxDepth)) return false;
  std::string text(data, size);
  text.append(kPadding, '\0');
  document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  return !document.Error();
}

}  // namespace zivo
