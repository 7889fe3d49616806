/*
 * Checks how the player turns effect requests into a paced sequence: an idle player shows a
 * request at once and starts a wait, and requests arriving during the wait are queued. exec counts
 * the wait down and plays the next request when it ends, so a battle that steps only while
 * IsWaiting is false stays in time with the picture. The tests measure the wait by type, target
 * count and speed, then run whole battles frame by frame with a small driver class. The rest
 * covers Clear, node lifetime in the queue, the effect layer, the raised acting card and texture
 * preloading.
 */
#include "battle/GameEffectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameEffectActive.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "support/LogCapture.h"
#include "tests/battle/EffectTest.h"

namespace {

using zivo::Vec2;

class GameEffectManagerTest : public effecttest::EffectTest {};

// Speed 1 multiplies by 0.7, while speeds 2 and 3 divide by the speed. Counts are cut down to
// whole numbers: 3 at speed 1 is 2.1 and gives 2, and 2 at speed 3 gives 0, so a caller can end up
// with no frames at all.
TEST_F(GameEffectManagerTest, SpeedRuleForTimesAndCounts) {
  struct Case {
    int speed;
    float seconds;
    float scaled;
    int count;
    int scaledCount;
  };
  const Case cases[] = {{1, 1.0f, 0.7f, 10, 7},
                        {2, 1.0f, 0.5f, 10, 5},
                        {3, 1.0f, 1.0f / 3, 10, 3},
                        {1, 0.75f, 0.525f, 3, 2},
                        {3, 0.75f, 0.25f, 2, 0}};
  for (const Case& c : cases) {
    SetSpeed(c.speed);
    EXPECT_FLOAT_EQ(GameEffectManager::BattleSpeedTimeAdjust(c.seconds), c.scaled) << c.speed;
    EXPECT_FLOAT_EQ(GameEffect::BattleSpeedTimeAdjust(c.seconds), c.scaled) << c.speed;
    EXPECT_EQ(GameEffectManager::BattleSpeedFrameAdjust(c.count), c.scaledCount) << c.speed;
  }
}

// How long one request from idle holds the battle, by speed, type, parameter and targets.
TEST_F(GameEffectManagerTest, HoldOfOneRequest) {
  struct Case {
    const char* what;
    int speed;
    int type;
    int param;
    int targets;
    bool caster;
    float hold;
  };
  // The base hold is 0.75 s before scaling: 0.75 x 0.7 = 0.525 at speed 1. Most extras are scaled
  // along with it, so the boomerang cast gives (0.75 - 0.35) x 0.7 = 0.28 and the throw (0.75 +
  // 0.5) x 0.7 = 0.875. The strategy's 1.5 s is added after scaling, 1.5 + 0.25 = 1.75 at speed 3.
  // Three chain targets would take off 1.05 s and make the hold negative, hence the floor of
  // 0.001.
  const Case cases[] = {
      {"base hold, speed 1", 1, 0, -1, 1, true, 0.525f},
      {"base hold, speed 2", 2, 0, -1, 1, true, 0.375f},
      {"base hold, speed 3", 3, 0, -1, 1, true, 0.25f},
      {"no targets", 1, 0, -1, 0, true, 0.525f},
      {"type without a row", 1, 3, -1, 2, true, 0.525f},
      {"type 600 and above", 1, 600, -1, 1, true, 0.525f},
      {"strategy: 1.5 s per target, not scaled", 1, 4, -1, 1, false, 2.025f},
      {"strategy at speed 3", 3, 8, -1, 1, false, 1.75f},
      {"boomerang cast shortens the hold", 1, 135, -1, 1, true, 0.28f},
      {"chain start with three targets never below a frame", 1, 56, -1, 3, true, 0.001f},
      {"chain start with one target", 1, 56, -1, 1, true, 0.28f},
      {"revive caption adds a little per target", 1, 115, -1, 2, true, 0.595f},
      {"copy skill: the extra counts once", 1, 60, -1, 3, true, 0.805f},
      {"boomerang return: base hold only", 1, 69, -1, 1, true, 0.525f},
      {"boomerang throw: extra hold", 1, 69, 1, 1, true, 0.875f},
      {"flower cast", 1, 503, -1, 1, false, 1.925f},
      {"cooperation at speed 2: 1.66 / speed for the caster", 2, 300, -1, 1, true, 0.83f + 0.375f},
      {"cooperation at speed 1 divides too", 1, 300, -1, 1, true, 1.66f + 0.525f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetSpeed(c.speed);
    // Each case must start from idle; otherwise its request would be queued and GetWaitTime would
    // report the hold of the case before.
    Player()->Clear();
    std::vector<zivo::Node*> targets;
    for (int i = 0; i < c.targets; ++i) targets.push_back(Spot(Vec2(100 + 100 * i, 600)));
    Player()->PlayEffect(c.caster ? Spot(Vec2(320, 300)) : nullptr, targets, c.type, c.param);
    EXPECT_NEAR(Player()->GetWaitTime(), c.hold, 1e-5);
    // Even the floor of 0.001 s counts as waiting, so it must stay above the margin below which
    // the player takes itself for idle.
    EXPECT_TRUE(Player()->IsWaiting());
  }
}

TEST_F(GameEffectManagerTest, TheCasterActsForEveryTypeButCooperationAndTheHighTypes) {
  // 3 and -1 have no row and 599 is the last type below the limit, so the caster's reaction does
  // not depend on finding a row. The target list is empty for the same reason: the caster acts
  // without one.
  for (int type : {0, 3, -1, 599}) {
    Player()->Clear();
    zivo::Node* caster = Spot(Vec2(320, 300));
    Player()->PlayEffect(caster, {}, type, -1);
    EXPECT_EQ(EffectNames(caster), std::vector<std::string>{"GameEffectActive"}) << type;
  }
  Player()->Clear();
  zivo::Node* cooperating = Spot(Vec2(320, 300));
  Player()->PlayEffect(cooperating, {}, 300, -1);
  EXPECT_EQ(EffectNames(cooperating), std::vector<std::string>{"GameEffectCoopreteCasterEffect"});
  Player()->Clear();
  zivo::Node* high = Spot(Vec2(320, 300));
  Player()->PlayEffect(high, {}, 600, -1);
  // From 600 on the caster shows nothing, though such a request still takes the base hold, as the
  // hold table above shows.
  EXPECT_TRUE(EffectNames(high).empty());
}

// A stand-in of the battle screen's frame: while the player waits it counts down, else the battle steps and
// every event of the step is handed over at once.
class PacedBattle {
 public:
  // The steps are taken by value and moved in. Player and target are only borrowed, so both must
  // outlive this object.
  PacedBattle(GameEffectManager* player, std::vector<std::vector<int>> steps, zivo::Node* target)
      : m_player(player), m_steps(std::move(steps)), m_target(target) {}

  // The frame that uses up the wait returns as well, even if the player has become idle in it. The
  // next step therefore comes one frame later, which is the + 1 in the expected frame numbers.
  void Frame(int frame, float dt) {
    if (m_player->IsWaiting()) {
      m_player->exec(dt);
      return;
    }
    if (m_next >= m_steps.size()) return;
    m_stepFrames.push_back(frame);
    // With an idle player the first event plays at once and starts the wait, so the others of the
    // same step land in the queue in their order.
    for (int type : m_steps[m_next]) m_player->PlayEffect(nullptr, {m_target}, type, -1);
    ++m_next;
  }
  const std::vector<int>& StepFrames() const { return m_stepFrames; }

 private:
  GameEffectManager* m_player;
  std::vector<std::vector<int>> m_steps;
  zivo::Node* m_target;
  size_t m_next = 0;
  std::vector<int> m_stepFrames;
};

TEST_F(GameEffectManagerTest, EventsOfAStepPlayOneAfterAnotherAndHoldTheBattle) {
  zivo::Node* target = Spot(Vec2(320, 600));
  // Step 1 reports a normal attack, a stun and a strategy; step 2 a heal.
  PacedBattle battle(Player(), {{0, 19, 4}, {26}}, target);
  std::vector<std::vector<std::string>> shownAt(400);
  std::vector<size_t> queued(400);
  // The order matters: the battle acts, the state is recorded, then the scene steps. An effect is
  // not started until its first scene step, so the isStarted test catches each one only in the
  // frame that created it.
  for (int frame = 0; frame < 400; ++frame) {
    battle.Frame(frame, kFrame);
    queued[frame] = Player()->GetQueuedCount();
    for (GameEffect* effect : Effects(target)) {
      if (!effect->isStarted()) shownAt[frame].push_back(effect->getName());
    }
    step();
  }
  // 0.525 s is the 32nd frame of 1/60 s from the request; the strategy holds 2.025 s (122 frames).
  auto firstFrameOf = [&](const std::string& name) {
    for (int frame = 0; frame < 400; ++frame) {
      for (const std::string& shown : shownAt[frame])
        if (shown == name) return frame;
    }
    return -1;
  };
  // The hold is 31.5 frames, so it runs out in frame 32. The half frame of overrun is dropped: if
  // it were carried over, the second hold would end at 63 instead of 64.
  EXPECT_EQ(firstFrameOf("GameEffectNormalAttack"), 0);
  EXPECT_EQ(firstFrameOf("GameEffectStun"), 32);
  EXPECT_EQ(firstFrameOf("GameEffectStrategyRare2"), 64);
  // The first of the three events plays straight away, so only two are waiting after frame 0.
  EXPECT_EQ(queued[0], 2u);
  EXPECT_EQ(queued[32], 1u);
  EXPECT_EQ(queued[64], 0u);
  // The battle steps again only once the strategy's hold has run out, then plays the heal at once.
  EXPECT_EQ(battle.StepFrames(), (std::vector<int>{0, 64 + 122 + 1}));
  EXPECT_EQ(firstFrameOf("GameEffectSkillHeal"), 64 + 122 + 1);
  // Four effects but three sounds: the strategy adds none.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"PhyAtt.wav", "Stun.wav", "Heal.wav"}));
}

TEST_F(GameEffectManagerTest, PacingFollowsTheSpeed) {
  // Three attacks of one step at each speed: the step after them comes after three base holds (0.525 s,
  // 0.375 s and 0.25 s: 34, 24 and 16 frames of 1/64 s).
  const float dt = 1.0f / 64;
  // Index 0 is a filler so that the speed can serve as the index. The largest value, 103, stays
  // well inside the 200 frames run below.
  const int expected[] = {0, 3 * 34 + 1, 3 * 24 + 1, 3 * 16 + 1};
  for (int speed = 1; speed <= 3; ++speed) {
    SCOPED_TRACE(speed);
    SetSpeed(speed);
    Player()->Clear();
    zivo::Node* target = Spot(Vec2(320, 600));
    PacedBattle battle(Player(), {{0, 0, 0}, {0}}, target);
    for (int frame = 0; frame < 200; ++frame) battle.Frame(frame, dt);
    EXPECT_EQ(battle.StepFrames(), (std::vector<int>{0, expected[speed]}));
  }
}

TEST_F(GameEffectManagerTest, AWaitEndingWithinTheIdleMarginPlaysTheNextRequest) {
  zivo::Node* target = Spot(Vec2(320, 600));
  Player()->PlayEffect(nullptr, {target}, 0, -1);
  Player()->PlayEffect(nullptr, {target}, 19, -1);
  // Leaves 0.00005 s on the clock. The player treats that as finished and plays the stun in the
  // same call; without the margin such a rounding remainder would cost a whole extra frame.
  Player()->exec(Player()->GetWaitTime() - 0.00005f);
  EXPECT_EQ(Player()->GetQueuedCount(), 0u);
  EXPECT_TRUE(Player()->IsWaiting()) << "the stun holds the battle now";
  EXPECT_EQ(EffectNames(target), (std::vector<std::string>{"GameEffectNormalAttack", "GameEffectStun"}));
}

TEST_F(GameEffectManagerTest, ClearDropsTheQueueAndTheWait) {
  zivo::Node* target = Spot(Vec2(320, 600));
  Player()->PlayEffect(nullptr, {target}, 0, -1);
  Player()->PlayEffect(nullptr, {target}, 19, -1);
  Player()->PlayEffect(nullptr, {target}, 26, -1);
  EXPECT_EQ(Player()->GetQueuedCount(), 2u);
  Player()->Clear();
  EXPECT_FALSE(Player()->IsWaiting());
  EXPECT_EQ(Player()->GetQueuedCount(), 0u);
  // The effect is already a child of its target, so the player no longer has a say in it; Clear
  // affects only what has not been shown.
  EXPECT_EQ(EffectNames(target), std::vector<std::string>{"GameEffectNormalAttack"})
      << "shown effects play on";
  // Longer than the dropped hold, so a request left in the queue would show up here.
  Player()->exec(1.0f);
  EXPECT_EQ(EffectNames(target), std::vector<std::string>{"GameEffectNormalAttack"});
}

TEST_F(GameEffectManagerTest, AQueuedRequestKeepsItsNodesUntilItPlays) {
  zivo::Node* first = Spot(Vec2(320, 600));
  zivo::Node* second = Spot(Vec2(320, 300));
  step();  // the pool lets go; the scene holds both
  Player()->PlayEffect(nullptr, {first}, 0, -1);
  // The same node is caster and target, so both references of the queued request are put to the
  // test.
  Player()->PlayEffect(second, {second}, 19, -1);
  second->removeFromParent();  // only the queued request holds it now
  while (Player()->IsWaiting()) {
    Player()->exec(kFrame);
    step();
  }
  EXPECT_EQ(Player()->GetQueuedCount(), 0u);
  // The sound is the proof that the second request played. The node itself must not be read here,
  // because it may be gone once the request and its effects have let go.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"PhyAtt.wav", "Stun.wav"}));
}

TEST_F(GameEffectManagerTest, EffectsAboveGoOnTheEffectLayerAtHalfScale) {
  zivo::Node* layer = zivo::Node::create();
  scene->addChild(layer, 50);
  Player()->SetAboveEffectNode(layer);
  zivo::Node* target = Spot(Vec2(400, 600));
  Player()->PlayEffect(nullptr, {target}, 57, -1);
  ASSERT_EQ(Effects(layer).size(), 1u);
  GameEffect* effect = Effects(layer).front();
  EXPECT_EQ(effect->getName(), "GameEffectChainLightingSon_L");
  EXPECT_EQ(effect->getPosition(), Vec2(400, 600)) << "the centre of the target in the layer's space";
  // On the layer the effect is halved; on its target, as checked below, it keeps scale 1.
  EXPECT_FLOAT_EQ(effect->getScale(), 0.5f);
  EXPECT_EQ(effect->getZOrder(), 1);
  EXPECT_TRUE(Effects(target).empty());

  Player()->SetAboveEffectNode(nullptr);
  // The first request still holds the player, so the second would only be queued and nothing would
  // be on the target.
  Player()->Clear();
  Player()->PlayEffect(nullptr, {target}, 57, -1);
  ASSERT_EQ(Effects(target).size(), 1u) << "without a layer the effect goes on its target";
  // Now the position is in the target's own space, where its centre lies at half its width and
  // height.
  EXPECT_EQ(Effects(target).front()->getPosition(), Vec2(120, 180));
  EXPECT_FLOAT_EQ(Effects(target).front()->getScale(), 1);
}

TEST_F(GameEffectManagerTest, TheActiveStateRaisesTheActingCardForHalfASecond) {
  CardSprite* caster = BattleCard();
  GameEffectActive* active = Player()->PlayEffectActive(caster, 7);
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(caster->GetContent()->getPosition(), Vec2(0, CardSprite::kRaise));
  // Half a second scaled by 0.7 for speed 1.
  EXPECT_FLOAT_EQ(active->getLifeTime(), 0.35f);
  stepSeconds(0.34);
  EXPECT_EQ(caster->GetContent()->getPosition(), Vec2(0, CardSprite::kRaise));
  // 0.34 s was just short of the end. Three more steps pass 0.35 s and leave room for the step
  // that removes the effect, which lowers the card again.
  step(3);
  EXPECT_TRUE(Effects(caster).empty());
  EXPECT_EQ(caster->GetContent()->getPosition(), Vec2());
  EXPECT_EQ(Player()->PlayEffectActive(nullptr, 0), nullptr);
}

TEST_F(GameEffectManagerTest, PreloadingWarmsTheCachesOnce) {
  testsupport::LogCapture log;
  // A number the preloader does not know loads nothing. The null frame also shows that the cache
  // is cold, so the next check really measures the preload.
  Player()->PreLoadEffect(99);
  EXPECT_EQ(zivo::SpriteFrameCache::getInstance()->spriteFrameByName("NormalAttack_01.png"), nullptr);
  Player()->PreLoadEffect(11);
  EXPECT_NE(zivo::SpriteFrameCache::getInstance()->spriteFrameByName("NormalAttack_13.png"), nullptr);
  Player()->PreLoadAllEffects();
  EXPECT_TRUE(Player()->IsPreloaded());
  EXPECT_NE(zivo::SpriteFrameCache::getInstance()->spriteFrameByName("HpUp_27.png"), nullptr);
  EXPECT_NE(zivo::SpriteFrameCache::getInstance()->spriteFrameByName("iconNoMagic_05.png"), nullptr);
  // Loading effects changes this global default for a while, so it has to be back afterwards or
  // later textures would load in the wrong format.
  EXPECT_EQ(zivo::Texture2D::getDefaultAlphaPixelFormat(), zivo::Texture2D::E_PIXEL_RGBA8888);
  // The message part is evaluated only on failure, and then the log holds at least one line, so
  // front() has something to return.
  EXPECT_FALSE(log.contains("not exists")) << log.lines().front();
  step();
}

TEST_F(GameEffectManagerTest, EffectTexturesLoadAsSixteenBit) {
  zivo::Node* target = Spot(Vec2(320, 600));
  // A value that is neither the usual default nor the format effects load in, so restoring a fixed
  // default instead of the previous one would be noticed.
  zivo::Texture2D::setDefaultAlphaPixelFormat(zivo::Texture2D::E_PIXEL_RGB565);
  Player()->PlayEffect(nullptr, {target}, 0, -1);
  EXPECT_EQ(zivo::Texture2D::getDefaultAlphaPixelFormat(), zivo::Texture2D::E_PIXEL_RGB565) << "restored";
  zivo::SpriteFrame* frame = zivo::SpriteFrameCache::getInstance()->spriteFrameByName("NormalAttack_01.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getTexture()->getPixelFormat(), zivo::Texture2D::E_PIXEL_RGBA4444);
}

}  // namespace
