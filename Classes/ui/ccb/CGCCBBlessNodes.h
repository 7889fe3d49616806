#pragma once

#include "engine/base/Color3B.h"
#include "ui/ccb/CGCCBNode.h"

// The name picture of the blessed card (m_composeMotherCard): "card/Name/%d.png" of its definition's picture
// id, centred at (-124, -237), scale 0.925. Fades and tints reach the picture.
class CGCCBCardBlessName : public CGCCBNodeFor<CGCCBCardBlessName> {
 public:
  static constexpr const char* kNameFormat = "card/Name/%d.png";

  CGCCBCardBlessName() : CGCCBNodeFor(E_FADE_CONTENT) {}
  bool init() override;
  void setColor(const zivo::Color3B& color) override;
};

// The inscription the bless screen stores in m_blessInscriptionId: its large widget with a count of 1,
// centred, scale 0.925.
class CGCCBCardBlessInscription : public CGCCBNodeFor<CGCCBCardBlessInscription> {
 public:
  CGCCBCardBlessInscription() : CGCCBNodeFor(E_FADE_CONTENT) {}
  bool init() override;
};
