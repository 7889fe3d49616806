/*
 * Drives the game frame by frame without a device. start() sets up folders, listeners, window and
 * battle entry before the application runs, playFrame() feeds input in front of each director step
 * and looks at the outcome behind it, and finish() completes the pictures and takes down a closed
 * game. The missing-screen listener only notes a name during a step; playFrame() acts on it once
 * the step is over. m_over ends the run for good, and m_frame is the clock that script, pictures
 * and trace share.
 */
#include "HostRunner.h"

#include <cstdio>

#include "FramePacer.h"
#include "SystemFontMetrics.h"
#include "common/GameCommon.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scene.h"

HostRunner::HostRunner(HostOptions options, ApplicationFactory factory)
    : m_options(std::move(options)), m_factory(std::move(factory)) {}

// Both listeners capture this, so they must be gone before the object is, also when start() failed
// and finish() was not reached.
HostRunner::~HostRunner() {
  zivo::ScreenCapture::setMissingListener(nullptr);
  zivo::ScreenCapture::setListener(nullptr);
}

bool HostRunner::startRenderer() {
  zivo::Director* director = zivo::Director::getInstance();
  zivo::GLView* view = zivo::GLView::getInstance();
  // With a view already in place the application is not created again and m_application stays
  // null, which is why its users test it.
  if (director->getOpenGLView()) return true;
  view->setFrameSize(static_cast<float>(m_options.frameWidth), static_cast<float>(m_options.frameHeight));
  m_application = m_factory();
  return m_application && m_application->run();
}

int HostRunner::run() {
  if (!start()) return 1;
  std::unique_ptr<FramePacer> pacer;
  if (m_options.realtime || m_window) {
    // Read after start(), because the application may set the interval while starting. Without a
    // pacer the frames run as fast as they can.
    pacer = std::make_unique<FramePacer>(zivo::Director::getInstance()->getAnimationInterval());
  }
  while (true) {
    if (pacer) pacer->waitForNextFrame();
    if (!playFrame()) break;
  }
  finish();
  return 0;
}

bool HostRunner::start() {
  zivo::FileUtils* files = zivo::FileUtils::getInstance();
  if (!m_options.resources.empty()) files->setSearchRoots({m_options.resources});
  if (!m_options.placeholderArt.empty()) files->addSearchRoot(m_options.placeholderArt);
  if (!m_options.configRoot.empty()) files->addSearchRoot(m_options.configRoot, true);
  if (!m_options.writable.empty()) files->setWritablePath(m_options.writable);
  zivo::setDebugLog(m_options.verbose);
  GameCommon::SetDebugLog(m_options.verbose);
  // A script that cannot be used stops the start here, before a window or the application exists.
  if (!m_options.inputScript.empty() && !m_input.load(m_options.inputScript)) return false;
  m_waitingTaps = m_input.waitingTaps();
  // Every screen the game enters is printed (and pictured with --screenshot).
  zivo::ScreenCapture::setListener([this](const std::string& name) {
    if (!m_options.quiet) {
      std::printf("game-host: %s entered at frame %d\n", name.c_str(), m_frame);
      std::fflush(stdout);
    }
    if (m_screenshots) m_screenshots->onScreenEntered(name);
  });
  // Until every screen exists the game's road ends where it asks for one that is not built.
  zivo::ScreenCapture::setMissingListener([this](const std::string& name) {
    if (m_missingScreen.empty()) m_missingScreen = name;
  });
  if (m_options.window) {
    m_window = std::make_unique<HostWindow>();
    if (!m_window->open(m_options.frameWidth, m_options.frameHeight)) return false;
    // The window shows what the pictures of the screen show.
    SystemFontMetrics::install();
  }
  if (!m_options.screenshotDir.empty()) {
    m_screenshots = std::make_unique<ScreenshotRecorder>(m_options.screenshotDir);
    if (!m_screenshots->start()) return false;
  }

  if (!m_options.battle.empty()) {
    m_battle = zivo::RefPtr<HostBattleEntry>(new HostBattleEntry(m_options.battle));
    m_battle->release();
  }
  // Comes after the listeners, folders and recorder are ready, since screens may be entered while
  // the application starts.
  if (!startRenderer()) {
    std::printf("game-host: the application did not start\n");
    return false;
  }
  if (m_options.battleSpeed > 0)
    zivo::UserDefault::getInstance()->setIntegerForKey("speed_new", m_options.battleSpeed);
  return true;
}

