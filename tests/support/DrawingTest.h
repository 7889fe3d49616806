#pragma once

#include <string>

#include "engine/render/Image.h"
#include "support/EngineTest.h"

namespace zivo {
class Node;
}

namespace testsupport {

// Scenes drawn into small frames, with test pictures written as PNG files of the test's writable folder.
class DrawingTest : public EngineTest {
 protected:
  void TearDown() override;

  // Quadrants of a square: red top left, green top right, blue bottom left, white bottom right.
  static zivo::Image quadrants(int side);
  // Writes a straight-alpha picture as <writable>/<name>; answers the full path.
  std::string writePicture(const std::string& name, const zivo::Image& straight);
  // Runs a scene holding `content` in a frame and design of width x height and answers the picture of it.
  zivo::Image drawScene(zivo::Node* content, int width, int height);
  // Loads the system font and measures text with it until the test ends.
  void useSystemFont();
};

}  // namespace testsupport
