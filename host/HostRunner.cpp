#include "HostRunner.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"

HostRunner::HostRunner(HostOptions options, ApplicationFactory factory)
    : m_options(std::move(options)), m_factory(std::move(factory)) {}

HostRunner::~HostRunner() = default;

bool HostRunner::startRenderer() {
  zivo::Director* director = zivo::Director::getInstance();
  zivo::GLView* view = zivo::GLView::getInstance();
  if (director->getOpenGLView()) return true;
  view->setFrameSize(static_cast<float>(m_options.frameWidth), static_cast<float>(m_options.frameHeight));
  m_application = m_factory();
  return m_application && m_application->run();
}

int HostRunner::run() {
  zivo::FileUtils* files = zivo::FileUtils::getInstance();
  if (!m_options.resources.empty()) files->setSearchRoots({m_options.resources});
  if (!m_options.placeholderArt.empty()) files->addSearchRoot(m_options.placeholderArt);
  if (!m_options.configRoot.empty()) files->addSearchRoot(m_options.configRoot, true);
  if (!m_options.writable.empty()) files->setWritablePath(m_options.writable);
  if (!m_options.inputScript.empty() && !m_input.load(m_options.inputScript)) return 1;
  if (!m_options.screenshotDir.empty()) {
    m_screenshots = std::make_unique<ScreenshotRecorder>(m_options.screenshotDir);
    if (!m_screenshots->start()) return 1;
  }

  if (!startRenderer()) {
    std::printf("game-host: the application did not start\n");
    return 1;
  }
  zivo::Director* director = zivo::Director::getInstance();
  int frame = 1;
  auto due = std::chrono::steady_clock::now();
  for (; frame <= m_options.frames; ++frame) {
    if (m_options.realtime) {
      due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(director->getAnimationInterval()));
      std::this_thread::sleep_until(due);
    }
    for (const InputScript::Event& event : m_input.eventsAt(frame)) play(event);
    director->mainLoop(static_cast<float>(director->getAnimationInterval()));
    if (director->hasEnded()) {
      if (!m_options.quiet) std::printf("game-host: the game ended at frame %d\n", frame);
      break;
    }
    if (m_screenshots) m_screenshots->afterFrame(frame);
    if (m_options.traceEvery > 0 && frame % m_options.traceEvery == 0) trace(frame);
  }
  if (m_screenshots) {
    m_screenshots->finish(frame > m_options.frames ? m_options.frames : frame);
    if (!m_options.quiet) {
      std::printf("game-host: %d pictures in %s\n", m_screenshots->getWritten(),
                  m_options.screenshotDir.c_str());
    }
  }
  return 0;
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
