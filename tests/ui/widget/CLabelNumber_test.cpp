/*
 * Steps number labels frame by frame and checks the text, colour and floating change label they
 * show. A label is put on the stage, given a number that it either shows at once or rolls to, and
 * then read after chosen frames. The second argument of SetNumber picks showing at once, and the
 * third makes the value the reference for later colours. Most expectations rest on a roll lasting
 * 60 frames of a sixtieth of a second.
 */
#include "ui/widget/CLabelNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "ui/widget/CLabelNumberAttack.h"
#include "ui/widget/CLabelNumberHP.h"

namespace {

constexpr const char* kFont = "fonts/number.fnt";

class CLabelNumberTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = runScene();
  }
  template <class T>
  T* OnStage(T* label) {
    scene->addChild(label);
    return label;
  }
  // The texts shown after each frame of `frames` frames of dt.
  std::vector<int> Roll(CLabelNumber* label, int frames, float dt) {
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
      step(1, dt);
      // std::stoi throws on text that is not a number, so a label needs a value before it is
      // rolled.
      shown.push_back(std::stoi(label->GetLabel()->getString()));
    }
    return shown;
  }
  zivo::Scene* scene = nullptr;
};

TEST_F(CLabelNumberTest, RollsToItsTargetInSixtyFramesOrHalfAsManyLongFrames) {
  struct Case {
    float dt;
    int frames;
    int stride;
  };
  // The roll follows time, not the number of frames. From 100 to 160 it shows 101, 102 and so on
  // at 60 frames a second, and 102, 104 and so on at 30, and both end after one second.
  for (const Case& c : {Case{1.0f / 60, 60, 1}, Case{1.0f / 30, 30, 2}}) {
    SCOPED_TRACE(c.frames);
    CLabelNumber* label = OnStage(CLabelNumber::create(kFont));
    label->SetNumber(100, true, false);
    EXPECT_EQ(label->SetNumber(160, false, false), 60);
    std::vector<int> shown = Roll(label, c.frames, c.dt);
    for (int i = 0; i < c.frames; ++i) EXPECT_EQ(shown[i], 100 + (i + 1) * c.stride) << "frame " << i + 1;
    EXPECT_EQ(label->GetRollFrames(), 0);
    // Frames after the end must not carry the number past its target.
    Roll(label, 5, c.dt);
    EXPECT_EQ(label->GetLabel()->getString(), "160");
  }
}

TEST_F(CLabelNumberTest, NegativeValuesShowZeroAndTheChangeIsMeasuredToZero) {
  CLabelNumber* label = OnStage(CLabelNumber::create(kFont));
  label->SetNumber(10, true, false);
  // The -5 is raised to 0 first, so the returned change is 0 - 10 = -10 and not -15.
  EXPECT_EQ(label->SetNumber(-5, true, false), -10);
  EXPECT_EQ(label->GetLabel()->getString(), "0");
  CLabelNumber* fresh = OnStage(CLabelNumber::create(kFont));
  // A label without an earlier value reports no change for its first one.
  EXPECT_EQ(fresh->SetNumber(-5, false, false), 0);
  EXPECT_EQ(fresh->SetNumber(0, false, false), 0);
}

TEST_F(CLabelNumberTest, ARollStartedDuringARollGoesOnFromTheShownValue) {
  CLabelNumber* label = OnStage(CLabelNumber::create(kFont));
  label->SetNumber(0, true, false);
  label->SetNumber(60, false, false);
  Roll(label, 30, kFrame);
  EXPECT_EQ(label->GetLabel()->getString(), "30");
  // The new roll covers 30 to 0 in 60 frames, half a point each. The first frame is at 29.5 and
  // shows 29; a start from the old target 60 would show 59.
  label->SetNumber(0, false, false);
  std::vector<int> back = Roll(label, 60, kFrame);
  EXPECT_EQ(back.front(), 29);
  EXPECT_EQ(back.back(), 0);
}

TEST_F(CLabelNumberTest, ClearEffectLeavesTheHalfRolledNumberUntilTheNextSet) {
  CLabelNumber* label = OnStage(CLabelNumber::create(kFont));
  label->SetNumber(0, false, false);
  label->SetNumber(60, false, false);
  Roll(label, 20, kFrame);
  // Stops the roll 20 frames in, so the text stays at 20 while GetNumber already gives the target
  // 60. The two agree again only after another SetNumber.
  label->clearEffect();
  Roll(label, 30, kFrame);
  EXPECT_EQ(label->GetLabel()->getString(), "20");
  EXPECT_EQ(label->GetNumber(), 60);
  label->SetNumber(61, true, false);
  EXPECT_EQ(label->GetLabel()->getString(), "61");
}

