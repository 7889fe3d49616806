/*
 * Checks single battle effects by their pictures, numbers, positions and timing. The first fixture
 * creates an effect by name on a fresh target node and remembers the director's time, and At then
 * steps the stage to a moment counted from that creation, so a test reads as a timeline. The
 * layout tests go through the effect player instead, which also sets the wait time and spreads
 * effects over the caster and several targets. Durations depend on the battle speed, which the
 * base fixture sets to 1 before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameEffectClassInfo.h"
#include "battle/GameEffectCoopreteCasterEffect.h"
#include "battle/GameEffectFactory.h"
#include "battle/GameEffectLayout.h"
#include "battle/GameEffectSkillCombo.h"
#include "battle/GameEffectSkillDice.h"
#include "battle/GameEffectStandard.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/LabelBMFont.h"
#include "support/LogCapture.h"
#include "tests/battle/EffectTest.h"

namespace {

using zivo::Vec2;

class GameEffectBehavioursTest : public effecttest::EffectTest {
 protected:
  // Each call makes its own target at the same spot and restarts the clock used by At, so earlier
  // effects on the stage don't disturb the timing of the new one.
  GameEffect* On(const std::string& name, int param) {
    m_start = zivo::Director::getInstance()->getTotalTime();
    zivo::Node* target = Spot(Vec2(320, 480));
    GameEffect* effect = GameEffectFactory::Create(name, target, param);
    EXPECT_NE(effect, nullptr);
    target->addChild(effect, 1);
    return effect;
  }
  // Labels come in child order, and the tests rely on it: index i is the number that starts i-th.
  static std::vector<zivo::LabelBMFont*> Numbers(GameEffect* effect) {
    std::vector<zivo::LabelBMFont*> labels;
    for (zivo::Node* child : effect->getChildren()) {
      if (auto* label = dynamic_cast<zivo::LabelBMFont*>(child)) labels.push_back(label);
    }
    return labels;
  }
  // Steps whole frames of 1/60 s until `seconds` have passed since the last effect was made.
  void At(double seconds) {
    // The argument is a moment, not a duration: At(0.3) after At(0.1) steps about 0.2 s. Calls
    // therefore have to go forward in time.
    stepSeconds(seconds - (zivo::Director::getInstance()->getTotalTime() - m_start));
  }

  double m_start = 0;
};

TEST_F(GameEffectBehavioursTest, ComboShowsItsNumberAsOftenAsTheCountSays) {
  struct Case {
    int param;
    size_t shown;
    const char* number;
  };
  // The last two digits are the count, shown at most five times, and the rest is the number. So
  // 12003 shows "120" three times, 10009 caps its 9 at five, and 99 shows "0" five times. A count
  // of zero or a negative parameter shows no number, yet the picture and the lifetime checked
  // below stay the same.
  const Case cases[] = {{12003, 3, "120"}, {10009, 5, "100"}, {99, 5, "0"}, {0, 0, ""}, {-4, 0, ""}};
  for (const Case& c : cases) {
    GameEffect* effect = On("GameEffectSkillCombo", c.param);
    std::vector<zivo::LabelBMFont*> numbers = Numbers(effect);
    ASSERT_EQ(numbers.size(), c.shown) << c.param;
    for (zivo::LabelBMFont* label : numbers) {
      EXPECT_EQ(label->getString(), c.number);
      EXPECT_EQ(label->getColor(), zivo::Color3B(255, 0, 0));
    }
    ASSERT_NE(Picture(effect), nullptr);
    EXPECT_EQ(Picture(effect)->getPosition(), Vec2(30, 0));
    EXPECT_FLOAT_EQ(Picture(effect)->getScale(), 2);
    EXPECT_FLOAT_EQ(effect->getLifeTime(), 1.75f);
  }
}

TEST_F(GameEffectBehavioursTest, ComboNumbersRiseOneAfterAnother) {
  // At speed 1: number i waits 0.21 i, fades in over 0.01 s, rises 50 points over 0.21 s, fades over 0.14 s.
  GameEffect* effect = On("GameEffectSkillCombo", 303);
  // Holds a reference, because the effect is still read after it has removed itself from its
  // parent.
  Zivo2dPtr<GameEffect> kept = effect;
  std::vector<zivo::LabelBMFont*> numbers = Numbers(effect);
  ASSERT_EQ(numbers.size(), 3u);
  EXPECT_EQ(numbers[0]->getOpacity(), 0);
  At(0.1);
  EXPECT_EQ(numbers[0]->getOpacity(), 255);
  // About 21.4 points are expected here. One frame is worth about 4 points at this pace, so the
  // tolerance of 4.5 allows for one frame of drift.
  EXPECT_NEAR(numbers[0]->getPositionY(), 50 * (0.1 - 0.01) / 0.21, 4.5);
  EXPECT_EQ(numbers[1]->getOpacity(), 0);
  // The first number stopped rising at 0.22 s and fades until 0.36 s. The second became opaque at
  // 0.22 s, and the third waits until 0.42 s.
  At(0.3);
  EXPECT_NEAR(numbers[0]->getPositionY(), 50, 0.01);
  EXPECT_LT(numbers[0]->getOpacity(), 255);
  EXPECT_EQ(numbers[1]->getOpacity(), 255);
  EXPECT_EQ(numbers[2]->getOpacity(), 0);
  At(0.6);
  EXPECT_EQ(numbers[0]->getOpacity(), 0);
  EXPECT_EQ(numbers[2]->getOpacity(), 255);
  // The third number starts to rise at 0.43 s, after 0.42 s of waiting and 0.01 s of fading in, so
  // it should be near 40.5 points.
  EXPECT_NEAR(numbers[2]->getPositionY(), 50 * (0.6 - 0.43) / 0.21, 4.5);
  At(1.8);
  EXPECT_EQ(effect->getParent(), nullptr) << "2.5 s at speed 1";
}

TEST_F(GameEffectBehavioursTest, BoomerangByItsParameter) {
  struct Case {
    int param;
    const char* sheet;
    Vec2 offset;
    bool mirrored;
    float lifetime;
  };
  // The parameter selects the form: -1 takes its own sheet, centred and with a shorter life, and 1
  // takes the other sheet mirrored on the right. The 7 shows that further values fall back to the
  // form of 0, unmirrored on the left.
  const Case cases[] = {{-1, "skl_bmr_3", {0, 0}, false, 0.49f},
                        {1, "skl_bmr_2", {110, 0}, true, 0.84f},
                        {0, "skl_bmr_2", {-110, 0}, false, 0.84f},
                        {7, "skl_bmr_2", {-110, 0}, false, 0.84f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    auto* effect = dynamic_cast<GameEffectStandard*>(On("GameEffectBoomerang", c.param));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParam(), c.param);
    EXPECT_STREQ(effect->getInfo().picture.name, c.sheet);
    EXPECT_FLOAT_EQ(effect->getLifeTime(), c.lifetime);
    zivo::Sprite* picture = Picture(effect);
    EXPECT_EQ(picture->getPosition(), c.offset);
    EXPECT_EQ(picture->isFlipX(), c.mirrored);
    EXPECT_FLOAT_EQ(picture->getScale(), 2);
  }
}

TEST_F(GameEffectBehavioursTest, DiceShowTheThrownFaceAfterTheRoll) {
  SetSpeed(2);  // the roll takes 0.8 s, the swap 0.005 s
  GameEffect* effect = On("GameEffectSkillDiceLucky", 6);
  EXPECT_FLOAT_EQ(effect->getLifeTime(), 1.3f);
  zivo::Sprite* die = static_cast<zivo::Sprite*>(effect->getChildByName("rollingDie"));
  zivo::Sprite* face = static_cast<zivo::Sprite*>(effect->getChildByName("dieFace"));
  ASSERT_NE(die, nullptr);
  ASSERT_NE(face, nullptr);
  // The thrown value is part of the picture's file name, so this proves that a 6 shows the face of
  // a 6.
  EXPECT_NE(face->getFileName().find("Effect/Dice/skl_dicLkyNum_06.png"), std::string::npos);
  EXPECT_EQ(die->getPosition(), Vec2(320, 480));
  EXPECT_EQ(face->getPosition(), Vec2(320, 480));
  At(0.4);
  EXPECT_EQ(die->getOpacity(), 255);
  EXPECT_EQ(face->getOpacity(), 0);
  // Eight frames of 0.05 s have passed after 0.4 s, so the ninth of the sixteen is showing.
  EXPECT_EQ(ShownFrame(die, "skl_dicLky", 16), 9) << "0.05 s a frame at speed 2";
  // The roll ends at 0.8 s and the swap at 0.805 s, so this is just past both.
  At(0.82);
  EXPECT_EQ(die->getOpacity(), 0);
  EXPECT_EQ(face->getOpacity(), 255);

  // The capture has to exist before the effects are made, since the messages are logged during
  // creation. The values 7 and 0 lie on either side of the valid faces 1 to 6: the effect is still
  // created, but without a face.
  testsupport::LogCapture log;
  GameEffect* doom = On("GameEffectSkillDiceDoom", 7);
  EXPECT_EQ(doom->getChildByName("dieFace"), nullptr);
  ASSERT_NE(doom->getChildByName("rollingDie"), nullptr);
  EXPECT_TRUE(log.contains("Dice Doom Number Error"));
  GameEffect* lucky = On("GameEffectSkillDiceLucky", 0);
  EXPECT_EQ(lucky->getChildByName("dieFace"), nullptr);
  EXPECT_TRUE(log.contains("Dice Lucky Number Error"));
}

TEST_F(GameEffectBehavioursTest, TheSpineHoldsItsFourteenthFrame) {
  // At speed 1: 0.084 s a frame time, frame 14 shown for five of them, 19 in all (1.596 s); the effect 1.61
  // s.
  GameEffect* effect = On("GameEffectSkillSpine", -1);
  Zivo2dPtr<GameEffect> kept = effect;
  EXPECT_FLOAT_EQ(effect->getLifeTime(), 1.61f);
  zivo::Sprite* spine = Picture(effect);
  EXPECT_EQ(spine->getPosition(), Vec2(0, -30));
  struct Frame {
    double seconds;
    int frame;
  };
  // The 0.02 s added puts each check inside a frame time and not on its border. Frame 14 starts at
  // 13 * 0.084 = 1.092 s and is held until 18 * 0.084 = 1.512 s, so the second and third checks
  // see the same frame, and the fourth sees frame 15.
  const Frame frames[] = {
      {0.04, 1}, {13 * 0.084 + 0.02, 14}, {17 * 0.084 + 0.02, 14}, {18 * 0.084 + 0.02, 15}};
  for (const Frame& f : frames) {
    At(f.seconds);
    EXPECT_EQ(ShownFrame(spine, "skl_spine", 15), f.frame) << f.seconds;
  }
  EXPECT_EQ(spine->getNumberOfRunningActions(), 1u);
  // The animation ended at 1.596 s but the effect lives until 1.61 s, so for a moment the picture
  // stands still while its effect is still on the target.
  At(1.6);
  EXPECT_EQ(spine->getNumberOfRunningActions(), 0u);
  EXPECT_NE(effect->getParent(), nullptr);
  At(1.64);
  EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(GameEffectBehavioursTest, MirroredAndTurnedPictures) {
  struct Case {
    const char* name;
    bool flipX;
    bool flipY;
    Vec2 offset;
  };
  // A turned variant also changes the sign of its offset: the right-hand lightning is flipped in x
  // and moves from 62 to -62, and a reversed picture is flipped in y and moves from -100 to 100.
  const Case cases[] = {{"GameEffectChainLightingSon_L", false, false, {62, -2}},
                        {"GameEffectChainLightingSon_R", true, false, {-62, -2}},
                        {"GameEffectSkillAsura", false, false, {0, -100}},
                        {"GameEffectSkillAsura_reverse", false, true, {0, 100}},
                        {"GameEffectSkillBola_reverse", false, true, {0, 100}}};
  for (const Case& c : cases) {
    zivo::Sprite* picture = Picture(On(c.name, -1));
    ASSERT_NE(picture, nullptr) << c.name;
    EXPECT_EQ(picture->isFlipX(), c.flipX) << c.name;
    EXPECT_EQ(picture->isFlipY(), c.flipY) << c.name;
    EXPECT_EQ(picture->getPosition(), c.offset) << c.name;
  }
  GameEffect* strategy = On("GameEffectStrategyRare1", -1);
  EXPECT_EQ(strategy->getChildrenCount(), 2u) << "the strategy picture and its light";
}

}  // namespace

namespace {

// Takes over the clock helpers under a suite name of its own.
class GameEffectLayoutsTest : public GameEffectBehavioursTest {};

TEST_F(GameEffectLayoutsTest, AHeroCastEffectShowsItsHero) {
  struct Case {
    int type;
    const char* portrait;
  };
  // The portrait number does not follow from the type by one fixed step: 504 gives 5 and 507 gives
  // 8, but 500 gives 2.
  const Case cases[] = {
      {500, "img_btlCstChr2.png"}, {504, "img_btlCstChr5.png"}, {507, "img_btlCstChr8.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Clearing the player and using a new panel leaves exactly one effect to find in each round.
    Player()->Clear();
    zivo::Node* panel = Spot(Vec2(320, 480));
    Player()->PlayEffect(nullptr, {panel}, c.type, c.type);
    EXPECT_EQ(CGPlayerClientInfoManager::Instance()->m_castEffectId, c.type);
    EXPECT_NEAR(Player()->GetWaitTime(), 1.2f + 0.525f, 1e-5) << "1.2 s at every speed";
    ASSERT_EQ(Effects(panel).size(), 1u);
    auto* effect = dynamic_cast<GameEffectLayout*>(Effects(panel).front());
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->getLayoutRoot(), nullptr);
    EXPECT_EQ(effect->getLayoutRoot()->getPosition(), Vec2());
    EXPECT_FALSE(effect->getRefreshCard());
    EXPECT_FLOAT_EQ(effect->getLifeTime(), 2.1f);
    auto* portrait =
        dynamic_cast<zivo::Sprite*>(Picture(effect->getLayoutRoot()->findDescendantByName("btl_cst_chr")));
    ASSERT_NE(portrait, nullptr);
    EXPECT_NE(portrait->getFileName().find(c.portrait), std::string::npos) << portrait->getFileName();
  }
  // Type 503 is the exception among the cast effects tested here: it shows a plain picture placed
  // by an offset, so there is no layout root to look into.
  Player()->Clear();
  zivo::Node* panel = Spot(Vec2(320, 480));
  Player()->PlayEffect(nullptr, {panel}, 503, 503);
  ASSERT_EQ(EffectNames(panel), std::vector<std::string>{"GameEffectCastEffectFlower_2"}) << "no layout";
  EXPECT_EQ(Picture(Effects(panel).front())->getPosition(), Vec2(310, 370));
}

TEST_F(GameEffectLayoutsTest, ACooperationAttackFliesToItsCaster) {
  // At speed 2: the cooperating cards' effects leave after 0.5 s and arrive after 0.625 s; the caster's
  // effect shows at 0.75 s; the battle holds 0.83 + 0.375 s.
  SetSpeed(2);
  // The effects here come from the player and not from On, so the start time that At counts from
  // is set by hand.
  m_start = zivo::Director::getInstance()->getTotalTime();
  zivo::Node* caster = Spot(Vec2(320, 300));
  zivo::Node* first = Spot(Vec2(100, 300));
  zivo::Node* second = Spot(Vec2(540, 300));
  Player()->PlayEffect(caster, {first, second}, 300, -1);
  EXPECT_NEAR(Player()->GetWaitTime(), 0.83f + 0.375f, 1e-5);
  ASSERT_EQ(EffectNames(caster), std::vector<std::string>{"GameEffectCoopreteCasterEffect"});
  auto* casterEffect = static_cast<GameEffectCoopreteCasterEffect*>(Effects(caster).front());
  EXPECT_EQ(casterEffect->getZOrder(), 10);
  EXPECT_FALSE(casterEffect->getRefreshCard());
  // The caster's effect is attached at once but hidden, with its "in" sequence already current;
  // the later checks see it appear after the flying effects have arrived.
  EXPECT_FALSE(casterEffect->isVisible());
  ASSERT_NE(casterEffect->getLayoutRoot(), nullptr);
  EXPECT_EQ(casterEffect->getLayoutRoot()->getPosition(), Vec2(205, 290));
  EXPECT_FLOAT_EQ(casterEffect->getLayoutRoot()->getScale(), 2);
  EXPECT_EQ(casterEffect->getLayoutAnimation()->getRunningSequenceName(), "in");

  std::vector<GameEffect*> flying;
  // The flying effects are children of the scene, the parent of the cards, which lets them cross
  // from one card to another. They come in the order of the targets passed in.
  for (GameEffect* effect : Effects(scene)) {
    if (effect->getName() == "GameEffectCoopreteEffect") flying.push_back(effect);
  }
  ASSERT_EQ(flying.size(), 2u);
  EXPECT_EQ(flying[0]->getPosition(), Vec2(100, 300)) << "on the cooperating card, in its parent";
  EXPECT_EQ(flying[1]->getPosition(), Vec2(540, 300));
  EXPECT_FLOAT_EQ(flying[0]->getScale(), 0.5f);
  EXPECT_EQ(flying[0]->getZOrder(), 10);
  EXPECT_EQ(flying[0]->getTarget(), first);

  At(0.47);
  EXPECT_EQ(flying[1]->getPosition(), Vec2(540, 300)) << "still waiting";
  // The flight lasts from 0.5 s to 0.625 s, so at this moment the second effect must be strictly
  // between its card at x 540 and the caster at x 320.
  At(0.57);
  EXPECT_GT(flying[1]->getPositionX(), 320);
  EXPECT_LT(flying[1]->getPositionX(), 540);
  At(0.64);
  EXPECT_EQ(flying[0]->getPosition(), Vec2(320, 300)) << "arrived";
  EXPECT_FALSE(casterEffect->isVisible());
  At(0.76);
  EXPECT_TRUE(casterEffect->isVisible());
  EXPECT_TRUE(Effects(first).empty()) << "the flying effects sit beside their cards, not on them";

  Player()->Clear();
  // Type 301 needs no caster: it puts a text effect on the target itself, with its layout at the
  // same position as the caster's effect above.
  Player()->PlayEffect(nullptr, {first}, 301, -1);
  ASSERT_EQ(EffectNames(first), std::vector<std::string>{"GameEffectCoopreteTextEffect"});
  EXPECT_EQ(static_cast<GameEffectLayout*>(Effects(first).front())->getLayoutRoot()->getPosition(),
            Vec2(205, 290));
  // A flight needs both ends, so a missing caster or a missing card gives null and no effect.
  EXPECT_EQ(Player()->PlayCooperateEffectCoop(nullptr, first), nullptr);
  EXPECT_EQ(Player()->PlayCooperateEffectCoop(caster, nullptr), nullptr);
}

}  // namespace
