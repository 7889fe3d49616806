#pragma once

#include "core/app/CommonCallBack.h"

class PackageMessageReturn;

// What the request client asks of the root scene: the wait overlay, the hub refresh and reward check after a
// handled reply, the default error display, the retry box and the way back to the start. The root scene
// installs itself; without a host the client still sends and calls back, and shows nothing.
class CGWebClientHost {
 public:
  virtual ~CGWebClientHost() = default;

  virtual void StartWebRequire() = 0;
  virtual void EndWebRequire() = 0;
  // After every post of the main channel.
  virtual void onSetPackage() = 0;
  // After a reply that its handler handled.
  virtual void UpdateMainBG() = 0;
  virtual void CheckNewReward() = 0;
  virtual bool DefaultProcessMessage(PackageMessageReturn* reply) = 0;
  // The yes/no box of the text "WEB_RETRY", answered to `onAnswer`.
  virtual void ShowRetryBox(CommonCallBack onAnswer) = 0;
  // Screen 0, from -1, and the tutorial overlay closed.
  virtual void ReturnToStart() = 0;
};
