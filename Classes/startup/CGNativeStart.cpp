#include "startup/CGNativeStart.h"

#include <memory>

#include "common/GameCommon.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "startup/CGApplication.h"

bool CGNativeStart::OnSurfaceCreated(int width, int height) {
  zivo::Director* director = zivo::Director::getInstance();
  if (!director->getOpenGLView()) {
    zivo::GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    static std::unique_ptr<CGApplication> application;
    if (!application) application = std::make_unique<CGApplication>();
    application->run();
    return true;
  }
  // The headless engine keeps no GL objects of its own, so there is nothing to rebuild before the game hears
  // of the new context.
  GameCommon::GameDebugLog("GL context recreated");
  zivo::NotificationCenter::getInstance().postNotification(kComeToForeground);
  return false;
}
