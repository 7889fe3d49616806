/*
 * Renders text into a picture and draws that picture as a single quad until something in it
 * changes. Setters that affect line breaking or size call relayout, which refreshes m_lines and
 * the content size; those for font name, alignment and shadow only set m_textImageDirty. draw
 * rebuilds the picture from the stored lines when the flag is set and the renderer is drawing, so
 * several changes between two frames cost one rendering. Colour, opacity and blend function are
 * applied to the quad and leave the picture valid.
 */
#include "engine/scene/LabelTTF.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/render/DrawColor.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/QuadDraw.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/TextMetrics.h"

namespace zivo {

LabelTTF::LabelTTF() = default;
LabelTTF::~LabelTTF() = default;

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
  // Needs a font size above 0; a failure here leaves the text fields and layout untouched.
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
  // A size of 0 or less is ignored, and the previous size and layout stay.
  if (fontSize <= 0) return;
  m_fontSize = fontSize;
  relayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
  m_dimensions = dimensions;
  relayout();
}

void LabelTTF::setFontName(const std::string& fontName) {
  // The layout takes no font name, so the lines and content size stay the same and only the
  // picture is rendered again.
  m_fontName = fontName;
  m_textImageDirty = true;
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
  m_hAlignment = alignment;
  m_textImageDirty = true;
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
  m_vAlignment = alignment;
  m_textImageDirty = true;
}

void LabelTTF::relayout() {
  m_textImageDirty = true;
  const TextMetrics& metrics = TextMetrics::getInstance();
  TextBlock block = metrics.layout(m_text, m_fontSize, m_dimensions.width);
  m_lines = block.lines;
  float textHeight = metrics.lineHeight(m_fontSize) * static_cast<float>(m_lines.size());
  // A dimension above 0 is used as given, otherwise the measured one. With dimensions 200 by 0 and
  // three lines of height 15, the content size is 200 by 45.
  float width = m_dimensions.width > 0 ? m_dimensions.width : block.width;
  float height = m_dimensions.height > 0 ? m_dimensions.height : textHeight;
  setContentSize(Size(width, height));
}

void LabelTTF::enableShadow(const Size& offset, float opacity, float blur) {
  m_shadowEnabled = true;
  m_shadowOffset = offset;
  m_shadowOpacity = opacity;
  m_shadowBlur = blur;
  m_textImageDirty = true;
}

void LabelTTF::disableShadow() {
  m_shadowEnabled = false;
  m_textImageDirty = true;
}

void LabelTTF::draw(const AffineTransform& nodeToWorld) {
  if (m_text.empty()) return;
  Renderer* renderer = Director::getInstance()->getRenderer();
  if (renderer->isDrawing() && m_textImageDirty) {
    // Cleared before the font lookup, so a font that cannot be found is not looked up again on
    // each frame; the next setter that marks the picture tries anew.
    m_textImageDirty = false;
    // Dropping the old picture first keeps outdated text off the screen when no font face is
    // found.
    m_textImage.reset();
    if (std::shared_ptr<FontFace> face = FontLibrary::getInstance().faceFor(m_fontName)) {
      TextRasterizer::Shadow shadow{m_shadowOffset.width, m_shadowOffset.height, m_shadowOpacity};
      m_textImage =
          TextRasterizer::render(m_lines, m_fontSize, getContentSize(), m_hAlignment, m_vAlignment, *face,
                                 TextMetrics::getInstance(), m_shadowEnabled ? &shadow : nullptr);
    }
  }
  if (!renderer->isDrawing() || !m_textImage) {
    renderer->countDraw();
    return;
  }
  QuadDraw quad;
  quad.texture = m_textImage.get();
  quad.source =
      Rect(0, 0, static_cast<float>(m_textImage->getWidth()), static_cast<float>(m_textImage->getHeight()));
  // The picture's rows start at the content's top.
  quad.rect = Rect(0, getContentSize().height - quad.source.size.height, quad.source.size.width,
                   quad.source.size.height);
  quad.color = DrawColor::premultiplied(getDisplayedColor(), getDisplayedOpacity());
  quad.blend = m_blendFunc;
  renderer->drawQuad(quad, nodeToWorld);
}

}  // namespace zivo
