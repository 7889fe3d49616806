/*
 * Answers the game's platform calls on the desktop. The recorder hands each call to Answer(),
 * which prints it and, for a login or a payment, queues the reply through Later() so that it
 * reaches the game outside the call that asked for it.
 */
#include "HostPlatform.h"

#include <cstdio>

#include "core/platform/AccessPlatForm.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/JniHelper.h"

namespace {
// Calls whose arguments are credentials or tokens.
bool HidesArguments(const std::string& method) {
  return method == "PlatformLogin" || method == "PlatformSetAccessToken";
}

void Later(std::function<void()> answer) {
  zivo::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(answer));
}
}  // namespace

HostPlatform::HostPlatform(bool quiet) : m_quiet(quiet) {
  m_recorder.setResponder([this](const zivo::JavaCallRecorder::Call& call) { Answer(call); });
  zivo::JniHelper::setJavaCaller(&m_recorder);
}

HostPlatform::~HostPlatform() {
  // Another caller may have been installed since; only this object's own recorder is taken out.
  if (zivo::JniHelper::getJavaCaller() == &m_recorder) zivo::JniHelper::setJavaCaller(nullptr);
}

void HostPlatform::Answer(const zivo::JavaCallRecorder::Call& call) {
  if (!m_quiet) {
    std::string text = HidesArguments(call.m_method) ? call.m_method + "(...)" : call.describe();
    std::printf("platform: %s\n", text.c_str());
    std::fflush(stdout);
  }
  if (call.m_method == "PlatformLogin") {
    Later([] {
      AccessPlatForm::OnSetAccountName("desktop");
      AccessPlatForm::OnSetSid("desktop-session");
      AccessPlatForm::OnPlatformLogin();
    });
  } else if (call.m_method == "PlatformPay") {
    // Counts from 1 for this object: the first payment reports desktop-order-1.
    std::string order = "desktop-order-" + std::to_string(++m_orders);
    Later([order] { AccessPlatForm::OnPlatformPay(order); });
  }
}
