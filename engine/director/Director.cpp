/*
 * Keeps one scene on stage and at most one waiting, and steps the game a frame at a time.
 * replaceScene only parks the scene; mainLoop runs actions and scheduled callbacks, then swaps the
 * parked scene in and visits it. Each of the two scene pointers owns one reference, which moves
 * along when a waiting scene goes on stage and is released when it leaves. end() likewise only
 * sets a flag for the next mainLoop to act on, after which no frame runs until reset().
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Renderer.h"
#include "engine/director/Scheduler.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace zivo {

std::atomic<Director*> Director::s_instance{nullptr};
Renderer Director::s_renderer;

// The static local is built once even when threads race here, and each of them then stores the
// same pointer.
Director* Director::createInstance() {
  static Director* director = new Director();
  s_instance.store(director, std::memory_order_release);
  return director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_touchDispatcher(std::make_unique<TouchDispatcher>()),
      m_touchInput(std::make_unique<TouchInput>()),
      m_keypadDispatcher(std::make_unique<KeypadDispatcher>()) {}

void Director::setOpenGLView(GLView* view) { m_view = view; }

Size Director::getWinSize() const {
  GLView* view = m_view ? m_view : GLView::getInstance();
  return view->getDesignResolutionSize();
}

Size Director::getVisibleSize() const {
  GLView* view = m_view ? m_view : GLView::getInstance();
  return view->getVisibleSize();
}

Vec2 Director::getVisibleOrigin() const {
  GLView* view = m_view ? m_view : GLView::getInstance();
  return view->getVisibleOrigin();
}

// Flips y within the design height: with a height of 640, y = 100 becomes 540. convertToUI uses
// the same formula, so either undoes the other.
Vec2 Director::convertToGL(const Vec2& viewPoint) const {
  return Vec2(viewPoint.x, getWinSize().height - viewPoint.y);
}

Vec2 Director::convertToUI(const Vec2& glPoint) const {
  return Vec2(glPoint.x, getWinSize().height - glPoint.y);
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    log("Director: refused a null scene");
    return;
  }
  // Retained before the waiting scene is released, so passing the scene that already waits does
  // not free it. Of several calls before the change, the last one wins.
  scene->retain();
  if (m_nextScene) m_nextScene->release();
  m_nextScene = scene;
}

void Director::setNextScene() {
  Scene* next = m_nextScene;
  // Cleared before the hooks run, so a replaceScene called from onExit or onEnter stays parked for
  // the next frame. The caller must have checked that a scene is waiting.
  m_nextScene = nullptr;
  takeRunningSceneOffStage();
  m_runningScene = next;
  m_runningScene->onEnter();
  m_runningScene->onEnterTransitionDidFinish();
}

bool Director::mainLoop(float dt) {
  // Tested before m_animating, so end() takes effect on a stopped loop too.
  if (m_purgePending) {
    m_purgePending = false;
    m_ended = true;
    purgeScenes();
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_touchDispatcher->removeAllDelegates();
    m_keypadDispatcher->removeAllDelegates();
    AutoreleasePool::getInstance().clear();
    return false;
  }
  if (m_ended || !m_animating) return false;
  m_deltaTime = dt;
  setTotalTime(getTotalTime() + dt);
  ++m_totalFrames;
  m_actionManager->update(dt);
  m_scheduler->update(dt);
  if (m_nextScene) setNextScene();
  s_renderer.beginFrame();
  if (m_runningScene) m_runningScene->visit();
  AutoreleasePool::getInstance().clear();
  return true;
}

void Director::end() { m_purgePending = true; }

void Director::purgeScenes() {
  releaseAndClear(m_nextScene);
  takeRunningSceneOffStage();
}

void Director::takeRunningSceneOffStage() {
  if (!m_runningScene) return;
  Scene* old = m_runningScene;
  // Cleared first, so getRunningScene() gives null while the hooks run; the reference held through
  // old lasts until release().
  m_runningScene = nullptr;
  old->onExit();
  old->cleanup();
  old->release();
}

void Director::setSideWallpaper(const std::string& image, float scale, int side, bool vertical) {
  if (side != 1 && side != 2) {
    log("Director: no side %d for a wallpaper", side);
    return;
  }
  GLView* view = m_view ? m_view : GLView::getInstance();
  Size frame = view->getFrameSize();
  Size design = view->getDesignResolutionSize();
  float sceneWidth = design.width * view->getScaleX() * scale;
  float sceneHeight = design.height * view->getScaleY() * scale;
  SideWallpaper& wallpaper = m_wallpapers[side - 1];
  wallpaper.image = image;
  wallpaper.scale = scale;
  wallpaper.vertical = vertical;
  if (vertical) {
    float band = (frame.height - sceneHeight) / 2;
    wallpaper.area = Rect(0, side == 1 ? 0 : frame.height - band, frame.width, band);
  } else {
    // Half of the width the scene leaves free: a frame 1000 wide with a scene 800 wide gives bands
    // of 100, at x = 0 and x = 900. A scene that fills the frame gives zero or less, and
    // renderFrame skips such an area.
    float band = (frame.width - sceneWidth) / 2;
    wallpaper.area = Rect(side == 1 ? 0 : frame.width - band, 0, band, frame.height);
  }
  m_hasWallpaper[side - 1] = true;
  if (!FileUtils::getInstance()->isFileExist(image))
    log("Director: side wallpaper %s not found", image.c_str());
}

const SideWallpaper* Director::getSideWallpaper(int side) const {
  if ((side != 1 && side != 2) || !m_hasWallpaper[side - 1]) return nullptr;
  return &m_wallpapers[side - 1];
}

void Director::reset() {
  purgeScenes();
  m_scheduler->unscheduleAll();
  m_actionManager->removeAllActions();
  // Replaced rather than emptied, so a pointer from an earlier getTouchInput() is no longer valid;
  // the scheduler, action manager and dispatchers keep their addresses.
  m_touchInput = std::make_unique<TouchInput>();
  m_touchDispatcher->removeAllDelegates();
  m_keypadDispatcher->removeAllDelegates();
  NotificationCenter::getInstance().reset();
  AutoreleasePool::getInstance().clear();
  SpriteFrameCache::getInstance()->removeSpriteFrames();
  TextureCache::getInstance()->removeAllTextures();
  Texture2D::setDefaultAlphaPixelFormat(Texture2D::E_PIXEL_RGBA8888);
  m_view = nullptr;
  GLView::getInstance()->reset();
  m_ended = false;
  m_purgePending = false;
  m_animating = true;
  m_displayStats = false;
  m_animationInterval = 1.0 / 60;
  setTotalTime(0);
  m_totalFrames = 0;
  m_deltaTime = 0;
  m_hasWallpaper[0] = m_hasWallpaper[1] = false;
  m_wallpapers[0] = m_wallpapers[1] = SideWallpaper();
}

}  // namespace zivo
