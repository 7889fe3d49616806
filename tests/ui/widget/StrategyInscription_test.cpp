/*
 * Checks how an id and a display type together decide the pictures, size and labels of strategy
 * and inscription sprites, and how their marks change what touches report. The appearance tests
 * read parts by node name without staging the widget, while the touch tests first add it to the
 * fixture's scene and register the shared log. Failed builds are judged by both a null result and
 * the logged line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "tests/ui/widget/WidgetTest.h"
#include "ui/widget/InscriptionSprite.h"
#include "ui/widget/StrategyPieceSprite.h"
#include "ui/widget/StrategySprite.h"

namespace {

using zivo::Vec2;

class StrategyInscriptionTest : public widgettest::WidgetSceneTest {
 protected:
  static cardbattle::StrategyInfo Strategy(int id, int level = 3) {
    cardbattle::StrategyInfo record;
    record.m_StrategyUID = 77;
    record.m_StrategyID = id;
    record.m_Level = level;
    return record;
  }
};

TEST_F(StrategyInscriptionTest, StrategyTypesAndRarities) {
  struct Case {
    int id;
    int type;
    const char* background;
    const char* picture;
    zivo::Size size;
    bool levelShown;
  };
  // The id chooses the background, and the type chooses the picture folder, the size and whether a
  // level can appear. Ids 3, 9 and 0 share bak3.png. Id 0 is the empty slot, so its level stays
  // hidden even though the record carries level 3.
  const Case cases[] = {
      {2, 0, "Standard/bak.png", "Standard/5.png", {220, 150}, true},
      {1, 0, "Standard/bak2.png", "Standard/5.png", {220, 150}, true},
      {3, 0, "Standard/bak3.png", "Standard/5.png", {220, 150}, true},
      {9, 0, "Standard/bak3.png", "Standard/5.png", {220, 150}, true},
      {2, 2, "XL/bak.png", "XL/5.png", {300, 300}, false},
      {2, 1, "<none>", "Small/2.png", {100, 100}, false},
      {0, 0, "Standard/bak3.png", "Standard/5.png", {220, 150}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " type " + std::to_string(c.type));
    StrategySprite* strategy = StrategySprite::create(Strategy(c.id), c.type);
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(File(strategy, "background"), c.background);
    EXPECT_EQ(File(strategy, "picture"), c.picture);
    EXPECT_EQ(strategy->getContentSize(), c.size);
    EXPECT_EQ(IsShown(strategy, "levelLabel"), c.levelShown);
    // The background file is still set for an empty slot, so the check above passes while the node
    // itself is hidden.
    if (c.id == 0) {
      EXPECT_FALSE(IsShown(strategy, "background")) << "an empty slot shows nothing";
    }
  }
  StrategySprite* standard = StrategySprite::create(Strategy(2, 7), 0);
  EXPECT_EQ(dynamic_cast<zivo::LabelBMFont*>(standard->findDescendantByName("levelLabel"))->getString(), "7");
  EXPECT_EQ(standard->findDescendantByName("picture")->getPosition(), Vec2(110, 40));

  StrategyPieceSprite* piece = StrategyPieceSprite::create(cardbattle::StrategyPieceInfo{2, 4});
  EXPECT_EQ(piece->getContentSize(), zivo::Size(50, 50));
  // The rift node does not exist until showRift() asks for it.
  EXPECT_EQ(piece->findDescendantByName("rift"), nullptr);
  piece->showRift();
  EXPECT_NE(piece->findDescendantByName("rift"), nullptr);
}

TEST_F(StrategyInscriptionTest, StrategyMarksAndTouches) {
  StrategySprite* strategy = StrategySprite::create(Strategy(2), 0);
  strategy->setPosition(320, 480);
  scene->addChild(strategy);
  strategy->addTargetWithActionForControlEvents(log, &widgettest::EventLog::onEvent, 0xFFFFFFFFu);
  strategy->setStrategyEnabled(false, 1);
  EXPECT_TRUE(IsShown(strategy, "disabledMask"));
  EXPECT_EQ(strategy->findDescendantByName("inDeckMark")->getPosition(), Vec2(0, 150));
  // A disabled strategy still reports the touch down, but the 32 for the release is held back.
  tap(Vec2(320, 480));
  EXPECT_EQ(log->events, (std::vector<unsigned>{1}));
  // Enabling removes the mark nodes instead of hiding them, so pointers to them should not be kept
  // across this call.
  strategy->setStrategyEnabled(true, 0);
  EXPECT_EQ(strategy->findDescendantByName("disabledMask"), nullptr);
  EXPECT_EQ(strategy->findDescendantByName("inDeckMark"), nullptr);
  strategy->setStrategyLock(true);
  strategy->Select(true);
  EXPECT_NE(strategy->findDescendantByName("lockMark"), nullptr);
  EXPECT_TRUE(strategy->IsSelect());
  log->events.clear();
  strategy->EnableLongPress(true);
  touchDown(Vec2(320, 480));
  touchMove(Vec2(360, 480));  // ignored while selected
  // Because the 40 point move is ignored, the hold goes on and 60 frames are enough to report 512.
  // The release after a long press adds no 32.
  step(60);
  touchUp(Vec2(320, 480));
  EXPECT_EQ(log->events, (std::vector<unsigned>{1, 512}));
}

TEST_F(StrategyInscriptionTest, InscriptionTypesAndQualities) {
  struct Case {
    int id;
    int count;
    int type;
    const char* picture;
    float nameSize;
    bool hasCount;
  };
  // The count label needs both type 1 and a count above zero: 2 gives one and 0 does not, while
  // types 0 and 2 leave it out even with a count.
  const Case cases[] = {
      {10, 2, 0, "Inscription/glpBak_1.png", 50, false},
      {11, 2, 1, "Inscription/glpBakS_3.png", 40, true},
      {11, 0, 1, "Inscription/glpBakS_3.png", 40, false},
      {10, 5, 2, "Inscription/icn_shp1.png", 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " type " + std::to_string(c.type));
    InscriptionSprite* inscription = InscriptionSprite::create(c.id, c.count, c.type);
    ASSERT_NE(inscription, nullptr);
    EXPECT_EQ(File(inscription, c.type == 2 ? "icon" : "background"), c.picture);
    auto* name = dynamic_cast<zivo::LabelTTF*>(inscription->findDescendantByName("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Rune " + std::to_string(c.id));
    EXPECT_FLOAT_EQ(name->getFontSize(), c.nameSize);
    EXPECT_EQ(name->getChildrenCount(), 4u) << "four outline copies";
    EXPECT_EQ(inscription->findDescendantByName("count") != nullptr, c.hasCount);
    EXPECT_EQ(inscription->getContentSize(), PictureSize(std::string("UI/") + c.picture));
  }
  InscriptionSprite* listed = InscriptionSprite::create(11, 2, 1);
  auto* count = dynamic_cast<zivo::LabelTTF*>(listed->findDescendantByName("count"));
  EXPECT_EQ(count->getString(), "Owned 2");
  EXPECT_EQ(count->getPosition(), Vec2(0, -45));
  EXPECT_EQ(listed->findDescendantByName("name")->getColor(), zivo::Color3B(192, 220, 244));
  // The label is hidden rather than removed, so the count pointer can still be read afterwards.
  listed->showCount(false);
  EXPECT_FALSE(count->isVisible());

  // A quality without pictures is not an error: the sprite builds with black for both name and
  // outline, which is also what the two colour functions return for 7.
  InscriptionSprite* odd = InscriptionSprite::create(12, 1, 2);
  ASSERT_NE(odd, nullptr) << "quality 7 has no pictures but builds";
  EXPECT_EQ(odd->findDescendantByName("name")->getColor(), zivo::Color3B(0, 0, 0));
  EXPECT_EQ(odd->findDescendantByName("name")->getChildren().front()->getColor(), zivo::Color3B(0, 0, 0));
  EXPECT_EQ(InscriptionSprite::getWordColor(7), zivo::Color3B(0, 0, 0));
  EXPECT_EQ(InscriptionSprite::getStorkeColor(7), zivo::Color3B(0, 0, 0));
  EXPECT_EQ(InscriptionSprite::getStorkeColor(2), zivo::Color3B(0, 51, 0));
  // Id 0 is accepted as well and takes a fixed name instead of a numbered one.
  EXPECT_EQ(dynamic_cast<zivo::LabelTTF*>(InscriptionSprite::create(0, 1, 2)->findDescendantByName("name"))
                ->getString(),
            "Random");

  // Ids 13 and 99 both give null, but the log tells the causes apart: the line for 13 names the
  // skill id, the one for 99 the inscription id. The capture has to be in place before the first
  // create.
  testsupport::LogCapture lines;
  EXPECT_EQ(InscriptionSprite::create(13, 1, 0), nullptr);
  EXPECT_TRUE(lines.contains("inscription skill id 13 error"));
  EXPECT_EQ(InscriptionSprite::create(99, 1, 0), nullptr);
  EXPECT_TRUE(lines.contains("99 inscription id error"));
}

TEST_F(StrategyInscriptionTest, AConflictingInscriptionRefusesTouchesAndShowsItsTag) {
  InscriptionSprite* inscription = InscriptionSprite::create(11, 2, 1);
  inscription->setPosition(320, 480);
  scene->addChild(inscription);
  inscription->addTargetWithActionForControlEvents(log, &widgettest::EventLog::onEvent, 0xFFFFFFFFu);
  inscription->EnableLongPress(true);
  EXPECT_FALSE(IsShown(inscription, "conflictTag"));
  inscription->setConflictEnabled(false);
  EXPECT_TRUE(IsShown(inscription, "conflictTag"));
  // A conflict blocks even the touch down, unlike a disabled strategy, which still reports 1.
  // Holding for 60 frames shows that the long press is blocked too, although it was enabled.
  touchDown(Vec2(320, 480));
  step(60);
  touchUp(Vec2(320, 480));
  EXPECT_TRUE(log->events.empty());
  inscription->setConflictEnabled(true);
  EXPECT_FALSE(IsShown(inscription, "conflictTag"));
  tap(Vec2(320, 480));
  EXPECT_EQ(log->events, (std::vector<unsigned>{1, 32}));
}

}  // namespace
