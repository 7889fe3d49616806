/*
 * Keeps one process-wide identifier string behind a mutex; the getter hands out a copy, so a later
 * change cannot alter what a caller holds.
 */
#include "engine/platform/Device.h"

#include <mutex>

namespace zivo {

namespace {
std::mutex s_mutex;
std::string s_identifier = "desktop";
}  // namespace

std::string Device::getDeviceIdentifier() {
  std::lock_guard<std::mutex> lock(s_mutex);
  return s_identifier;
}

void Device::setDeviceIdentifier(const std::string& identifier) {
  std::lock_guard<std::mutex> lock(s_mutex);
  s_identifier = identifier;
}

}  // namespace zivo
