/*
 * Plays the reward pop-ups in a running root scene, frame by frame, and checks which nodes get
 * queued, how taps shorten them and when the completion callback comes. Show goes through the root
 * scene to the layer, Advance steps frames and moves m_now, and Caller stamps each callback with
 * that simulated time. Time that passes without Advance is not counted, so waiting has to go
 * through it. The player model is a shared singleton, so the fixture resets the parts used here
 * before each test.
 */
#include "battle/RewardMessageLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/RewardMessageBossNode.h"
#include "battle/RewardMessageItemNode.h"
#include "battle/RewardMessageNode.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/record/CGPlayerInfo.h"
#include "core/reward/CGGeneralRewardInfo.h"
#include "core/reward/CGGeneralRewardsReturn.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "support/ScreenTest.h"
#include "support/TestPaths.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"

namespace {

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// Counts the calls of the pop-ups' callback and when they came.
struct Caller : zivo::Ref {
  bool onDone(void*) {
    // Reads the clock through the pointer at the moment of the call, so clock must be set before
    // the caller is handed to Show.
    times.push_back(*clock);
    return true;
  }
  // Points at the fixture's m_now. The times are therefore simulated seconds, independent of how
  // fast the test runs.
  const double* clock = nullptr;
  std::vector<double> times;
};

class RewardMessageLayerTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    zivo::FileUtils::getInstance()->setSearchRoots(
        {writablePath(), testsupport::resourcePath(""), testsupport::placeholderArtPath()});
    // Set before the root scene runs, so that the scene gets its reward layer from this factory.
    CGScreenFactories::SetRewardMessageLayer(&CGScreenFactories::MakeLayer<RewardMessageLayer>);
    Model()->m_currentBattleType = CGPlayerClientInfoManager::CBT_NORMAL;
    Model()->m_playerInfo = CGPlayerInfo();
    runRootScene();
    m_caller = zivo::RefPtr<Caller>(new Caller());
    // The RefPtr holds a reference of its own, so the one that came with new is given back here.
    // Otherwise reset() in TearDown would not bring the count to zero.
    m_caller->release();
    m_caller->clock = &m_now;
  }
  void TearDown() override {
    m_caller.reset();
    ScreenTest::TearDown();
  }

  RewardMessageLayer* Layer() const {
    // Gives null when the scene has no reward layer or one of another class. Shown() allows for
    // that, while ItemTexts() needs a layer that exists.
    return dynamic_cast<RewardMessageLayer*>(rootScene()->GetRewardMessageLayer());
  }
  // The layer may exist without being on show; having a parent is what counts.
  bool Shown() const { return Layer() && Layer()->getParent(); }
  void Show(const CGGeneralRewardsReturn& rewards, int kind, const CGPlayerInfo& after = CGPlayerInfo()) {
    // The player before the battle is a default CGPlayerInfo, so a level set in `after` is what
    // makes a level-up.
    rootScene()->ShowRewardMessage(CGPlayerInfo(), after, rewards, kind, m_caller.get(), &Caller::onDone);
  }
  // Steps `seconds` of frames, keeping the clock.
  void Advance(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number loses none:
    // 0.2 s gives 12 frames, and 1/60 s gives one.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      step();
      // The clock moves after the step, so a callback made within a frame carries the time at
      // which that frame began. That is at most 1/60 s early, well within the 0.05 s tolerance
      // used below.
      m_now += 1.0 / 60;
    }
  }
  // The label texts of the nodes still queued and on show, in order.
  std::vector<std::string> ItemTexts() const {
    std::vector<std::string> texts;
    for (zivo::Node* child : Layer()->getChildren()) {
      // Nodes without an "itemText" child, such as the result and the level-up, are passed over.
      if (auto* label = dynamic_cast<zivo::LabelTTF*>(child->getChildByName("itemText")))
        texts.push_back(label->getString());
    }
    return texts;
  }

  double m_now = 0;
  zivo::RefPtr<Caller> m_caller;
};

