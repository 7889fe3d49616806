#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/director/Renderer.h"

namespace zivo {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;
class TouchInput;

// An image drawn in one of the two areas beside the scaled scene.
struct SideWallpaper {
  std::string image;
  float scale = 1;
  // Above and below the scene when true, left and right of it otherwise.
  bool vertical = false;
  // The area in frame pixels, origin at the bottom left.
  Rect area;
};

// Runs the scene and steps the frames. Nothing moves on its own: the host (or a test) calls
// mainLoop(dt) once per frame, and the director's clock is the sum of those steps.
//
// One frame: the scheduler (actions first, then per-frame updates and timers), the functions queued for
// the main thread, a pending scene change, the visit of the running scene, then the autorelease pool is
// drained.
class Director {
 public:
  // Inline, one load and a test.
  static Director* getInstance() {
    Director* director = s_instance.load(std::memory_order_acquire);
    return director ? director : createInstance();
  }

  void setOpenGLView(GLView* view);
  GLView* getOpenGLView() const { return m_view; }
  // The design resolution of the view (the frame size without one).
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // Between view coordinates (origin top left) and game coordinates (origin bottom left).
  Vec2 convertToGL(const Vec2& viewPoint) const;
  Vec2 convertToUI(const Vec2& glPoint) const;

  // The scene enters the stage at the start of the next frame's scene change.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  // The scene on stage (null until the first frame ran the scene change).
  Scene* getRunningScene() const { return m_runningScene; }

  // Runs one frame of dt seconds; false when no frame ran (the loop is stopped or the director ended).
  bool mainLoop(float dt);
  // Ends the run: at the next mainLoop the scene leaves the stage and is released.
  void end();
  bool hasEnded() const { return m_ended; }

  void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
  double getAnimationInterval() const { return m_animationInterval; }
  void stopAnimation() { m_animating = false; }
  void startAnimation() { m_animating = true; }
  bool isAnimating() const { return m_animating; }
  void setDisplayStats(bool show) { m_displayStats = show; }
  bool isDisplayStats() const { return m_displayStats; }

  // The engine's clock: seconds stepped so far. Tests may set it. Kept by the renderer, whose draws read it.
  double getTotalTime() const { return s_renderer.getTime(); }
  void setTotalTime(double seconds) { s_renderer.setTime(seconds); }
  unsigned getTotalFrames() const { return m_totalFrames; }
  float getDeltaTime() const { return m_deltaTime; }

  // side is 1 or 2; `scale` is the scene's own scale inside the view.
  void setSideWallpaper(const std::string& image, float scale, int side, bool vertical);
  const SideWallpaper* getSideWallpaper(int side) const;

  Scheduler* getScheduler() const { return m_scheduler.get(); }
  ActionManager* getActionManager() const { return m_actionManager.get(); }
  TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }
  TouchInput* getTouchInput() const { return m_touchInput.get(); }
  KeypadDispatcher* getKeypadDispatcher() const { return m_keypadDispatcher.get(); }
  // One for the process, at a fixed address: every visit and draw reaches it without a lookup.
  static Renderer* getRenderer() { return &s_renderer; }

  // Back to the state of a fresh process: the scenes leave the stage and are released, every schedule,
  // action, delegate, observer, cached texture and sprite frame is dropped, the clock, the view and the
  // default pixel format are reset and the autorelease pool is drained.
  void reset();

 private:
  Director();
  static Director* createInstance();
  void setNextScene();
  void purgeScenes();
  void takeRunningSceneOffStage();

  static std::atomic<Director*> s_instance;
  static Renderer s_renderer;

  GLView* m_view = nullptr;
  Scene* m_runningScene = nullptr;
  Scene* m_nextScene = nullptr;
  bool m_ended = false;
  bool m_purgePending = false;
  bool m_animating = true;
  bool m_displayStats = false;
  double m_animationInterval = 1.0 / 60;
  unsigned m_totalFrames = 0;
  float m_deltaTime = 0;
  SideWallpaper m_wallpapers[2];
  bool m_hasWallpaper[2] = {false, false};

  std::unique_ptr<Scheduler> m_scheduler;
  std::unique_ptr<ActionManager> m_actionManager;
  std::unique_ptr<TouchDispatcher> m_touchDispatcher;
  std::unique_ptr<TouchInput> m_touchInput;
  std::unique_ptr<KeypadDispatcher> m_keypadDispatcher;
};

}  // namespace zivo
