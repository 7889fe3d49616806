#include "engine/scene/LabelTTF.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/scene/TextMetrics.h"

namespace zivo {

LabelTTF* LabelTTF::create() {
  auto* label = new LabelTTF();
  return finishCreate(label, label->init());
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
  return create(text, fontName, fontSize, Size(), E_ALIGN_CENTER, E_VALIGN_TOP);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  auto* label = new LabelTTF();
  return finishCreate(label,
                      label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

bool LabelTTF::init() { return initWithString("", "Thonburi", 12, Size(), E_ALIGN_CENTER, E_VALIGN_TOP); }

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  if (!Node::init() || fontSize <= 0) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  m_fontName = fontName;
  m_fontSize = fontSize;
  m_dimensions = dimensions;
  m_hAlignment = hAlignment;
  m_vAlignment = vAlignment;
  m_text = text;
  relayout();
  return true;
}

void LabelTTF::setString(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  relayout();
}

void LabelTTF::setFontSize(float fontSize) {
  if (fontSize <= 0) return;
  m_fontSize = fontSize;
  relayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
  m_dimensions = dimensions;
  relayout();
}

void LabelTTF::relayout() {
  const TextMetrics& metrics = TextMetrics::getInstance();
  TextBlock block = metrics.layout(m_text, m_fontSize, m_dimensions.width);
  m_lines = block.lines;
  float textHeight = metrics.lineHeight(m_fontSize) * static_cast<float>(m_lines.size());
  float width = m_dimensions.width > 0 ? m_dimensions.width : block.width;
  float height = m_dimensions.height > 0 ? m_dimensions.height : textHeight;
  setContentSize(Size(width, height));
}

void LabelTTF::enableShadow(const Size& offset, float opacity, float blur) {
  m_shadowEnabled = true;
  m_shadowOffset = offset;
  m_shadowOpacity = opacity;
  m_shadowBlur = blur;
}

void LabelTTF::draw(const AffineTransform&) {
  if (!m_text.empty()) Director::getInstance()->getRenderer()->countDraw();
}

}  // namespace zivo
