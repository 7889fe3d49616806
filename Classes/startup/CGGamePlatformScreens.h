#pragma once

#include "core/platform/CGPlatformScreens.h"

// The game's answer to the platform's callbacks and results, through the running root scene (nothing while no
// root scene runs).
class CGGamePlatformScreens : public CGPlatformScreens {
 public:
  static CGGamePlatformScreens& Shared();

  void OpsLogin() override;
  void PayCallback() override;
  void ReturnToStart() override;
  void ShowTextBox(const char* textKey) override;
  void EndGame() override;
};
