/*
 * Builds node trees from layout fixtures and inline XML, then checks the nodes, their timelines
 * and the null result for bad input. read() makes a new loader library and reader per call, can
 * add a loader for the class name tag_stp, and leaves the reader's animation manager in
 * m_animations, or null when the read failed. Timeline tests add the root to the running scene
 * before they expect movement, and advance time with step(), where 30 frames cover half a second.
 */
#include "engine/layout/LayoutReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/layout/StandardNodeLoaders.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/EngineLogCapture.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

namespace {

using zivo::LayoutAnimationManager;
using zivo::LayoutReader;
using zivo::Node;
using zivo::NodeLoaderLibrary;

// A custom node whose init sets its own state and adds a child, and which forwards its opacity.
class PassedStamp : public zivo::Sprite {
 public:
  static PassedStamp* create() {
    auto* stamp = new PassedStamp();
    return zivo::finishCreate(stamp, stamp->init());
  }
  bool init() override {
    if (!Sprite::init()) return false;
    // No child exists yet, so this first call forwards to nobody and seen gets 50. The child added
    // below takes its opacity from the next call, the one made with the file's value.
    setOpacity(50);
    Node* mark = Node::create();
    mark->setName("fromInit");
    addChild(mark);
    return true;
  }
  void setOpacity(uint8_t opacity) override {
    Sprite::setOpacity(opacity);
    seen.push_back(opacity);
    for (Node* child : getChildren()) child->setOpacity(opacity);
  }
  std::vector<int> seen;
};

class NewLevelStamp : public zivo::Sprite {
 public:
  static NewLevelStamp* create() {
    auto* stamp = new NewLevelStamp();
    return zivo::finishCreate(stamp, stamp->init());
  }
};

class PassedStampLoader : public zivo::NodeLoaderFor<PassedStampLoader, PassedStamp, zivo::SpriteLoader> {};
class NewLevelStampLoader
    : public zivo::NodeLoaderFor<NewLevelStampLoader, NewLevelStamp, zivo::SpriteLoader> {};

class LayoutReaderTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zivo::FileUtils::getInstance()->addSearchRoot(testsupport::fixturePath("engine"));
    m_scene = runScene();
  }
  Node* read(const std::string& file, zivo::NodeLoader* stampLoader = nullptr) {
    // A library per read keeps registrations apart: a stamp loader given to one call is unknown to
    // the next. Without a loader for tag_stp, stamp.ccbi cannot be read at all.
    NodeLoaderLibrary* library = NodeLoaderLibrary::createWithStandardLoaders();
    if (stampLoader) library->registerCCNodeLoader("tag_stp", stampLoader);
    LayoutReader* reader = LayoutReader::create(library);
    Node* root = reader->readNodeGraphFromFile("layouts/" + file, m_scene);
    m_animations = root ? reader->getAnimationManager() : nullptr;
    return root;
  }
  zivo::Scene* m_scene = nullptr;
  LayoutAnimationManager* m_animations = nullptr;
};

TEST_F(LayoutReaderTest, EachReadResolvesACustomNameThroughItsOwnLibrary) {
  Node* passed = read("stamp.ccbi", PassedStampLoader::loader());
  Node* fresh = read("stamp.ccbi", NewLevelStampLoader::loader());
  ASSERT_TRUE(passed && fresh);
  EXPECT_NE(dynamic_cast<PassedStamp*>(passed->getChildByName("stamp")), nullptr);
  EXPECT_NE(dynamic_cast<NewLevelStamp*>(fresh->getChildByName("stamp")), nullptr);
  testsupport::EngineLogCapture log;
  EXPECT_EQ(read("stamp.ccbi"), nullptr);
  EXPECT_TRUE(log.contains("tag_stp"));
}