// A headless run stops after 300 frames by default: the next call of playFrame() finds m_frame at
// 300 and plays nothing. A window without a given count has no limit.
bool HostRunner::framesDone() const {
  bool limited = !m_options.window || m_options.framesGiven;
  return limited && m_frame >= m_options.frames;
}

bool HostRunner::playFrame() {
  if (m_over) return false;
  if (framesDone()) {
    m_over = true;
    return false;
  }
  if (m_window && !m_window->pumpEvents()) {
    closeWindow();
    return false;
  }
  zivo::Director* director = zivo::Director::getInstance();
  int frame = ++m_frame;
  // Input goes in before the step, so that the same frame can already react to it.
  for (const InputScript::Event& event : m_input.eventsAt(frame)) play(event);
  playWaitingTap(frame);
  // The step is the nominal interval, not measured time, so a scripted frame falls at the same
  // game time at any real speed.
  director->mainLoop(static_cast<float>(director->getAnimationInterval()));
  if (director->hasEnded()) {
    if (!m_options.quiet) std::printf("game-host: the game ended at frame %d\n", frame);
    m_over = true;
    return false;
  }
  // The hooks from here on see the finished step; a frame in which the game ended does not get
  // this far.
  if (m_battle) m_battle->afterFrame(frame);
  if (m_screenshots) m_screenshots->afterFrame(frame);
  // With the default of 60 this traces frames 60, 120 and so on; 0 turns it off and also keeps the
  // modulo from dividing by zero.
  if (m_options.traceEvery > 0 && frame % m_options.traceEvery == 0) trace(frame);
  if (m_window) m_window->present(director->getRenderer()->renderFrame());
  return !endsAtMissingScreen();
}

bool HostRunner::endsAtMissingScreen() {
  if (m_missingScreen.empty() || m_missingReported) return false;
  // A screen taken over clears the name, which lets the listener note a later missing one.
  if (m_battle && m_battle->TakeOver(m_missingScreen)) {
    m_missingScreen.clear();
    return false;
  }
  m_missingReported = true;
  if (!m_options.quiet) {
    // A window stays for the person looking at it until it is closed.
    std::printf("game-host: the game went on to %s, which is not built yet; %s at frame %d\n",
                m_missingScreen.c_str(), m_window ? "the window shows where it stopped" : "the run ends",
                m_frame);
    std::fflush(stdout);
  }
  if (m_window) return false;
  m_over = true;
  return true;
}

// Only the background notice is sent here; m_windowClosed tells finish() to take down the scene.
void HostRunner::closeWindow() {
  m_over = true;
  m_windowClosed = true;
  if (!m_options.quiet) std::printf("game-host: the window was closed at frame %d\n", m_frame);
  if (m_application) m_application->applicationDidEnterBackground();
}

void HostRunner::finish() {
  zivo::ScreenCapture::setMissingListener(nullptr);
  zivo::ScreenCapture::setListener(nullptr);
  if (m_screenshots) {
    m_screenshots->finish(m_frame);
    if (!m_options.quiet) {
      std::printf("game-host: %d pictures in %s\n", m_screenshots->getWritten(),
                  m_options.screenshotDir.c_str());
    }
    m_screenshots.reset();
  }
  if (m_windowClosed) {
    // The scene leaves the stage, so its screens stop their workers and let go of what they hold.
    zivo::Director* director = zivo::Director::getInstance();
    director->end();
    director->mainLoop(0);
  }
}

