#pragma once

#include <string>
#include <vector>

#include "core/platform/CGPlatformScreens.h"

namespace testsupport {

// Records what the platform asked of the screens; installed while it lives.
class FakePlatformScreens : public CGPlatformScreens {
 public:
  FakePlatformScreens() { Install(this); }
  ~FakePlatformScreens() override { Install(nullptr); }

  void OpsLogin() override { m_calls.push_back("OpsLogin"); }
  void PayCallback() override { m_calls.push_back("PayCallback"); }
  void ReturnToStart() override { m_calls.push_back("ReturnToStart"); }
  void ShowTextBox(const char* textKey) override { m_calls.push_back(std::string("box ") + textKey); }
  void EndGame() override { m_calls.push_back("EndGame"); }

  std::vector<std::string> m_calls;
};

}  // namespace testsupport
