/*
 * Checks the replay list of a story level against battles stored on the server. StoreBattles must
 * run before OpenReplays, since the screen fills its list from the reply to the request made on
 * entry. Choosing another filter asks again, so each check of the list waits for a reply first.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/message/ResultCode.h"
#include "engine/control/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "ui/text/TextString.h"
#include "world/StoryScreenTest.h"

namespace {

using storytest::Model;

class ReplayLayerTest : public storytest::StoryScreenTest {
 protected:
  static constexpr int kLevel = 101;
  // `count` stored battles of the level at `difficulty`, fought by "Rival <i>".
  void StoreBattles(int difficulty, int count) {
    // All three difficulties are marked cleared whichever one the battles belong to. Battles are
    // appended, so calls for different difficulties add up within a test.
    EditPlayer([&](DevPlayer& player) {
      Clear(player.m_info, {kLevel}, 3);
      // Each pair of level and difficulty has its own key: level 101 at difficulty 2 is 101 * 3 +
      // 2 = 305, and difficulties 0 to 2 never reach the keys of level 102.
      auto& kept = player.m_storyBattles[kLevel * 3 + difficulty];
      for (int i = 0; i < count; ++i) {
        cardbattle::CardBattleReplayInfo replay;
        replay.m_player1.m_roleName = "Rival " + std::to_string(i);
        replay.m_player1.m_playerLevel = 10 + i;
        replay.m_battleTime.SetTime_t(1700000000 + 60 * i);
        kept.push_back(replay);
      }
    });
  }
  static std::string FilterWord(const zivo::Node* node) {
    const auto* label =
        dynamic_cast<const zivo::LabelTTF*>(node ? node->getChildByName("filterWord") : nullptr);
    return label ? label->getString() : "<none>";
  }
  void OpenReplays() {
    // Static because its address is handed to the screen as a parameter and must stay valid after
    // this helper returns.
    static int refresh = 1;
    Model()->m_currentBattleInfoId = kLevel;
    Enter(ReplayLayer::kScreenId, &refresh);
    // A failed assertion here leaves only this helper, and the calling test goes on. The wait also
    // ends at once if no request is under way.
    ASSERT_TRUE(WaitForReply());
  }
};

TEST_F(ReplayLayerTest, AClearedLevelListsItsHardestDifficultyFirst) {
  StoreBattles(2, 4);
  StoreBattles(1, 1);
  OpenReplays();
  ReplayLayer* screen = Screen<ReplayLayer>(37);
  EXPECT_EQ(screen->GetHighestFilter(), 2);
  EXPECT_EQ(screen->GetFilter(), 2);
  ASSERT_EQ(screen->GetReplays().size(), 4u);
  EXPECT_EQ(screen->GetReplays()[0].m_player1.m_roleName, "Rival 0") << "in the order of the reply";
  EXPECT_EQ(FilterWord(named("filterButton")), TextString::GetTextString("REPLAY_FILTER_2"));
  // Four bars of a 510-point view, from the top.
  for (int i = 0; i < 4; ++i) {
    const zivo::Node* bar = named("replayBar" + std::to_string(i));
    ASSERT_NE(bar, nullptr);
    // The bars stand at 392, 274, 156 and 38, one every 118 points.
    EXPECT_FLOAT_EQ(bar->getPositionY(), 392 - 118 * i);
  }

  tapNamed("filterButton");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(screen->GetOptions()[i]->isVisible());
  tapNamed("filterOption1");
  ASSERT_TRUE(WaitForReply());
  EXPECT_EQ(screen->GetFilter(), 1);
  EXPECT_EQ(FilterWord(named("filterButton")), TextString::GetTextString("REPLAY_FILTER_1"));
  EXPECT_EQ(screen->GetReplays().size(), 1u);
  EXPECT_FALSE(screen->GetDropDown()->isVisible());
}

TEST_F(ReplayLayerTest, ANewLevelOffersItsFirstDifficultyOnly) {
  // Nothing is stored or cleared for this player, so the highest filter is 0 and the reply brings
  // an empty list, which the box reports.
  OpenReplays();
  ReplayLayer* screen = Screen<ReplayLayer>(37);
  EXPECT_EQ(screen->GetHighestFilter(), 0);
  EXPECT_EQ(screen->GetFilter(), 0);
  waitForBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("REPLAY_NONE"));
  tapNode(shownBox());
  waitForBoxesClosed();
  tapNamed("filterButton");
  const auto& options = screen->GetOptions();
  EXPECT_TRUE(options[0]->isVisible());
  EXPECT_FALSE(options[1]->isVisible());
  EXPECT_FALSE(options[2]->isVisible());
  // A locked option is hidden but still carries the lock text in place of its difficulty's name.
  EXPECT_EQ(FilterWord(options[2]), TextString::GetTextString("REPLAY_FILTER_LOCK"));
}

TEST_F(ReplayLayerTest, ALevelTheServerDoesNotKnowIsRefused) {
  // OpenReplays is tied to kLevel, so the steps are repeated here with an id the server refuses.
  static int refresh = 1;
  Model()->m_currentBattleInfoId = 9999;
  Enter(ReplayLayer::kScreenId, &refresh);
  ASSERT_TRUE(WaitForReply());
  waitForBox();
  EXPECT_EQ(shownBoxText(), ErrorText(ResultCode::E_LEVEL_ERROR));
  EXPECT_TRUE(Screen<ReplayLayer>(37)->GetReplays().empty());
  EXPECT_EQ(Screen<ReplayLayer>(37)->GetListView(), nullptr);
}

}  // namespace
