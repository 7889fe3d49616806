/*
 * Measures text and breaks it into lines with whichever metrics are installed. layout splits the
 * text at line feeds, tokens cuts each paragraph into pieces that must stay together, and
 * LineBuilder places them one after another, writing finished lines into the block. Widths are
 * sums of single character advances.
 */
#include "engine/scene/TextMetrics.h"

#include <mutex>

#include "engine/scene/FixedAdvanceTextMetrics.h"
#include "engine/scene/Utf8.h"

namespace zivo {

namespace {
std::unique_ptr<TextMetrics>& installed() {
  // The default is made on first use, and the holder is never deleted, so it remains available
  // during exit.
  static auto* metrics = new std::unique_ptr<TextMetrics>(std::make_unique<FixedAdvanceTextMetrics>());
  return *metrics;
}

// A word of ASCII letters, one space, or one multi-byte character.
std::vector<std::string> tokens(const std::string& paragraph) {
  std::vector<std::string> result;
  std::string word;
  for (const std::string& character : Utf8::characters(paragraph)) {
    // Other single-byte characters, digits and punctuation included, join the word: "ab, c" gives
    // "ab,", " " and "c".
    if (character.size() == 1 && character != " ") {
      word += character;
      continue;
    }
    if (!word.empty()) result.push_back(word);
    word.clear();
    result.push_back(character);
  }
  if (!word.empty()) result.push_back(word);
  return result;
}

// Fills lines greedily. With a width limit, spaces at the end of a line and at the start of a wrapped
// line are dropped.
class LineBuilder {
 public:
  LineBuilder(const TextMetrics& metrics, float fontSize, float maxWidth, TextBlock& block)
      : m_metrics(metrics), m_fontSize(fontSize), m_maxWidth(maxWidth), m_block(block) {}

  void add(const std::string& token) {
    if (token == " ") {
      if (!m_wrapStart) append(token, m_metrics.width(token, m_fontSize));
      return;
    }
    float tokenWidth = m_metrics.width(token, m_fontSize);
    // An overlong word starts on the current line. With 10 per character and a limit of 50, "ab
    // abcdefg" becomes "ab ab" and "cdefg".
    if (m_maxWidth > 0 && tokenWidth > m_maxWidth) {
      for (const std::string& character : Utf8::characters(token)) {
        place(character, m_metrics.width(character, m_fontSize));
      }
      return;
    }
    place(token, tokenWidth);
  }

  void endParagraph() {
    // Pushes even an empty line, so blank paragraphs keep their place: "a\n\nb" gives three lines.
    push();
    m_wrapStart = false;
  }

 private:
  void place(const std::string& token, float tokenWidth) {
    // A line without text is not broken, so a character wider than the limit still gets placed
    // instead of leaving an empty line before it.
    bool hasText = m_line.find_first_not_of(' ') != std::string::npos;
    if (m_maxWidth > 0 && hasText && m_lineWidth + tokenWidth > m_maxWidth) {
      push();
      m_wrapStart = true;
    }
    append(token, tokenWidth);
    m_wrapStart = false;
  }
  void append(const std::string& token, float tokenWidth) {
    m_line += token;
    m_lineWidth += tokenWidth;
  }
  void push() {
    std::string line = m_line;
    // For a line of spaces only, find_last_not_of gives npos, and npos + 1 wraps to 0, which
    // erases the whole line.
    if (m_maxWidth > 0) line.erase(line.find_last_not_of(' ') + 1);
    // Measured again because m_lineWidth still includes the spaces just trimmed.
    float width = m_metrics.width(line, m_fontSize);
    m_block.lines.push_back(line);
    m_block.lineWidths.push_back(width);
    if (width > m_block.width) m_block.width = width;
    m_line.clear();
    m_lineWidth = 0;
  }

  const TextMetrics& m_metrics;
  float m_fontSize;
  float m_maxWidth;
  TextBlock& m_block;
  std::string m_line;
  float m_lineWidth = 0;
  bool m_wrapStart = false;
};
}  // namespace

const TextMetrics& TextMetrics::getInstance() { return *installed(); }

// Destroys the previous metrics, so references obtained earlier from getInstance must not be used
// afterwards.
void TextMetrics::setInstance(std::unique_ptr<TextMetrics> metrics) {
  installed() = metrics ? std::move(metrics) : std::make_unique<FixedAdvanceTextMetrics>();
}

float TextMetrics::width(const std::string& text, float fontSize) const {
  float total = 0;
  for (const std::string& character : Utf8::characters(text)) total += advance(character, fontSize);
  return total;
}

TextBlock TextMetrics::layout(const std::string& text, float fontSize, float maxWidth) const {
  TextBlock block;
  if (text.empty()) return block;
  LineBuilder builder(*this, fontSize, maxWidth, block);
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (const std::string& token : tokens(paragraph)) builder.add(token);
    builder.endParagraph();
    // Checked after the paragraph is added, so text ending in a line feed gets a last empty line.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return block;
}

}  // namespace zivo
