#include "engine/render/ScreenCapture.h"

namespace zivo {

namespace {
ScreenCapture::Listener& listener() {
  static auto* installed = new ScreenCapture::Listener();
  return *installed;
}
}  // namespace

void ScreenCapture::setListener(Listener newListener) { listener() = std::move(newListener); }

void ScreenCapture::screenEntered(const std::string& screenName) {
  if (listener()) listener()(screenName);
}

}  // namespace zivo
