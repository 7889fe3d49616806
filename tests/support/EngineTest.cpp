/*
 * Prepares the engine's shared singletons before a test and resets the director and user defaults
 * after it. In between nothing moves by itself: the step methods drive the director's main loop,
 * and touches and keys go straight to its dispatchers. The writable folder is named after the
 * running test, so tests don't share files.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <thread>

#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "support/TestPaths.h"

namespace testsupport {

namespace {
zivo::Director* director() { return zivo::Director::getInstance(); }

std::string testName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterised tests have slashes in their names. Replacing them keeps the folder on one level:
  // "All/Draw.fits/0" becomes "All_Draw.fits_0".
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}
}  // namespace

void EngineTest::SetUp() {
  director()->reset();
  zivo::GLView* view = zivo::GLView::getInstance();
  view->setFrameSize(640, 960);
  view->setDesignResolutionSize(640, 960, zivo::E_RESOLUTION_NO_BORDER);
  director()->setOpenGLView(view);
  m_writablePath = scratchDir("engine/" + testName());
  // The old instance is dropped first, so the roots and folder below are set on the one that
  // getInstance then answers.
  zivo::FileUtils::setInstance(nullptr);
  zivo::FileUtils* files = zivo::FileUtils::getInstance();
  files->setSearchRoots({resourcePath("")});
  files->setWritablePath(m_writablePath);
  zivo::UserDefault::reset();
}

void EngineTest::TearDown() {
  director()->reset();
  zivo::UserDefault::reset();
}

void EngineTest::step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) director()->mainLoop(dt);
}

int EngineTest::stepSeconds(double seconds, float dt) {
  int frames = 0;
  double start = director()->getTotalTime();
  // The small allowance absorbs rounding in the summed time, which could otherwise cost an extra
  // frame. If each frame adds dt, 1 second at 0.25 takes 4 frames, and at 0.3 also 4, ending at
  // 1.2. The loop ends only if the director's time advances, so dt must not be zero.
  while (director()->getTotalTime() - start < seconds - 1e-9) {
    director()->mainLoop(dt);
    ++frames;
  }
  return frames;
}

bool EngineTest::stepUntil(const std::function<bool()>& done, double timeoutSeconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Asked once more so that a condition met by the last frame counts even past the deadline.
  // `done` can therefore run again after it has held and must bear that.
  return done();
}

zivo::Scene* EngineTest::runScene(zivo::Scene* scene) {
  if (!scene) scene = zivo::Scene::create();
  director()->runWithScene(scene);
  step();
  return scene;
}

void EngineTest::touchDown(const zivo::Vec2& point, int id) { director()->getTouchInput()->began(id, point); }
void EngineTest::touchMove(const zivo::Vec2& point, int id) { director()->getTouchInput()->moved(id, point); }
void EngineTest::touchUp(const zivo::Vec2& point, int id) { director()->getTouchInput()->ended(id, point); }
void EngineTest::touchCancel(const zivo::Vec2& point, int id) {
  director()->getTouchInput()->cancelled(id, point);
}

void EngineTest::tap(const zivo::Vec2& point, int id) {
  // No frame runs between down and up, nor afterwards; a test that waits for a frame's work has to
  // step itself.
  touchDown(point, id);
  touchUp(point, id);
}

void EngineTest::tapNode(const zivo::Node* node) { tap(worldCentre(node)); }

void EngineTest::pressBack() { director()->getKeypadDispatcher()->dispatchKey(zivo::E_KEY_BACK); }
void EngineTest::pressMenu() { director()->getKeypadDispatcher()->dispatchKey(zivo::E_KEY_MENU); }

zivo::Vec2 EngineTest::worldCentre(const zivo::Node* node) {
  const zivo::Size& size = node->getContentSize();
  // The point is in the node's own space: a content size of 100 x 40 gives (50, 20), which is then
  // converted to world space.
  return node->convertToWorldSpace(zivo::Vec2(size.width / 2, size.height / 2));
}

zivo::Node* EngineTest::findByName(zivo::Node* root, const std::string& name) {
  return root ? root->findDescendantByName(name) : nullptr;
}

}  // namespace testsupport
