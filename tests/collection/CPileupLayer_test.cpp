/*
 * Checks how piled layers pass touches on: piling a layer onto another puts it into the running
 * scene, makes the lower layer its listener and turns touches off there and in its child layer,
 * while close removes the upper layer and shows the listener again.
 */
#include "collection/pileup/CPileupLayer.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

class CPileupLayerTest : public testsupport::EngineTest {};

TEST_F(CPileupLayerTest, TheLayerOnTopTakesTheTouchesUntilItCloses) {
  zivo::Scene* scene = zivo::Scene::create();
  runScene(scene);
  zivo::Node* screen = zivo::Node::create();  // the lower layer need not sit in the scene itself
  scene->addChild(screen);
  CPileupLayer* below = CPileupLayer::create();
  below->setTouchEnabled(true);
  zivo::Layer* part = zivo::Layer::create();
  part->setTouchEnabled(true);
  below->addChild(part);
  screen->addChild(below);

  // Held by a RefPtr because close takes the layer out of its parent, and the test still reads it
  // afterwards.
  zivo::RefPtr<CPileupLayer> above = CPileupLayer::create();
  below->addChildPiledLayer(above.get(), true);
  EXPECT_EQ(above->getParent(), scene);
  EXPECT_EQ(above->GetListenerTarget(), below);
  EXPECT_FALSE(below->isTouchEnabled());
  EXPECT_FALSE(part->isTouchEnabled());

  below->setVisible(false);
  above->close();
  EXPECT_EQ(above->getParent(), nullptr) << "removed where it was put";
  EXPECT_TRUE(below->isVisible());
  EXPECT_FALSE(below->isTouchEnabled());
  EXPECT_TRUE(part->isTouchEnabled());
}

TEST_F(CPileupLayerTest, CloseWithoutAListenerDoesNothing) {
  zivo::Scene* scene = zivo::Scene::create();
  runScene(scene);
  CPileupLayer* layer = CPileupLayer::create();
  scene->addChild(layer);
  layer->close();
  EXPECT_EQ(layer->getParent(), scene);
}

}  // namespace
