#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextAlignment.h"

namespace zivo {

class Image;

// A label in a system font. Its size comes from the installed TextMetrics: the text's lines without
// dimensions; with dimensions, their width (the text wraps to it) and their height when it is above 0,
// else the height of the wrapped lines. The colour of the node is the text colour. Drawn, the text is a
// picture of the content size with glyphs of the font (FontLibrary) placed by the same metrics.
class LabelTTF : public Node {
 public:
  static LabelTTF* create();
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                          const Size& dimensions, TextHAlignment hAlignment,
                          TextVAlignment vAlignment = E_VALIGN_TOP);
  bool init() override;
  virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

  virtual void setString(const std::string& text);
  const std::string& getString() const { return m_text; }
  void setFontName(const std::string& fontName);
  const std::string& getFontName() const { return m_fontName; }
  void setFontSize(float fontSize);
  float getFontSize() const { return m_fontSize; }
  void setDimensions(const Size& dimensions);
  const Size& getDimensions() const { return m_dimensions; }
  void setHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
  void setVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getVerticalAlignment() const { return m_vAlignment; }
  const std::vector<std::string>& getLines() const { return m_lines; }
  size_t getLineCount() const { return m_lines.size(); }

  void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
  const BlendFunc& getBlendFunc() const { return m_blendFunc; }

  void enableShadow(const Size& offset, float opacity, float blur);
  void disableShadow();
  bool isShadowEnabled() const { return m_shadowEnabled; }
  const Size& getShadowOffset() const { return m_shadowOffset; }
  float getShadowOpacity() const { return m_shadowOpacity; }
  float getShadowBlur() const { return m_shadowBlur; }

  void draw(const AffineTransform& nodeToWorld) override;
  ~LabelTTF() override;

 protected:
  LabelTTF();

 private:
  void relayout();

  std::string m_text;
  std::string m_fontName;
  float m_fontSize = 12;
  Size m_dimensions;
  TextHAlignment m_hAlignment = E_ALIGN_LEFT;
  TextVAlignment m_vAlignment = E_VALIGN_TOP;
  std::vector<std::string> m_lines;
  bool m_shadowEnabled = false;
  Size m_shadowOffset;
  float m_shadowOpacity = 0;
  float m_shadowBlur = 0;
  BlendFunc m_blendFunc;
  std::shared_ptr<Image> m_textImage;
  bool m_textImageDirty = true;
};

}  // namespace zivo