TEST_F(CLabelNumberTest, HpAndAttackColoursAgainstTheirReference) {
  struct Case {
    bool hp;
    int reference;
    int value;
    zivo::Color3B color;
  };
  const zivo::Color3B red(255, 0, 0), yellow(255, 255, 0), white(255, 255, 255), blue(0, 190, 240);
  // Health is red up to a quarter of the reference, yellow up to half, white up to the full value
  // and blue above it. With a reference of 7, the value 1 is below 1.75 and red, and 3 is below
  // 3.5 and yellow. Attack has no such steps: below is red, equal is white, above is blue.
  const Case cases[] = {
      {true, 100, 25, red},    {true, 100, 26, yellow}, {true, 100, 50, yellow}, {true, 100, 51, white},
      {true, 100, 100, white}, {true, 100, 101, blue},  {true, 7, 1, red},       {true, 7, 3, yellow},
      {false, 30, 30, white},  {false, 30, 29, red},    {false, 30, 31, blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.reference) + " " + std::to_string(c.value));
    // Both branches are cast to the base class because the conditional operator needs one common
    // type.
    CLabelNumber* label = c.hp ? static_cast<CLabelNumber*>(OnStage(CLabelNumberHP::create(kFont)))
                               : static_cast<CLabelNumber*>(OnStage(CLabelNumberAttack::create(kFont)));
    // The first call stores the reference. The second passes false, so its value is compared with
    // that reference and does not replace it.
    label->SetNumber(c.reference, true, true);
    label->SetNumber(c.value, true, false);
    EXPECT_EQ(label->GetLabel()->getColor(), c.color);
  }
  CLabelNumber* plain = OnStage(CLabelNumber::create(kFont));
  plain->SetNumber(100, true, true);
  plain->SetNumber(1, true, false);
  EXPECT_EQ(plain->GetLabel()->getColor(), white);
}

TEST_F(CLabelNumberTest, ChangeLabelOfHpHoldsRisesAndFades) {
  zivo::Scene* stage = scene;
  zivo::Node* board = zivo::Node::create();
  stage->addChild(board);
  CLabelNumberHP* hp = CLabelNumberHP::create(kFont);
  board->addChild(hp);
  hp->UseChangeEffect(board, zivo::Vec2(200, 100), 0.7f, nullptr);
  zivo::LabelBMFont* change = hp->GetChangeLabel();
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->getParent(), board);
  EXPECT_EQ(change->getZOrder(), CLabelNumber::kChangeLabelZOrder);

  hp->SetNumber(100, false, false);
  EXPECT_EQ(change->getString(), "") << "no change shown for a first value";
  // Lets the roll to 100 finish, so that the drop to 70 starts from a label at rest.
  step(60);
  hp->SetNumber(70, false, false);
  EXPECT_TRUE(change->isVisible());
  EXPECT_EQ(change->getString(), "-30");
  EXPECT_EQ(change->getColor(), zivo::Color3B(255, 0, 0));
  step(10);
  // After 10 frames the label stands 50 to the left of the point it was given and has not started
  // to rise.
  EXPECT_EQ(change->getPosition(), zivo::Vec2(150, 100));
  step(20);  // 30 frames left: (20 / 50)^2 * 50 = 8 up
  EXPECT_NEAR(change->getPositionY(), 108, 0.01);
  step(25);  // 5 frames left: half faded
  // The fade takes the last 10 frames: 255 * 5 / 10 is 127.5, cut to 127.
  EXPECT_EQ(change->getOpacity(), 127);
  step(5);
  EXPECT_FALSE(change->isVisible());

  hp->SetNumber(90, false, false);
  // A gain is written without a plus sign, so the green colour is what marks it as one.
  EXPECT_EQ(change->getString(), "20");
  EXPECT_EQ(change->getColor(), zivo::Color3B(0, 255, 0));
}

TEST_F(CLabelNumberTest, ChangeLabelOfAttackRisesOverTheWholeRoll) {
  zivo::Scene* stage = scene;
  CLabelNumberAttack* attack = CLabelNumberAttack::create(kFont);
  stage->addChild(attack);
  attack->UseChangeEffect(stage, zivo::Vec2(100, 100), 0.7f, nullptr);
  attack->SetNumber(10, true, true);
  attack->SetNumber(12, false, false);
  zivo::LabelBMFont* change = attack->GetChangeLabel();
  EXPECT_EQ(change->getColor(), zivo::Color3B(0, 190, 240));
  step(30);
  // There is no hold here, so the rise uses all 60 frames: (30 / 60)^2 * 50 = 12.5 up.
  EXPECT_NEAR(change->getPositionY(), 100 + 0.25f * 50, 0.01);
  attack->SetNumber(11, false, false);
  EXPECT_EQ(change->getColor(), zivo::Color3B(149, 5, 223));
  // The change is measured from the last target, 12, to 11. The half-finished roll from 10 to 12
  // has itself reached 11, so measuring from there would give 0.
  EXPECT_EQ(change->getString(), "-1");
}

TEST_F(CLabelNumberTest, LeavingTheStageForgetsTheChangeLabel) {
  zivo::Scene* stage = scene;
  CLabelNumber* label = CLabelNumber::create(kFont);
  stage->addChild(label);
  label->UseChangeEffect(stage, zivo::Vec2(), 1, nullptr);
  ASSERT_NE(label->GetChangeLabel(), nullptr);
  // This reference keeps the label alive after its parent lets go, so it can still be asked for
  // its change label. The release further down pairs with it.
  label->retain();
  label->removeFromParent();
  EXPECT_EQ(label->GetChangeLabel(), nullptr);
  EXPECT_EQ(stage->getChildrenCount(), 1u) << "the change label stays where it was put";
  label->release();
  EXPECT_EQ(CLabelNumber::create("fonts/missing.fnt"), nullptr);
}

}  // namespace
