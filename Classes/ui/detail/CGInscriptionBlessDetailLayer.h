#pragma once

#include "ui/detail/CGInscriptionDetailLayer.h"

// The inscription detail of the card bless screen: change (1) and remove (2). Button names: "changeButton",
// "removeButton".
class CGInscriptionBlessDetailLayer : public CGInscriptionDetailLayer {
 public:
  static CGInscriptionBlessDetailLayer* create() { return Make<CGInscriptionBlessDetailLayer>(); }
  void onEnter() override;
  void onBtnChange(zivo::Ref* sender, unsigned event);
  void onBtnRemove(zivo::Ref* sender, unsigned event);
};
