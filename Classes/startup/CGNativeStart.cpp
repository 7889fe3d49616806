/*
 * Tells the first drawing surface, which starts the application, from a later one, which only
 * needs textures and drawing state restored.
 */
#include "startup/CGNativeStart.h"

#include <memory>

#include "common/GameCommon.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/platform/GLView.h"
#include "engine/scene/TextureCache.h"
#include "startup/CGApplication.h"

bool CGNativeStart::OnSurfaceCreated(int width, int height) {
  zivo::Director* director = zivo::Director::getInstance();
  // The launch sets this view, so its absence marks the first surface.
  if (!director->getOpenGLView()) {
    // Set before the application runs, because the launch fits the root scene to this size.
    zivo::GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // Static, so that the application outlives this call.
    static std::unique_ptr<CGApplication> application;
    if (!application) application = std::make_unique<CGApplication>();
    application->run();
    return true;
  }
  // The textures and the drawing state are the new context's before the game hears of it.
  GameCommon::GameDebugLog("GL context recreated");
  zivo::TextureCache::getInstance()->reloadAllTextures();
  director->getRenderer()->resetState();
  zivo::NotificationCenter::getInstance().postNotification(kComeToForeground);
  return false;
}
