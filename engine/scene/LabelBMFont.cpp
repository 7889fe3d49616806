/*
 * Lays out text with the installed metrics and draws it from the glyph cells of a bitmap font.
 * Initialisation parses the font file first, then relayout breaks the text into m_block and sets
 * the content size; changing the text or width repeats only that second step. The page image is
 * loaded on the first draw that needs it and kept until destruction. draw walks the stored lines
 * and moves a pen by the installed metrics.
 */
#include "engine/scene/LabelBMFont.h"

#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/DrawColor.h"
#include "engine/render/Image.h"
#include "engine/render/QuadDraw.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Utf8.h"

namespace zivo {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
  auto* label = new LabelBMFont();
  return finishCreate(label, label->initWithString(text, fntFile, width, alignment));
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextHAlignment alignment) {
  // The font has to be parsed before relayout, which takes its font size and line height from
  // m_font.
  if (!Node::init() || !readFont(fntFile)) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  m_fntFile = fntFile;
  m_width = width;
  m_alignment = alignment;
  m_text = text;
  relayout();
  return true;
}

LabelBMFont::~LabelBMFont() { releaseAndClear(m_page); }

bool LabelBMFont::readFont(const std::string& fntFile) {
  std::vector<char> data;
  if (!FileUtils::getInstance()->readFile(fntFile, data, kMaxFontFileSize)) return false;
  if (!m_font.parse(std::string(data.begin(), data.end()))) {
    log("LabelBMFont: %s is no bitmap font", fntFile.c_str());
    return false;
  }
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
  // Alignment plays no part here; draw applies it to the stored lines, so changing it needs no new
  // layout.
  m_block = TextMetrics::getInstance().layout(m_text, m_font.getFontSize(), m_width);
  setContentSize(Size(m_block.width, m_font.getLineHeight() * static_cast<float>(m_block.lines.size())));
}

Texture2D* LabelBMFont::page() {
  if (m_pageTried) return m_page;
  // Set before the attempt, so a failed one is not repeated on each later draw.
  m_pageTried = true;
  if (m_font.getPageFile().empty()) {
    log("LabelBMFont: %s names no page image", m_fntFile.c_str());
    return nullptr;
  }
  size_t slash = m_fntFile.find_last_of('/');
  std::string folder = slash == std::string::npos ? "" : m_fntFile.substr(0, slash + 1);
  assignRetained(m_page, TextureCache::getInstance()->addImage(folder + m_font.getPageFile()));
  return m_page;
}

void LabelBMFont::draw(const AffineTransform& nodeToWorld) {
  if (m_text.empty()) return;
  Renderer* renderer = Director::getInstance()->getRenderer();
  Texture2D* texture = renderer->isDrawing() ? page() : nullptr;
  const Image* pixels = texture ? texture->getImage() : nullptr;
  if (!pixels) {
    renderer->countDraw();
    return;
  }
  texture->markUsed(Director::getInstance()->getTotalTime());
  const TextMetrics& metrics = TextMetrics::getInstance();
  float fontSize = m_font.getFontSize(), lineHeight = m_font.getLineHeight();
  float boxWidth = getContentSize().width, top = getContentSize().height;
  QuadDraw quad;
  quad.texture = pixels;
  quad.color = DrawColor::premultiplied(getDisplayedColor(), getDisplayedOpacity());
  for (size_t i = 0; i < m_block.lines.size(); ++i) {
    float lineTop = top - lineHeight * static_cast<float>(i);
    float pen = TextRasterizer::lineStart(m_block.lineWidths[i], boxWidth, m_alignment);
    for (const std::string& character : Utf8::characters(m_block.lines[i])) {
      if (const BitmapGlyph* glyph = m_font.glyph(Utf8::codePoint(character))) {
        quad.source = glyph->rect;
        // Offsets count down from the line's top while y grows upwards. With line height 20 and
        // two lines, the second line's top is 20; offset 3 and glyph height 12 put the lower edge
        // at 5.
        quad.rect = Rect(pen + glyph->offsetX, lineTop - glyph->offsetY - glyph->rect.size.height,
                         glyph->rect.size.width, glyph->rect.size.height);
        renderer->drawQuad(quad, nodeToWorld);
      }
      // Advances even without a glyph, so a character the font lacks leaves a gap of its measured
      // width.
      pen += metrics.advance(character, fontSize);
    }
  }
}

}  // namespace zivo
