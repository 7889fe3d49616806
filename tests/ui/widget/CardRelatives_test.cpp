/*
 * Builds the small relatives of the card sprite from ids or records, drives them with simulated
 * touches and compares the resulting pictures, positions and control events. The slot and mini
 * card tests stage their widget and subscribe the shared log before the first touch. The log is
 * cleared between phases, so an expected list covers just the gestures since the last clear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "tests/ui/widget/WidgetTest.h"
#include "ui/widget/CGCardSpriteMini.h"
#include "ui/widget/CardSpriteInDeck.h"
#include "ui/widget/CardVipLevelSprite.h"

namespace {

using zivo::Vec2;

class CardRelativesTest : public widgettest::WidgetSceneTest {};

TEST_F(CardRelativesTest, ALineupSlotDragsAndReportsEveryRelease) {
  cardbattle::CardInfo record;
  record.MakeInfo(1, 1, 1);
  CardSpriteInDeck* slot = CardSpriteInDeck::create(record);
  slot->setPosition(320, 480);
  scene->addChild(slot);
  // The mask has all 32 bits set, so no event kind is filtered out and an unexpected report would
  // also fail the list comparison.
  slot->addTargetWithActionForControlEvents(log, &widgettest::EventLog::onEvent, 0xFFFFFFFFu);

  tap(Vec2(320, 480));
  EXPECT_EQ(log->events, (std::vector<unsigned>{1, 32})) << "no drag report while dragging is off";
  log->events.clear();

  slot->SetDragEnabled(true);
  tap(Vec2(320, 480));
  EXPECT_EQ(log->events, (std::vector<unsigned>{1, 32, 4}));
  log->events.clear();

  touchDown(Vec2(320, 480));
  // A move of 20 points starts the drag and raises the slot but leaves it in place; the next move
  // carries it to the finger. The release then gives 64 instead of 32, because the finger moved,
  // followed by the drag report 4.
  touchMove(Vec2(340, 480));
  EXPECT_TRUE(slot->IsDragging());
  EXPECT_EQ(slot->getZOrder(), CardSpriteInDeck::kDragZOrder);
  EXPECT_EQ(slot->getPosition(), Vec2(320, 480)) << "follows only from the move after the one that crossed";
  touchMove(Vec2(400, 500));
  EXPECT_EQ(slot->getPosition(), Vec2(400, 500));
  touchUp(Vec2(400, 500));
  EXPECT_FALSE(slot->IsDragging());
  EXPECT_EQ(slot->getZOrder(), 0);
  EXPECT_EQ(log->events, (std::vector<unsigned>{1, 64, 4}));
  log->events.clear();

  // A cancelled drag ends too, back where it began.
  slot->setPosition(320, 480);
  touchDown(Vec2(320, 480));
  touchMove(Vec2(340, 480));
  touchMove(Vec2(400, 500));
  touchCancel(Vec2(400, 500));
  EXPECT_FALSE(slot->IsDragging());
  EXPECT_EQ(slot->getZOrder(), 0);
  EXPECT_EQ(slot->getPosition(), Vec2(320, 480));
  EXPECT_EQ(log->events, (std::vector<unsigned>{1, 128, 4}));

  // A slot made without a record still builds; its content node exists but is hidden.
  CardSpriteInDeck* empty = CardSpriteInDeck::create();
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->GetContent()->isVisible());
}

TEST_F(CardRelativesTest, AMiniCardShowsTheHeadOfItsCard) {
  struct Case {
    int cardId;
    bool talk;
    const char* head;
    const char* frame;
  };
  // With talk set, card 1 takes touxiangTalk.png instead of touxiang1.png; ids 1001 and 1003 get
  // that frame even with talk false. Where no head picture is found, img_eptCrd.png is shown and
  // the widget still builds.
  const Case cases[] = {
      {1, false, "Small/1.png", "Card/touxiang1.png"},
      {1, true, "Small/1.png", "Card/touxiangTalk.png"},
      {1001, false, "Small/1001.png", "Card/touxiangTalk.png"},
      {1003, false, "CardGuide/img_eptCrd.png", "Card/touxiangTalk.png"},
      {7, false, "CardGuide/img_eptCrd.png", "Card/touxiang0.png"},  // its small picture is missing
  };
  // The capture must exist before the loop, as the line about card 7 is logged while that card is
  // built.
  testsupport::LogCapture lines;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cardId);
    CGCardSpriteMini* mini = CGCardSpriteMini::create(c.cardId, c.talk);
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(File(mini, "headImage"), c.head);
    EXPECT_EQ(File(mini, "headFrame"), c.frame);
    EXPECT_EQ(mini->getContentSize(), PictureSize("UI/Card/touxiangBG.png"));
  }
  EXPECT_TRUE(lines.contains("not find card card/Small/7.png"));

  CGCardSpriteMini* mini = CGCardSpriteMini::create(1, 4, 2, false, false);
  EXPECT_EQ(mini->GetCardInfo().m_Level, 4);
  EXPECT_EQ(mini->GetCardInfo().m_tradeable, 0);
  mini->setPosition(100, 100);
  mini->EnableLongPress(true);
  scene->addChild(mini);
  mini->addTargetWithActionForControlEvents(log, &widgettest::EventLog::onEvent, 0xFFFFFFFFu);
  tap(Vec2(100, 100));
  // The finger ends where it began, yet the release reports 64: the 40 point move on the way is
  // remembered until the touch ends.
  touchDown(Vec2(100, 100));
  touchMove(Vec2(100, 140));
  touchUp(Vec2(100, 100));
  EXPECT_EQ(log->events, (std::vector<unsigned>{1, 32, 1, 64}));
}

TEST_F(CardRelativesTest, TheVipTagShowsItsLevel) {
  CardVipLevelSprite* tag = CardVipLevelSprite::create(1);
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(File(tag, "level"), "VipMenu/tag_vip1.png");
  EXPECT_EQ(tag->findDescendantByName("level")->getPosition(), Vec2(70, 0));
  EXPECT_EQ(tag->findDescendantByName("tag")->getPosition(), Vec2(0, 1));
  tag->changeLevel(2);
  EXPECT_EQ(File(tag, "level"), "VipMenu/tag_vip2.png");
  EXPECT_EQ(tag->GetLevel(), 2);
  tag->changeLevel(2);
  EXPECT_EQ(File(tag, "level"), "VipMenu/tag_vip2.png");
  // Level 9 is refused with null, so callers have to check the result before use.
  EXPECT_EQ(CardVipLevelSprite::create(9), nullptr);
  scene->addChild(tag);
  EXPECT_FALSE(tag->isRunning()) << "takes no touches and runs nothing";
}

}  // namespace
