#pragma once

#include "engine/platform/JavaCallRecorder.h"

// The platform's Java classes on the desktop: the game's calls are recorded and printed (credentials and
// tokens left out), and the store SDK's two answers are played back in the next frame, as the Java side
// would deliver them: a login reports an account and a session and calls the login callback; a payment
// reports an order id. Installed as the engine's Java caller while it lives.
class HostPlatform {
 public:
  explicit HostPlatform(bool quiet);
  ~HostPlatform();
  HostPlatform(const HostPlatform&) = delete;
  HostPlatform& operator=(const HostPlatform&) = delete;

  zivo::JavaCallRecorder& recorder() { return m_recorder; }

 private:
  void Answer(const zivo::JavaCallRecorder::Call& call);

  zivo::JavaCallRecorder m_recorder;
  bool m_quiet;
  int m_orders = 0;
};
