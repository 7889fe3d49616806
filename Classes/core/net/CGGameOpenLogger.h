#pragma once

#include <string>

#include "common/CGSingleton.h"

// Sends the game-open record to the statistics address: when the game starts and when the login screen is
// entered, so at most two records a run (counts 0 and 1). A record counts only once the request client took
// it; one it refused (a record still in flight) is offered again at the next call. The device key and the
// account are never logged. Main thread only.
class CGGameOpenLogger : public CGSingleton<CGGameOpenLogger> {
 public:
  static constexpr int kMaxRecords = 2;

  void Log();

  int m_sendCount = 0;
  // The device identifier followed by a random number, made at the first call.
  std::string m_deviceKey;
  // The settings' account name, or its device id when the account is empty.
  std::string m_account;

 private:
  bool m_started = false;
};
