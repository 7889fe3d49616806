#pragma once

#include <string>

#include "core/app/Zivo2dPtr.h"
#include "engine/base/Color3B.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/LabelTTF.h"

namespace zivo {
class Sprite;
}

// A system-font label that can draw an outline behind itself: its own glyphs drawn around a circle into a
// render texture, which sits in the label's parent just below the label and follows its visibility.
class CLabelStrokeTTF : public zivo::LabelTTF {
 public:
  static constexpr int kLabelSteps = 24;
  static constexpr int kSpriteSteps = 8;

  static CLabelStrokeTTF* create(const std::string& text, const std::string& fontName, float fontSize);
  ~CLabelStrokeTTF() override;

  // Replaces the outline; answers the new one.
  zivo::RenderTexture* createStroke(float width, const zivo::Color3B& color, uint8_t opacity);
  // An outline of any sprite, placed at the sprite's position plus half the texture size and added nowhere.
  static zivo::RenderTexture* createSpriteStroke(zivo::Sprite* sprite, float width,
                                                 const zivo::Color3B& color, uint8_t opacity);
  void setVisible(bool visible) override;
  zivo::RenderTexture* GetStroke() const { return m_stroke.get(); }

 private:
  CLabelStrokeTTF() = default;

  // The outline is held, so a parent that drops it leaves no dangling pointer behind.
  Zivo2dPtr<zivo::RenderTexture> m_stroke;
};
