#pragma once

#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class Node;
}  // namespace zivo
class CGCloudBackdrop;

// Screen 50, the demo-battle prelude (entered by scripts): an animation over the clouds, story dialog 10000,
// then the battle screen (2) replaying the packaged "FirstBattle.xml" in demo mode.
class CGIntroductoryLayer : public CGScreenLayer {
 public:
  static constexpr int kScreenId = 50;
  static constexpr int kLoginScreen = 1;
  static constexpr int kBattleScreen = 2;
  static constexpr int kDialog = 10000;
  static constexpr const char* kReplayFile = "FirstBattle.xml";
  static constexpr const char* kLayout = "ccbPic/ccbPic/eft_prd.ccbi";

  static CGIntroductoryLayer* create();
  void onEnter() override;
  void onExit() override;
  void EndAnimation();
  void EndYunAnimation();
  bool enterDemoBattle(void* answer);

  zivo::Node* GetPrelude() const { return m_prelude; }

 private:
  CGIntroductoryLayer() = default;

  CGCloudBackdrop* m_background = nullptr;
  zivo::Node* m_prelude = nullptr;
};
