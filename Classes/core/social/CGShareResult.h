#pragma once

#include "engine/plugin/ShareResultListener.h"

// The game's answer to a share: a "SHARE_SUCCESS" box and the share time stamped in the player model, or a
// "SHARE_FAILED" box.
class CGShareResult : public zivo::ShareResultListener {
 public:
  void onShareResult(zivo::ShareResultCode code, const char* message) override;
};
