#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Vec2.h"

namespace zivo {
class Node;
class Scene;
}  // namespace zivo

namespace testsupport {

// Base of tests that drive the engine: every test starts from a fresh director (640 x 960 design size,
// no-border policy, frame of the same size), the packaged resources as the only resource root and an empty
// writable folder of its own. Frames are stepped explicitly and touches and keys are injected in design
// points (origin bottom left).
class EngineTest : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;

 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs frames of dt seconds each.
  void step(int frames = 1, float dt = kFrame);
  // Runs whole frames until at least `seconds` have passed; answers the number of frames.
  int stepSeconds(double seconds, float dt = kFrame);
  // Runs frames, with a short sleep between them for other threads (HTTP, loading), until `done` holds or
  // `timeoutSeconds` of wall-clock time passed; answers `done()`.
  bool stepUntil(const std::function<bool()>& done, double timeoutSeconds = 10);
  // Hands the scene (a new empty one when null) to the director and runs one frame, so it is on stage.
  zivo::Scene* runScene(zivo::Scene* scene = nullptr);

  void touchDown(const zivo::Vec2& point, int id = 0);
  void touchMove(const zivo::Vec2& point, int id = 0);
  void touchUp(const zivo::Vec2& point, int id = 0);
  void touchCancel(const zivo::Vec2& point, int id = 0);
  void tap(const zivo::Vec2& point, int id = 0);
  // Taps the centre of the node's content, wherever it is on screen.
  void tapNode(const zivo::Node* node);
  void pressBack();
  void pressMenu();

  // The centre of the node's content in world (design) points.
  static zivo::Vec2 worldCentre(const zivo::Node* node);
  // The first node of the subtree (depth first, in drawing order) with that name, or null.
  static zivo::Node* findByName(zivo::Node* root, const std::string& name);

  // The writable folder of this test.
  const std::string& writablePath() const { return m_writablePath; }

 private:
  std::string m_writablePath;
};

}  // namespace testsupport
