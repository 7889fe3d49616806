/*
 * Plays a campaign tower from the list to its last floor and back: opening it, winning and losing
 * floors, resetting it, and being refused for lack of AP. EditPlayer prepares the server's player,
 * the tests then act mostly by taps, and PlayBattleTo or the wait helpers carry them to the next
 * stable screen. Progress is kept by the server and copied to the client, so several checks
 * compare both, through NextFloorOnServer() and Model().
 */
#include <gtest/gtest.h>

#include <string>

#include "common/CGTextFormatter.h"
#include "core/message/ResultCode.h"
#include "engine/scene/LabelTTF.h"
#include "ui/text/TextString.h"
#include "world/StoryScreenTest.h"

namespace {

using storytest::Model;

class CampaignTest : public storytest::StoryScreenTest {
 protected:
  static constexpr int kCampaign = 1;  // Ember Spire, five floors, on field 1

  void SetUp() override {
    StoryScreenTest::SetUp();
    // With these four levels cleared the first campaign is open and the second still closed, as
    // the list test checks.
    EditPlayer([](DevPlayer& player) { Clear(player.m_info, {101, 102, 103, 104}); });
  }
  std::string Label(const std::string& name) const {
    const auto* label = dynamic_cast<const zivo::LabelTTF*>(named(name));
    return label ? label->getString() : "<none>";
  }
  static std::string Tip(int floor) {
    // The floor in the tip counts from 1 and is the one to be fought next; 5 is the number of
    // floors.
    return CGTextFormatter::Format(TextString::GetTextString("CAMPAIGN_TIP_1"), floor, 5);
  }
  // Counts from 0, so it is also the number of floors won: 0 goes with Tip(1), 1 with Tip(2), and
  // 5 means the tower is finished.
  int NextFloorOnServer() { return ServerPlayer().m_levelProcess.m_campaigns[kCampaign].m_currentFloor; }
  // The campaign list, then the tower of Ember Spire.
  void OpenTower() {
    Enter(EliteLayer::kScreenId);
    tapNamed("campaign1");
    ASSERT_TRUE(WaitForScreen(CampaignLayer::kScreenId));
  }
};

TEST_F(CampaignTest, TheListOpensCampaignsWhoseFieldIsCleared) {
  Model()->m_newCampaign = {1};
  Model()->m_newCampaignCount = 1;
  Enter(EliteLayer::kScreenId);
  const auto& rows = Screen<EliteLayer>(7)->GetList().GetRows();
  ASSERT_EQ(rows.size(), 2u) << "the open campaign and the first closed one";
  EXPECT_TRUE(rows[0]->isEnabled());
  EXPECT_FALSE(rows[1]->isEnabled());
  EXPECT_NE(rows[0]->getChildByName("newMark"), nullptr);
  EXPECT_NE(rows[1]->getChildByName("campaignWarning"), nullptr);
  // Entering the list is enough to clear the count; the list of new ids is checked further down,
  // after the campaign itself has been opened.
  EXPECT_EQ(Model()->m_newCampaignCount, 0);
  EXPECT_EQ(Label("campaignProgress"), "0/5");
  tapNamed("campaign1");
  ASSERT_TRUE(WaitForScreen(CampaignLayer::kScreenId));
  EXPECT_EQ(Model()->m_currentCampaignId, kCampaign);
  EXPECT_EQ(Model()->m_currentBattleType, CGPlayerClientInfoManager::CBT_CAMPAIGN);
  EXPECT_TRUE(Model()->m_newCampaign.empty());
  EXPECT_EQ(Label("floorTip"), Tip(1));
  EXPECT_EQ(Screen<CampaignLayer>(8)->GetRewardIcons().size(), 3u) << "the campaign's reward preview";
}

// A won floor climbs one, a lost one stays; both come back to the tower.
TEST_F(CampaignTest, AFloorWonClimbsAndAFloorLostStays) {
  EditPlayer(&MakeUnbeatable);
  OpenTower();
  // Read once the tower is open, so the difference below is the cost of this one floor.
  const short apBefore = Model()->m_playerInfo.m_baseInfo.m_AP;
  tapNamed("fightButton");
  EXPECT_EQ(Model()->m_currentBattleBackGround, 1);
  PlayBattleTo(CampaignLayer::kScreenId);
  EXPECT_EQ(Model()->m_playerInfo.m_baseInfo.m_AP, apBefore - 2) << "the floor's AP cost";
  // One win moves the record from 0 to 1 on the server and on the client alike, and the tip to
  // floor 2.
  EXPECT_EQ(NextFloorOnServer(), 1);
  EXPECT_EQ(CampaignLayer::GetNextFloor(kCampaign), 1);
  EXPECT_EQ(Label("floorTip"), Tip(2));

  // The tower stays open while the player is weakened on the server, so the second fight starts
  // from the same screen and is lost.
  EditPlayer(&MakeHarmless);
  tapNamed("fightButton");
  PlayBattleTo(CampaignLayer::kScreenId);
  EXPECT_EQ(NextFloorOnServer(), 1);
  EXPECT_EQ(CampaignLayer::GetNextFloor(kCampaign), 1);
  EXPECT_EQ(Label("floorTip"), Tip(2));
}

TEST_F(CampaignTest, AFinishedCampaignIsResetAsOftenADayAsItsTableAllows) {
  EditPlayer([](DevPlayer& player) {
    auto& record = player.m_info.m_levelProcess.m_campaigns[kCampaign];
    record.m_campaignId = kCampaign;
    // All five floors are won, so there is none left to fight: the button is disabled and the
    // finish image stands in place of the tip.
    record.m_currentFloor = 5;
  });
  OpenTower();
  CampaignLayer* tower = Screen<CampaignLayer>(8);
  EXPECT_FALSE(tower->GetFightButton()->isEnabled());
  EXPECT_NE(named("finishImage"), nullptr);
  EXPECT_EQ(named("floorTip"), nullptr);
  ASSERT_NE(tower->GetResetButton(), nullptr);

  // A tap that reaches the fight anyway asks for a reset.
  tower->onClickBattle(nullptr, 0);
  waitForBox();
  EXPECT_EQ(shownBoxText(), TextString::GetTextString("E_CAMPAIGN_NEED_RESET"));
  tapNode(shownBox());
  waitForBoxesClosed();

  tapNamed("resetButton");
  ASSERT_TRUE(WaitForReply());
  // No box means the reset was accepted; if one is up, its text is printed with the failure.
  EXPECT_EQ(shownBox(), nullptr) << shownBoxText();
  EXPECT_EQ(NextFloorOnServer(), 0);
  EXPECT_EQ(Model()->m_playerInfo.m_levelProcess.m_campaigns[kCampaign].m_resetCount, 1);
  // The same layer as before the reset, brought up to date in place without being entered again.
  EXPECT_TRUE(tower->GetFightButton()->isEnabled());
  EXPECT_EQ(Label("floorTip"), Tip(1));
  EXPECT_EQ(tower->GetResetButton(), nullptr);

  // Its two resets of the day used: refused, and nothing changes.
  EditPlayer([](DevPlayer& player) {
    auto& record = player.m_info.m_levelProcess.m_campaigns[kCampaign];
    record.m_currentFloor = 5;
    record.m_resetCount = 2;
  });
  // The tower is entered again so that it is built for the new record, as the open one still shows
  // the reset state. The old `tower` pointer must not be used from here on.
  Enter(EliteLayer::kScreenId);
  tapNamed("campaign1");
  ASSERT_TRUE(WaitForScreen(CampaignLayer::kScreenId));
  tapNamed("resetButton");
  ASSERT_TRUE(WaitForReply());
  // This refusal comes from the server, so the reply arrives first and the box after it.
  waitForBox();
  EXPECT_EQ(rootScene()->GetLastErrorCode(), ResultCode::E_CAMPAIGN_RESET_ERROR);
  EXPECT_EQ(shownBoxText(), ErrorText(ResultCode::E_CAMPAIGN_RESET_ERROR));
  EXPECT_EQ(Model()->m_playerInfo.m_levelProcess.m_campaigns[kCampaign].m_currentFloor, 5);
  EXPECT_EQ(NextFloorOnServer(), 5);
}

TEST_F(CampaignTest, TooLittleApForAFloorIsRefusedWithoutAsking) {
  // One point is less than the 2 a floor costs.
  EditPlayer([](DevPlayer& player) { player.m_info.m_baseInfo.m_AP = 1; });
  OpenTower();
  // Taken after OpenTower(), so that requests sent on the way to the tower don't count. An equal
  // number at the end shows that the client refused on its own.
  const int requests = Requests();
  tapNamed("fightButton");
  waitForBox();
  EXPECT_EQ(rootScene()->GetLastErrorCode(), ResultCode::E_NOT_ENOUGH_AP);
  EXPECT_EQ(rootScene()->GetCurrentLayer(), CampaignLayer::kScreenId);
  EXPECT_EQ(Requests(), requests);
}

}  // namespace
