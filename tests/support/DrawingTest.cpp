/*
 * Builds on the engine fixture to turn a node into a picture: drawScene sizes the view, puts the
 * node on stage and renders it into an image. The helpers around it make test pictures and switch
 * text measuring to a real font, which TearDown undoes.
 */
#include "support/DrawingTest.h"

#include <memory>

#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/platform/GLView.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FreeTypeTextMetrics.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextMetrics.h"

namespace testsupport {

void DrawingTest::TearDown() {
  zivo::TextMetrics::setInstance(nullptr);
  EngineTest::TearDown();
}

zivo::Image DrawingTest::quadrants(int side) {
  zivo::Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // With side 4, columns 0 and 1 are left, 2 and 3 right. An odd side gives the extra column
      // and row to the right and bottom: side 5 splits into 2 and 3.
      bool right = x >= side / 2, bottom = y >= side / 2;
      zivo::Color4B color = !bottom
                                ? (right ? zivo::Color4B(0, 255, 0, 255) : zivo::Color4B(255, 0, 0, 255))
                                : (right ? zivo::Color4B(255, 255, 255, 255) : zivo::Color4B(0, 0, 255, 255));
      image.setPixel(x, y, color);
    }
  }
  return image;
}

std::string DrawingTest::writePicture(const std::string& name, const zivo::Image& straight) {
  std::string path = writablePath() + name;
  // Works on a copy, so the caller's picture keeps its straight alpha.
  zivo::Image premultiplied = straight;
  premultiplied.premultiplyAlpha();
  EXPECT_TRUE(zivo::ImageFile::save(premultiplied, path));
  return path;
}

zivo::Image DrawingTest::drawScene(zivo::Node* content, int width, int height) {
  zivo::GLView* view = zivo::GLView::getInstance();
  // Frame and design have the same size, so one design point covers one pixel and the policy
  // neither scales nor crops.
  view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                zivo::E_RESOLUTION_NO_BORDER);
  zivo::Scene* scene = zivo::Scene::create();
  scene->addChild(content);
  runScene(scene);
  return zivo::Director::getInstance()->getRenderer()->renderFrame();
}

void DrawingTest::useSystemFont() {
  auto face = zivo::FontLibrary::getInstance().getDefaultFace();
  // A failed ASSERT leaves only this function; the calling test carries on unless it checks for
  // the failure.
  ASSERT_TRUE(face) << "fonts-dejavu-core is needed: " << zivo::FontLibrary::kSystemFontPath;
  zivo::TextMetrics::setInstance(std::make_unique<zivo::FreeTypeTextMetrics>(face));
}

}  // namespace testsupport