TEST_F(RewardMessageLayerTest, ATapEndsANodeOnlyOnceItsOwnAnimationHasFinished) {
  struct Case {
    const char* what;
    float goldMultiplier;  // above 1: the node plays its stamp from 0.35 s to 0.75 s
    double tapAt;          // seconds after the node started to slide in; negative: no tap
    double endsNear;       // when the callback comes
  };
  // A tap at 1.0 s ends the node at 1.3 s, so sliding out takes 0.3 s. Untapped, the node begins
  // to slide out at about 15.3 s, which is why a tap at 15.4 s changes nothing. A tap that comes
  // too early is dropped, not remembered: the node then stays its full 15.6 s.
  const Case cases[] = {
      {"no tap: 15.6 s", 1.0f, -1, 15.6},        {"tap while sliding in", 1.0f, 0.2, 15.6},
      {"tap while it stays", 1.0f, 1.0, 1.3},    {"tap while sliding out", 1.0f, 15.4, 15.6},
      {"tap during the stamp", 2.0f, 0.5, 15.6}, {"tap after the stamp", 2.0f, 1.0, 1.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture, so the stamps and the clock start afresh for each.
    m_caller->times.clear();
    m_now = 0;
    CGGeneralRewardsReturn rewards;
    rewards.m_gold = 120;
    rewards.m_goldparam = c.goldMultiplier;
    Show(rewards, 7);  // a kind of another screen: the gold node alone
    ASSERT_TRUE(Shown());
    if (c.tapAt >= 0) {
      Advance(c.tapAt);
      tap({320, 480});
    }
    while (m_caller->times.empty() && m_now < 20) Advance(1.0 / 60);
    // The loop above gives up after 20 simulated seconds, so a callback that never comes fails
    // here instead of hanging the test.
    ASSERT_EQ(m_caller->times.size(), 1u);
    EXPECT_NEAR(m_caller->times[0], c.endsNear, 0.05);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(RewardMessageLayerTest, TheQueueFollowsTheResultKindAndTheRewards) {
  CGGeneralRewardsReturn rewards;
  rewards.m_gold = 50;
  rewards.m_exp = 9;
  rewards.m_money = 10;
  rewards.m_ticket = 5;
  cardbattle::InscriptionInfo inscription;
  // Id 0 names no particular inscription and is shown as "Random inscription".
  inscription.m_inscriptionId = 0;
  inscription.m_count = 2;
  rewards.m_inscriptions.push_back(inscription);
  CGPlayerInfo after;
  after.m_baseInfo.m_level = 3;
  Show(rewards, 1, after);
  ASSERT_TRUE(Shown());
  // The result, the level-up, then the items: the ticket before the money.
  EXPECT_EQ(Layer()->GetQueuedCount(), 4u);
  // Five nodes in all: the result is on show and four wait. Only the three item nodes carry the
  // text looked for, and the order is not the one in which the fields were set.
  EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"Received 5 tickets.", "Received 10 gems.",
                                                   "Received Random inscription x2."}));
}

TEST_F(RewardMessageLayerTest, APVPLossWithoutGoldIsOneNode) {
  Model()->m_currentBattleType = CGPlayerClientInfoManager::CBT_PVP;
  Show(CGGeneralRewardsReturn(), 3);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Layer()->GetQueuedCount(), 0u) << "the failure node is on show, nothing follows";
  // The model outlives the test, so the battle type is put back.
  Model()->m_currentBattleType = CGPlayerClientInfoManager::CBT_NORMAL;
}

TEST_F(RewardMessageLayerTest, NothingToShowStillCallsBack) {
  Show(CGGeneralRewardsReturn(), 7);
  EXPECT_FALSE(Shown());
  // The callback comes from within Show itself, as no frame has been stepped.
  EXPECT_EQ(m_caller->times.size(), 1u);
}

TEST_F(RewardMessageLayerTest, ASecondQueueJoinsTheFirstAndKeepsBothCallbacks) {
  CGGeneralRewardsReturn rewards;
  rewards.m_gold = 10;
  Show(rewards, 7);
  auto second = zivo::RefPtr<Caller>(new Caller());
  second->release();
  second->clock = &m_now;
  rootScene()->ShowRewardMessage(CGPlayerInfo(), CGPlayerInfo(), rewards, 7, second.get(), &Caller::onDone);
  EXPECT_EQ(Layer()->GetQueuedCount(), 1u);
  // One node lasts 15.6 s, so after 16 s the second is on show, and it ends at about 31.2 s,
  // before the 32 s reached below. The first callback waits for the whole joined queue, not just
  // for its own node.
  Advance(16);
  EXPECT_TRUE(m_caller->times.empty()) << "the second node is on show";
  Advance(16);
  EXPECT_EQ(m_caller->times.size(), 1u);
  EXPECT_EQ(second->times.size(), 1u);
  EXPECT_FALSE(Shown());
}

TEST_F(RewardMessageLayerTest, BossPointsShowTheGainBeforeTheMultiplier) {
  // The points passed in already include the multiplier, so it is divided out: 150 / 1.5 = 100. A
  // multiplier of zero or less leaves the points as they are.
  EXPECT_EQ(RewardMessageBossNode::ShownGained(150, 1.5f), 100);
  EXPECT_EQ(RewardMessageBossNode::ShownGained(150, 1.0f), 150);
  EXPECT_EQ(RewardMessageBossNode::ShownGained(150, 0.0f), 150) << "a multiplier of 0 divides nothing";
  EXPECT_EQ(RewardMessageBossNode::ShownGained(150, -2.0f), 150);
}

}  // namespace