TEST_F(LayoutReaderTest, TheFilesPropertiesFollowTheCustomInitAndItsChildrenFollowTheInitsChildren) {
  Node* root = read("stamp.ccbi", PassedStampLoader::loader());
  ASSERT_NE(root, nullptr);
  auto* stamp = dynamic_cast<PassedStamp*>(root->getChildByName("stamp"));
  ASSERT_NE(stamp, nullptr);
  // The 50 is from init and the 200 from the file, so the file's value is set last and exactly
  // once.
  EXPECT_EQ(stamp->seen, (std::vector<int>{50, 200}));
  EXPECT_EQ(stamp->getChildByName("fromInit")->getOpacity(), 200);
  ASSERT_EQ(stamp->getChildrenCount(), 2u);
  EXPECT_EQ(stamp->getChildren()[0]->getName(), "fromInit");
  EXPECT_EQ(stamp->getChildren()[1]->getName(), "shine");
  EXPECT_EQ(stamp->getChildren()[1]->getContentSize(), zivo::Size(24, 16));
  EXPECT_EQ(stamp->getPosition(), zivo::Vec2(10, 20));
  EXPECT_EQ(stamp->getTag(), 7);
  EXPECT_EQ(stamp->getZOrder(), 2);
  auto* caption = dynamic_cast<zivo::LabelTTF*>(root->getChildByName("caption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->getString(), "X1.50");
  EXPECT_EQ(caption->getFontSize(), 20);
  EXPECT_EQ(root->getUserObject(), m_animations);
}

TEST_F(LayoutReaderTest, TheAutoPlaySequenceRunsOnStageAndChainsToTheNext) {
  Node* root = read("timeline.ccbi");
  ASSERT_NE(root, nullptr);
  auto* glow = static_cast<zivo::Sprite*>(root->getChildByName("glow"));
  zivo::SpriteFrameCache* frames = zivo::SpriteFrameCache::getInstance();
  std::vector<std::string> completed;
  m_animations->setCompletionCallback(
      [&] { completed.push_back(m_animations->getLastCompletedSequenceName()); });
  // The root is not in a scene yet, so without this reference the pool would free it during the
  // frames below. It can be released after addChild because the scene then holds its own.
  root->retain();
  // Twenty frames off stage leave the opacity at 0: the sequence waits for the root to enter the
  // scene.
  step(20);
  EXPECT_EQ(glow->getOpacity(), 0);

  m_scene->addChild(root);
  root->release();
  // Halfway through the 30-frame fade from 0 to 255 the value is 127.5, rounded to 128.
  step(15);
  EXPECT_EQ(glow->getOpacity(), 128);
  EXPECT_TRUE(glow->isFrameDisplayed(frames->spriteFrameByName("spark_02.png")));
  step(15);
  EXPECT_EQ(glow->getOpacity(), 255);
  EXPECT_EQ(completed, (std::vector<std::string>{"fade"}));
  EXPECT_EQ(m_animations->getRunningSequenceName(), "hold");
  step(15);
  EXPECT_EQ(completed, (std::vector<std::string>{"fade", "hold"}));
  EXPECT_EQ(m_animations->getRunningSequenceName(), "");
}

TEST_F(LayoutReaderTest, ACompletionCallbackMayRestartItsSequence) {
  Node* root = read("timeline.ccbi");
  ASSERT_NE(root, nullptr);
  m_scene->addChild(root);
  Node* glow = root->getChildByName("glow");
  int blinks = 0;
  // The callback runs as blink ends and starts it again while the completion is still being
  // reported. The frames below add up to 14 + 6 + 76 = 96, enough for three full passes and part
  // of a fourth, so blinks is 3 while blink is still running.
  m_animations->setCompletionCallback([&] {
    ++blinks;
    m_animations->runSequence("blink");
  });
  ASSERT_TRUE(m_animations->runSequence("blink"));
  step(14);
  EXPECT_TRUE(glow->isVisible());
  step(6);
  EXPECT_FALSE(glow->isVisible());
  EXPECT_EQ(glow->getPositionX(), 0);
  step(76);
  EXPECT_EQ(blinks, 3);
  EXPECT_EQ(m_animations->getRunningSequenceName(), "blink");
  EXPECT_FALSE(m_animations->runSequence("missing"));
}

TEST_F(LayoutReaderTest, ATweenLeadsIntoTheSequenceAndReturnsPropertiesItDoesNotAnimate) {
  Node* root = read("timeline.ccbi");
  ASSERT_NE(root, nullptr);
  m_scene->addChild(root);
  Node* glow = root->getChildByName("glow");
  step(30);
  ASSERT_EQ(glow->getOpacity(), 255);
  // The tween of 0.5 s takes 30 frames. blink does not animate opacity, so that moves from 255
  // back to 0, its value before the fade, and passes 127.5, shown as 128, after 15 frames.
  m_animations->runSequence("blink", 0.5f);
  step(15);
  EXPECT_EQ(glow->getOpacity(), 128);
  step(15);
  EXPECT_EQ(glow->getOpacity(), 0);
  EXPECT_TRUE(glow->isVisible());
}

TEST_F(LayoutReaderTest, AMissingOrMalformedLayoutReadsAsNull) {
  // Among the faults are a second root node, a position with one number, a track or next link
  // naming an undeclared sequence, a key at time 2 in a sequence of duration 1, and a duration
  // that is no number. A single one makes the whole read fail; no partial tree comes back.
  const char* cases[] = {
      "not xml",
      "<other/>",
      "<layout></layout>",
      "<layout><node class=\"Node\"/><node class=\"Node\"/></layout>",
      "<layout><node class=\"Node\" position=\"1\"/></layout>",
      "<layout><node class=\"Node\" colour=\"1,2,3\"/></layout>",
      "<layout><node class=\"Sprite\" image=\"images/missing.png\"/></layout>",
      "<layout><node class=\"Node\"><track sequence=\"none\" property=\"opacity\"/></node></layout>",
      "<layout><sequence id=\"0\" name=\"a\" duration=\"1\"/><node class=\"Node\"><track sequence=\"a\" "
      "property=\"opacity\"><key time=\"2\" value=\"1\"/></track></node></layout>",
      "<layout><sequence id=\"0\" name=\"a\" duration=\"1\" next=\"b\"/><node class=\"Node\"/></layout>",
      "<layout><sequence id=\"0\" name=\"a\" duration=\"nan\"/><node class=\"Node\"/></layout>",
  };
  testsupport::EngineLogCapture log;
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    LayoutReader* reader = LayoutReader::create(NodeLoaderLibrary::createWithStandardLoaders());
    EXPECT_EQ(reader->readNodeGraphFromData(text, std::strlen(text)), nullptr);
  }
  EXPECT_EQ(read("missing.ccbi"), nullptr);
  EXPECT_TRUE(log.contains("layouts/missing.ccbi"));
}

}  // namespace