void HostRunner::play(const InputScript::Event& event) {
  zivo::GLView* view = zivo::GLView::getInstance();
  zivo::Director* director = zivo::Director::getInstance();
  switch (event.kind) {
    case InputScript::Event::E_TAP:
      view->handleTouchBegan(0, event.x, event.y);
      view->handleTouchEnded(0, event.x, event.y);
      break;
    case InputScript::Event::E_TAP_NODE:
      tapNode(event.name);
      break;
    case InputScript::Event::E_TAP_WHEN:
      break;  // playWaitingTap plays them
    case InputScript::Event::E_DOWN:
      view->handleTouchBegan(event.id, event.x, event.y);
      break;
    case InputScript::Event::E_MOVE:
      view->handleTouchMoved(event.id, event.x, event.y);
      break;
    case InputScript::Event::E_UP:
      view->handleTouchEnded(event.id, event.x, event.y);
      break;
    case InputScript::Event::E_BACK:
      director->getKeypadDispatcher()->dispatchKey(zivo::E_KEY_BACK);
      break;
    case InputScript::Event::E_MENU:
      director->getKeypadDispatcher()->dispatchKey(zivo::E_KEY_MENU);
      break;
    case InputScript::Event::E_BACKGROUND:
      if (m_application) m_application->applicationDidEnterBackground();
      break;
    case InputScript::Event::E_FOREGROUND:
      if (m_application) m_application->applicationWillEnterForeground();
      break;
  }
}

// Plays the tap-when events one at a time, so a node that never shows holds back the taps after
// it. With a gap of 30 and a tap-when of frame 100, a node first seen at its place in frame 100
// sets m_waitingTapSince to 100 and is tapped in frame 130; the following tap is not looked at
// before frame 160.
void HostRunner::playWaitingTap(int frame) {
  if (m_nextWaitingTap >= m_waitingTaps.size()) return;
  const InputScript::Event& tap = m_waitingTaps[m_nextWaitingTap];
  // m_lastWaitingTapFrame starts at minus the gap, so this test does not delay the first tap.
  if (frame < tap.frame || frame - m_lastWaitingTapFrame < InputScript::kWaitGapFrames) return;
  zivo::Scene* scene = zivo::Director::getInstance()->getRunningScene();
  zivo::Node* node = scene ? scene->findDescendantByName(tap.name) : nullptr;
  bool shown = node != nullptr;
  // A visible node under a hidden ancestor does not count as shown.
  for (zivo::Node* parent = node; shown && parent; parent = parent->getParent()) shown = parent->isVisible();
  // The node must have stood still on show for the gap too: buttons slide and grow in.
  const zivo::Vec2 place = shown ? node->convertToWorldSpace(zivo::Vec2()) : zivo::Vec2();
  if (!shown || place.x != m_waitingTapPlace.x || place.y != m_waitingTapPlace.y) {
    m_waitingTapPlace = place;
    // Each frame in which the node is hidden or has moved restarts the count.
    m_waitingTapSince = frame;
    return;
  }
  if (frame - m_waitingTapSince < InputScript::kWaitGapFrames) return;
  tapNode(tap.name);
  ++m_nextWaitingTap;
  m_lastWaitingTapFrame = frame;
}

// The point is the middle of the content box, local (50, 20) for a size of 100 by 40, turned into
// world space. It goes straight to the touch input, while scripted positions are frame pixels and
// pass through the view. Visibility is not checked here; playWaitingTap() does that before it
// calls.
void HostRunner::tapNode(const std::string& name) {
  zivo::Director* director = zivo::Director::getInstance();
  zivo::Scene* scene = director->getRunningScene();
  zivo::Node* node = scene ? scene->findDescendantByName(name) : nullptr;
  if (!node) {
    if (!m_options.quiet) std::printf("game-host: no node %s to tap\n", name.c_str());
    return;
  }
  const zivo::Size& size = node->getContentSize();
  zivo::Vec2 point = node->convertToWorldSpace(zivo::Vec2(size.width / 2, size.height / 2));
  director->getTouchInput()->began(0, point);
  director->getTouchInput()->ended(0, point);
  if (!m_options.quiet) {
    std::printf("game-host: tapped %s\n", name.c_str());
    std::fflush(stdout);
  }
}

void HostRunner::trace(int frame) const {
  if (m_options.quiet) return;
  zivo::Director* director = zivo::Director::getInstance();
  zivo::Scene* scene = director->getRunningScene();
  zivo::Renderer* renderer = director->getRenderer();
  std::printf("frame %d  t=%.2fs  scene=%s  nodes drawn=%zu/%zu\n", frame, director->getTotalTime(),
              scene ? (scene->getName().empty() ? "unnamed" : scene->getName().c_str()) : "none",
              renderer->getDrawCalls(), renderer->getVisitedNodes());
  std::fflush(stdout);
}
