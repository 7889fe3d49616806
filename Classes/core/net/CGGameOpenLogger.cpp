/*
 * Builds the device key and account on the first call, then offers one record per call to
 * WebClient until the limit is reached.
 */
#include "core/net/CGGameOpenLogger.h"

#include <cstdio>
#include <cstdlib>

#include "core/config/CGUserConfig.h"
#include "core/message/AccountMessages.h"
#include "core/net/WebClient.h"
#include "engine/platform/Device.h"

void CGGameOpenLogger::Log() {
  if (!m_started) {
    m_started = true;
    char number[16];
    // lrand48 returns values below 2^31, so at most ten digits and the terminator go into the 16
    // bytes.
    std::snprintf(number, sizeof number, "%ld", lrand48());
    m_deviceKey = zivo::Device::getDeviceIdentifier() + number;
    if (CGUserConfig* settings = CGUserConfig::GetInstance()) {
      m_account = settings->m_account.empty() ? settings->m_deviceId : settings->m_account;
    }
  }
  if (m_sendCount >= kMaxRecords) return;
  PackageMessageGameOpen message;
  message.m_sendCount = m_sendCount;
  message.m_deviceKey = m_deviceKey;
  message.m_account = m_account;
  // The record was stamped before this increment, so the first accepted one carries 0 and the
  // second 1.
  if (WebClient::GetInstance()->sendGameOpen(&message, WebCallBack())) ++m_sendCount;
}
