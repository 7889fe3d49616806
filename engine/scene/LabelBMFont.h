#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/BitmapFontFile.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextAlignment.h"
#include "engine/scene/TextMetrics.h"

namespace zivo {

class Texture2D;

// A label in a bitmap font (a ".fnt" file). The font file gives the font size ("info ... size=") and the
// line height ("common lineHeight="); widths come from the installed TextMetrics at that size, and the
// text wraps at `width` when it is above 0. A missing or unreadable font file makes `create` answer null.
// Drawn, each character is its cell of the font's page image, placed by the same metrics; characters the
// font lacks show nothing.
class LabelBMFont : public Node {
 public:
  static constexpr size_t kMaxFontFileSize = 1u << 20;

  static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                             TextHAlignment alignment = E_ALIGN_LEFT);
  ~LabelBMFont() override;
  virtual bool initWithString(const std::string& text, const std::string& fntFile, float width,
                              TextHAlignment alignment);

  virtual void setString(const std::string& text);
  const std::string& getString() const { return m_text; }
  void setWidth(float width);
  void setAlignment(TextHAlignment alignment) { m_alignment = alignment; }
  TextHAlignment getAlignment() const { return m_alignment; }
  const std::string& getFntFile() const { return m_fntFile; }
  float getFontSize() const { return m_font.getFontSize(); }
  float getLineHeight() const { return m_font.getLineHeight(); }
  size_t getLineCount() const { return m_block.lines.size(); }

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  LabelBMFont() = default;

 private:
  bool readFont(const std::string& fntFile);
  void relayout();
  Texture2D* page();

  std::string m_text;
  std::string m_fntFile;
  BitmapFontFile m_font;
  float m_width = 0;
  TextHAlignment m_alignment = E_ALIGN_LEFT;
  TextBlock m_block;
  Texture2D* m_page = nullptr;
  bool m_pageTried = false;
};

}  // namespace zivo
