#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "ui/widget/CGPressControl.h"

namespace zivo {
class LabelTTF;
class Node;
class Sprite;
}  // namespace zivo

// An inscription as lists, growth screens, rewards and pop-ups show it: type 0 large, 1 list entry (with its
// count and the conflict tag), 2 icon; the name outlined in the colours of the inscription's quality. Touch
// rule of the card widget on the control's own bounds. Parts (children of "content"): "background" or
// "icon", "name", "count", "conflictTag".
class InscriptionSprite : public CGPressControl {
 public:
  enum { E_TYPE_LARGE = 0, E_TYPE_LIST = 1, E_TYPE_ICON = 2 };
  static constexpr const char* kFontName = "Thonburi";

  // Null (logged) for an unknown inscription or one whose skill is missing.
  static InscriptionSprite* create(int id, int count, int type);
  using CGPressControl::init;
  virtual bool init(int id, int count, int type);

  // Off: the inscription refuses touches and, in a list entry, shows the conflict tag.
  void setConflictEnabled(bool enabled);
  void showCount(bool show);
  void setOpacity(uint8_t opacity) override;

  // A label of the text with four copies in the outline colour behind it, `width` up, down, left and right.
  static zivo::LabelTTF* textAddStroke(const std::string& text, const char* fontName, float fontSize,
                                       const zivo::Color3B& textColor, const zivo::Color3B& outlineColor,
                                       float width);
  // Colours by quality 0..5; black for any other.
  static zivo::Color3B getWordColor(int quality);
  static zivo::Color3B getStorkeColor(int quality);

  int GetId() const { return m_id; }
  int GetCount() const { return m_count; }
  int GetType() const { return m_type; }

 private:
  InscriptionSprite() = default;

  int m_id = 0;
  int m_count = 0;
  int m_type = E_TYPE_LARGE;
  zivo::Node* m_content = nullptr;
  zivo::LabelTTF* m_countLabel = nullptr;
  zivo::Sprite* m_conflictTag = nullptr;
};
