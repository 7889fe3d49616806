#pragma once

#include "engine/platform/JavaCallRecorder.h"

// The platform's Java classes on the desktop: the game's calls are recorded and printed (credentials and
// tokens left out); installed as the engine's Java caller while it lives.
class HostPlatform {
 public:
  explicit HostPlatform(bool quiet);
  ~HostPlatform();
  HostPlatform(const HostPlatform&) = delete;
  HostPlatform& operator=(const HostPlatform&) = delete;

  zivo::JavaCallRecorder& recorder() { return m_recorder; }

 private:
  zivo::JavaCallRecorder m_recorder;
};
