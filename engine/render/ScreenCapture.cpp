/*
 * Keeps two independent callbacks, one for entered screens and one for missing ones, and forwards
 * each report to its own if set.
 */
#include "engine/render/ScreenCapture.h"

namespace zivo {

namespace {
ScreenCapture::Listener& enteredListener() {
  // Allocated on first use and never deleted, so a report made while statics are destroyed still
  // finds it.
  static auto* installed = new ScreenCapture::Listener();
  return *installed;
}
ScreenCapture::Listener& missingListener() {
  static auto* installed = new ScreenCapture::Listener();
  return *installed;
}
}  // namespace

void ScreenCapture::setListener(Listener newListener) { enteredListener() = std::move(newListener); }

void ScreenCapture::screenEntered(const std::string& screenName) {
  if (enteredListener()) enteredListener()(screenName);
}

void ScreenCapture::setMissingListener(Listener newListener) { missingListener() = std::move(newListener); }

void ScreenCapture::screenMissing(const std::string& screenName) {
  if (missingListener()) missingListener()(screenName);
}

}  // namespace zivo
