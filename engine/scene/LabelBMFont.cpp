#include "engine/scene/LabelBMFont.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/TextMetrics.h"

namespace zivo {

namespace {
// The number after "key=" in a line of the font file, when there is one.
bool readValue(const std::string& line, const std::string& key, float& value) {
  std::string pattern = " " + key + "=";
  size_t at = (" " + line).find(pattern);
  if (at == std::string::npos) return false;
  const char* start = line.c_str() + at + key.size() + 1;
  char* end = nullptr;
  double number = std::strtod(start, &end);
  if (end == start || !std::isfinite(number)) return false;
  value = static_cast<float>(number);
  return true;
}
}  // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
  auto* label = new LabelBMFont();
  return finishCreate(label, label->initWithString(text, fntFile, width, alignment));
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
  if (!Node::init() || !readFont(fntFile)) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  m_fntFile = fntFile;
  m_width = width;
  m_alignment = alignment;
  m_text = text;
  relayout();
  return true;
}

bool LabelBMFont::readFont(const std::string& fntFile) {
  std::vector<char> data;
  if (!FileUtils::getInstance()->readFile(fntFile, data, kMaxFontFileSize)) return false;
  std::istringstream lines(std::string(data.begin(), data.end()));
  std::string line;
  float size = 0, lineHeight = 0;
  bool hasCommon = false;
  while (std::getline(lines, line)) {
    if (line.compare(0, 5, "info ") == 0) readValue(line, "size", size);
    if (line.compare(0, 7, "common ") == 0) hasCommon = readValue(line, "lineHeight", lineHeight);
  }
  size = std::fabs(size);
  if (!hasCommon || lineHeight <= 0 || lineHeight > 4096 || size > 4096) {
    log("LabelBMFont: %s is no bitmap font", fntFile.c_str());
    return false;
  }
  m_fontSize = size > 0 ? size : lineHeight;
  m_lineHeight = lineHeight;
  return true;
}

void LabelBMFont::setString(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  relayout();
}

void LabelBMFont::setWidth(float width) {
  m_width = width;
  relayout();
}

void LabelBMFont::relayout() {
  TextBlock block = TextMetrics::getInstance().layout(m_text, m_fontSize, m_width);
  m_lineCount = block.lines.size();
  setContentSize(Size(block.width, m_lineHeight * static_cast<float>(m_lineCount)));
}

void LabelBMFont::draw(const AffineTransform&) {
  if (!m_text.empty()) Director::getInstance()->getRenderer()->countDraw();
}

}  // namespace zivo
