#pragma once

#include "core/app/CommonCallBack.h"

// A pop-up that the root scene opens and removes itself: the profile (CGPlayerInfoLayer) and the share
// pop-up (CGShareLayer). The pop-up runs the callback when it closes; the scene's handler then removes it.
class CGClosablePopup {
 public:
  virtual ~CGClosablePopup() = default;
  // Replaces the close callback; an empty one leaves none.
  virtual void SetCallback(CommonCallBack onClose) = 0;
};
