#include "HostPlatform.h"

#include <cstdio>

#include "engine/platform/JniHelper.h"

namespace {
// Calls whose arguments are credentials or tokens.
bool HidesArguments(const std::string& method) {
  return method == "PlatformLogin" || method == "PlatformSetAccessToken";
}
}  // namespace

HostPlatform::HostPlatform(bool quiet) {
  if (!quiet) {
    m_recorder.setResponder([](const zivo::JavaCallRecorder::Call& call) {
      std::string text = HidesArguments(call.m_method) ? call.m_method + "(...)" : call.describe();
      std::printf("platform: %s\n", text.c_str());
      std::fflush(stdout);
    });
  }
  zivo::JniHelper::setJavaCaller(&m_recorder);
}

HostPlatform::~HostPlatform() {
  if (zivo::JniHelper::getJavaCaller() == &m_recorder) zivo::JniHelper::setJavaCaller(nullptr);
}
