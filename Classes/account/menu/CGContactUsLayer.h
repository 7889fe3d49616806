#pragma once

#include "ui/screen/CGReturnLayer.h"

// The support contacts (69), behind the system menu: the support panel, and on the game's own channel also
// the official community accounts. Every text comes from the text table. Node names for tests:
// "supportPanel", "communityPanel".
class CGContactUsLayer : public CGReturnLayer {
 public:
  static constexpr int kScreenId = 69;
  static constexpr const char* kFontName = "Thonburi";

  static CGContactUsLayer* create();
  bool init() override;

 private:
  CGContactUsLayer() : CGReturnLayer(kScreenId, 48, "UI/Title/tlt_srv.png") {}
  bool AddSupportPanel(float y);
  void AddCommunityPanel();
};
