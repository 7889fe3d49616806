#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/TextAlignment.h"

namespace zivo {

// A label in a bitmap font (a ".fnt" file). The font file gives the font size ("info ... size=") and the
// line height ("common lineHeight="); widths come from the installed TextMetrics at that size, and the
// text wraps at `width` when it is above 0. A missing or unreadable font file makes `create` answer null.
class LabelBMFont : public Node {
 public:
  static constexpr size_t kMaxFontFileSize = 1u << 20;

  static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                             TextHAlignment alignment = E_ALIGN_LEFT);
  virtual bool initWithString(const std::string& text, const std::string& fntFile, float width,
                              TextHAlignment alignment);

  virtual void setString(const std::string& text);
  const std::string& getString() const { return m_text; }
  void setWidth(float width);
  void setAlignment(TextHAlignment alignment) { m_alignment = alignment; }
  TextHAlignment getAlignment() const { return m_alignment; }
  const std::string& getFntFile() const { return m_fntFile; }
  float getFontSize() const { return m_fontSize; }
  float getLineHeight() const { return m_lineHeight; }
  size_t getLineCount() const { return m_lineCount; }

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  LabelBMFont() = default;

 private:
  bool readFont(const std::string& fntFile);
  void relayout();

  std::string m_text;
  std::string m_fntFile;
  float m_fontSize = 0;
  float m_lineHeight = 0;
  float m_width = 0;
  TextHAlignment m_alignment = E_ALIGN_LEFT;
  size_t m_lineCount = 0;
};

}  // namespace zivo
