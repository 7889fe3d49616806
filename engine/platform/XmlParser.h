#pragma once

#include <tinyxml.h>

#include <cstddef>

#include "engine/platform/XmlDepthGuard.h"

namespace zivo {

// Parses XML from outside (files, downloads) with TinyXML. The text is refused when it nests deeper than
// maxDepth, and it is handed to the parser with zero bytes behind its end, because the parser may step a few
// bytes past the terminator on a truncated multi-byte character.
class XmlParser {
 public:
  // False when the text is refused or malformed.
  static bool parse(TiXmlDocument& document, const char* data, size_t size,
                    int maxDepth = XmlDepthGuard::kDefaultMaxDepth);
};

}  // namespace zivo
