#pragma once

#include <string>

#include "ui/ccb/CGCCBNode.h"

namespace zivo {
class LabelTTF;
}

// The pad of the new-content pop-up: the title picture, the text and the tip of the notice the root scene's
// pop-up plays now (CGRewardPopupLayer::GetCurrent). Fades reach the pad and its three parts.
class CGCCBRewardPopupPad : public CGCCBNodeFor<CGCCBRewardPopupPad> {
 public:
  static constexpr const char* kFontName = "Thonburi";

  CGCCBRewardPopupPad() : CGCCBNodeFor(E_FADE_OWN_AND_CHILDREN) {}
  bool init() override;

  zivo::Sprite* GetTitle() const { return m_title; }
  zivo::LabelTTF* GetText() const { return m_text; }
  zivo::LabelTTF* GetTip() const { return m_tip; }

 private:
  // Builds the pad of a notice of that kind and id.
  void Show(int kind, int id);
  void AddParts(const char* title, const std::string& text, const std::string& tip);

  zivo::Sprite* m_title = nullptr;
  zivo::LabelTTF* m_text = nullptr;
  zivo::LabelTTF* m_tip = nullptr;
};
