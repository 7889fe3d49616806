#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zivo {

// Text laid out in lines.
struct TextBlock {
  std::vector<std::string> lines;
  std::vector<float> lineWidths;
  float width = 0;  // the widest line
};

// How wide characters are and how far apart lines are, for a font size. The installed model makes label
// sizes the same on every machine; the default is FixedAdvanceTextMetrics.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;

  // Width of one character (a whole UTF-8 sequence).
  virtual float advance(const std::string& character, float fontSize) const = 0;
  virtual float lineHeight(float fontSize) const = 0;

  float width(const std::string& text, float fontSize) const;
  // Breaks at line feeds and, with maxWidth above 0, before the word (or, in a word wider than maxWidth,
  // the character) that would pass maxWidth; multi-byte characters may be broken between. Spaces at a
  // wrapped line's end are dropped. Empty text has no line.
  TextBlock layout(const std::string& text, float fontSize, float maxWidth) const;

  static const TextMetrics& getInstance();
  // Null restores the default.
  static void setInstance(std::unique_ptr<TextMetrics> metrics);
};

}  // namespace zivo
