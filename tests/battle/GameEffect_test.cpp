/*
 * Checks a single effect from creation to removal, together with the static helpers that build its
 * animated sprites. An effect is created for a target, attached to a parent and driven by scene
 * steps: its first step runs the hook that refreshes the target card, and once its lifetime is
 * over a step takes it off. The tests step close to either side of each limit and read the node
 * tree, the card's numbers or the sprite. The last one lets the target die or leave the board
 * midway.
 */
#include "battle/GameEffect.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "battle/GameEffectFactory.h"
#include "engine/scene/LabelBMFont.h"
#include "support/LogCapture.h"
#include "tests/battle/EffectTest.h"
#include "ui/widget/CLabelNumberHP.h"

namespace {

using zivo::Vec2;

class GameEffectTest : public effecttest::EffectTest {
 protected:
  // Creates an effect by class name and attaches it, bypassing the player, so there is no queue,
  // wait or sound. Without a target the effect comes back unattached. EXPECT_NE does not end the
  // test, hence the second check for null before attaching.
  GameEffect* On(zivo::Node* target, const std::string& name, int param = -1) {
    GameEffect* effect = GameEffectFactory::Create(name, target, param);
    EXPECT_NE(effect, nullptr) << name;
    if (effect && target) target->addChild(effect, 1);
    return effect;
  }
  // The label is used unchecked, so the card must already show its waiting turns when this is
  // called.
  static std::string PrepareText(CardSprite* card) {
    return static_cast<zivo::LabelBMFont*>(card->findDescendantByName("prepareLabel"))->getString();
  }
};

TEST_F(GameEffectTest, LifetimeFollowsTheSpeed) {
  const float expected[] = {0, 0.7f, 0.5f, 1.0f / 3};
  for (int speed = 1; speed <= 3; ++speed) {
    SetSpeed(speed);
    GameEffect* effect = On(Spot(Vec2(320, 480)), "GameEffectDelay");
    // The class asks for half a second: 0.5 x 0.7 = 0.35 at speed 1 and 0.25 at speed 2.
    EXPECT_FLOAT_EQ(effect->getLifeTime(), 0.5f * expected[speed]) << speed;
    // The setter takes unscaled seconds and the speed rule applies to them as well, so passing an
    // already scaled time would shorten it twice.
    effect->setLifeTime(1.0f);
    EXPECT_FLOAT_EQ(effect->getLifeTime(), expected[speed]) << speed;
  }
  SetSpeed(2);
  EXPECT_FLOAT_EQ(On(Spot(Vec2(320, 480)), "GameEffectStrategyRare0")->getLifeTime(), 2) << "not scaled";
  EXPECT_FLOAT_EQ(On(Spot(Vec2(320, 480)), "GameEffectMiss")->getLifeTime(), 1) << "the base's second";
}

TEST_F(GameEffectTest, FirstStepRunsTheHookAndTheStepAfterTheLastRemoves) {
  zivo::Node* target = Spot(Vec2(320, 480));
  GameEffect* effect = On(target, "GameEffectNone");
  EXPECT_EQ(effect->getPosition(), Vec2(120, 180)) << "the target's centre in its own space";
  EXPECT_FALSE(effect->isStarted());
  step();
  EXPECT_TRUE(effect->isStarted());
  EXPECT_EQ(Effects(target).size(), 1u) << "every effect lives one step";
  step();
  EXPECT_TRUE(Effects(target).empty());

  // The pointer holds a reference, so getParent can still be asked after the effect has removed
  // itself from the scene.
  Zivo2dPtr<GameEffect> loose = GameEffectFactory::Create("GameEffectSkillHeal", nullptr);
  ASSERT_NE(loose.get(), nullptr);
  EXPECT_EQ(loose->getPosition(), Vec2()) << "no target, no centring";
  scene->addChild(loose);
  stepSeconds(0.8);
  EXPECT_EQ(loose->getParent(), nullptr) << "an effect without target still ends";
}

TEST_F(GameEffectTest, TheFirstStepRefreshesTheTargetCardUnlessTold) {
  CardSprite* refreshed = BattleCard(Vec2(200, 400));
  CardSprite* kept = BattleCard(Vec2(440, 400));
  // Changes only the card's data. The widget goes on showing the 300 it was built with until
  // something refreshes it.
  refreshed->GetCard()->m_hp = 250;
  kept->GetCard()->m_hp = 250;
  On(refreshed, "GameEffectSkillHeal");
  // Has to come before the first step, which is when the flag is read.
  On(kept, "GameEffectSkillHeal")->setRefreshCard(false);
  // Creating and attaching the effect does not refresh yet, so the old number stays until the
  // step.
  EXPECT_EQ(refreshed->GetHpNumber()->GetNumber(), 300);
  step();
  EXPECT_EQ(refreshed->GetHpNumber()->GetNumber(), 250);
  EXPECT_EQ(kept->GetHpNumber()->GetNumber(), 300);

  // The cooldown effects refresh the waiting turns instead.
  CardSprite* waiting = BattleCard(Vec2(320, 700));
  // Puts the turn label on the card before the data changes, so the 4 seen later can only come
  // from the effect.
  waiting->UpdatePrepareTurns();
  waiting->GetCard()->m_wait = 4;
  waiting->GetCard()->m_hp = 100;
  On(waiting, "GameEffectStaticCdReduce");
  step();
  EXPECT_EQ(PrepareText(waiting), "4");
  // The data says 100 by now; the old 300 proves that this class leaves the hit points alone.
  EXPECT_EQ(waiting->GetHpNumber()->GetNumber(), 300);
}

TEST_F(GameEffectTest, ReviveRaisesItsTargetWhileOnStage) {
  zivo::Node* target = Spot(Vec2(320, 480));
  On(target, "GameEffectSkillRevive");
  // The order rises on attaching, before any step has run, and falls back to 0 when the effect
  // leaves.
  EXPECT_EQ(target->getZOrder(), 2);
  stepSeconds(0.6);
  EXPECT_EQ(target->getZOrder(), 2);
  stepSeconds(0.05);
  EXPECT_TRUE(Effects(target).empty());
  EXPECT_EQ(target->getZOrder(), 0);
}

TEST_F(GameEffectTest, FramesFromNumberedFilesStopAtTheFirstMissingFile) {
  // Twelve of the seventeen frame files.
  const std::string folder = writablePath() + "Effect/Partial/";
  ASSERT_TRUE(zivo::FileUtils::getInstance()->createDirectories(folder));
  for (int i = 1; i <= 12; ++i) {
    // The file names have two digits, so 1 to 9 need a leading zero.
    const std::string name = (i < 10 ? "0" : "") + std::to_string(i) + ".png";
    writePicture("Effect/Partial/" + name,
                 zivo::Image(8, 8, zivo::Color4B(static_cast<uint8_t>(i * 20), 0, 0, 255)));
  }
  testsupport::LogCapture log;
  zivo::Sprite* sprite = GameEffect::createAnimationEffectByFiles("Partial", 17, 0.1f, false, false);
  ASSERT_NE(sprite, nullptr);
  // Exactly one message: loading stops at 13 and does not try 14 to 17.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"effect file not exists: Effect/Partial/13.png"});
  scene->addChild(sprite);
  // The twelfth picture shows from 1.1 s to 1.2 s, so 1.15 s falls in its middle and the action is
  // still running.
  stepSeconds(1.15);
  EXPECT_NE(sprite->getFileName().find("Effect/Partial/12.png"), std::string::npos) << sprite->getFileName();
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
  stepSeconds(0.1);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "twelve frames of 0.1 s";
}

TEST_F(GameEffectTest, RepeatCountsHoldFrames) {
  zivo::Sprite* sprite =
      GameEffect::createAnimationEffectByPlist("skl_spine", 3, 0.1f, false, {1, 1, 5}, false);
  ASSERT_NE(sprite, nullptr);
  scene->addChild(sprite);
  struct At {
    double seconds;
    int frame;
  };
  const At at[] = {{0.05, 1}, {0.15, 2}, {0.25, 3}, {0.65, 3}};
  double now = 0;
  for (const At& a : at) {
    // The table holds absolute times, but stepSeconds advances by a difference.
    stepSeconds(a.seconds - now);
    now = a.seconds;
    EXPECT_EQ(ShownFrame(sprite, "skl_spine", 15), a.frame) << a.seconds;
  }
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
  stepSeconds(0.1);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "seven frame times";
}

TEST_F(GameEffectTest, TheCaptionWaitsThenRisesAndFades) {
  zivo::Sprite* caption = GameEffect::createFadeEffect("Effect/Static/Dodge.png");
  ASSERT_NE(caption, nullptr);
  scene->addChild(caption);
  stepSeconds(0.35);
  EXPECT_EQ(caption->getOpacity(), 255);
  EXPECT_NEAR(caption->getPositionY(), 40, 1.5) << "half of the 80-point rise in half of 0.7 s";
  stepSeconds(0.35);
  EXPECT_NEAR(caption->getPositionY(), 80, 0.01);
  // At 0.7 s the fade has run 0.2 of its 0.35 s, which leaves an opacity of about 109.
  EXPECT_NEAR(caption->getOpacity(), 255 * (1 - 0.2 / 0.35), 8) << "the fade runs from 0.5 s over 0.35 s";
  stepSeconds(0.2);
  EXPECT_EQ(caption->getOpacity(), 0);
  EXPECT_EQ(GameEffect::createFadeEffect("Effect/Static/NoSuchCaption.png"), nullptr);

  // At speed 3 the caption's effect ends before the fade begins.
  SetSpeed(3);
  zivo::Node* target = Spot(Vec2(320, 480));
  GameEffect* effect = On(target, "GameEffectStaticDodge");
  zivo::Sprite* picture = Picture(effect);
  // The picture goes down with its effect, so an extra reference keeps it readable; the release at
  // the end balances it.
  picture->retain();
  stepSeconds(0.34);
  step();
  EXPECT_TRUE(Effects(target).empty());
  // The caption's own timing is not scaled. Divided by 3, the fade would have been over by about
  // 0.28 s and the opacity would be 0 here.
  EXPECT_EQ(picture->getOpacity(), 255);
  picture->release();
}

TEST_F(GameEffectTest, ATargetCardThatDiesMidEffect) {
  zivo::Node* layer = zivo::Node::create();
  scene->addChild(layer, 50);
  Player()->SetAboveEffectNode(layer);

  // The card dies while its effects play: it goes to the tomb, the effects end on it as planned.
  CardSprite* dying = BattleCard(Vec2(200, 400));
  Player()->PlayEffect(BattleCard(Vec2(440, 400)), {dying}, 0, -1);
  // The effect exists but has not had its first step, so it picks up this value when it refreshes
  // the card.
  dying->GetCard()->m_hp = 0;
  dying->GetCard()->m_state = cardbattle::Card::E_DEAD;
  // Uses the hold that PlayEffect has just set, so the request has to come first.
  dying->RunActionMoveTo(Vec2(580, 130), Player()->GetWaitTime(), true, false);
  stepSeconds(0.8);
  EXPECT_TRUE(Effects(dying).empty());
  EXPECT_EQ(dying->getPosition(), Vec2(580, 130));
  EXPECT_EQ(dying->GetHpNumber()->GetNumber(), 0) << "the effect's first step showed the new values";

  // Its widget leaves the board (with clean-up) while an effect for it plays on the effect layer, and while
  // it is itself the acting card.
  Player()->Clear();
  CardSprite* gone = BattleCard(Vec2(200, 400));
  // Drains the pool, so that from here the scene and the effects are what keeps the card alive.
  step();
  Player()->PlayEffect(gone, {gone}, 57, -1);
  ASSERT_EQ(Effects(layer).size(), 1u);
  EXPECT_EQ(gone->GetContent()->getPosition(), Vec2(0, CardSprite::kRaise));
  gone->GetCard()->m_hp = 10;
  // The effect on the layer is no child of the card and survives this. The reads of gone below
  // rely on that effect still holding the card.
  gone->removeFromParent();
  EXPECT_EQ(gone->GetContent()->getPosition(), Vec2()) << "the active state ended with the card";
  step();
  EXPECT_TRUE(Effects(layer).front()->isStarted());
  EXPECT_EQ(gone->GetHpNumber()->GetNumber(), 10) << "the card is still there for the effect's first step";
  // Once the effect has ended nothing is sure to hold the card, so gone is not touched again.
  stepSeconds(0.6);
  EXPECT_TRUE(Effects(layer).empty());
  step();
}

}  // namespace
