#pragma once

#include <string>

namespace zivo {

// Facts of the device the game runs on. On the desktop the identifier is a stand-in ("desktop" unless set).
class Device {
 public:
  static std::string getDeviceIdentifier();
  static void setDeviceIdentifier(const std::string& identifier);
};

}  // namespace zivo
