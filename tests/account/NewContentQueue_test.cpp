#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/config/CGUserConfig.h"
#include "core/reward/CGRewardManager.h"
#include "engine/scene/LabelTTF.h"
#include "tests/account/HubScreenTest.h"
#include "ui/ccb/CGCCBRewardPopupPad.h"
#include "ui/popup/CGRewardPopupLayer.h"

namespace {

using hubtest::base;
using hubtest::model;
using Entries = std::vector<CGRewardPopupLayer::SPopupType>;

// The new-content pop-up over the home screen, with the shipped layout (a notice plays 2 s) and its pad.
class NewContentQueueTest : public hubtest::HubScreenTest {
 protected:
  void SetUp() override {
    HubScreenTest::SetUp();
    CGUserConfig::Create()->m_numbers.clear();
    CGUserConfig::Create()->m_deckNumbers.clear();
    Enter(MainLayer::kScreenId);
    home()->onRewardLoginLayerClose(nullptr);
  }
  CGRewardPopupLayer* popup() { return rootScene()->GetRewardPopupLayer(); }
  bool Shown() { return popup()->getParent() == rootScene(); }
  std::string PadText(const char* part) {
    auto* label = dynamic_cast<zivo::LabelTTF*>(findByName(popup(), part));
    return label ? label->getString() : "<none>";
  }
  // What plays now and what waits.
  Entries Queued() {
    Entries entries;
    if (popup()->IsRunning()) entries.push_back(popup()->GetCurrent());
    entries.insert(entries.end(), popup()->GetQueue().begin(), popup()->GetQueue().end());
    return entries;
  }
  // The settings file read again, as at the next start.
  static void Restart() {
    *CGUserConfig::Create() = CGUserConfig();
    CGUserConfig::Create()->Load();
  }
};

// Notices play one after another, each pad showing its notice: a reached reward's condition, an unlocked
// battle field's name (only the title for one the table lacks), a new lineup slot; the pop-up goes with the
// last. An empty list while idle does nothing.
TEST_F(NewContentQueueTest, NoticesPlayInOrderAndThePopupGoesAfterTheLast) {
  popup()->ShowReward({});
  EXPECT_FALSE(Shown());

  const int reward = CGRewardManager::MakeRewardId(3, 0);
  popup()->ShowReward({{CGRewardPopupLayer::E_REWARD, reward}, {CGRewardPopupLayer::E_BATTLE_FIELD, 2}});
  popup()->ShowReward({{CGRewardPopupLayer::E_BATTLE_FIELD, 9999}, {CGRewardPopupLayer::E_DECK_SLOT, 4}});
  ASSERT_TRUE(Shown());
  EXPECT_EQ(popup()->getZOrder(), LoginScene::kRewardPopupZOrder);
  EXPECT_EQ(Queued(), (Entries{{0, reward}, {1, 2}, {1, 9999}, {3, 4}}));

  struct Shown {
    std::string text, tip;
    bool title;
  };
  const std::vector<Shown> expected = {
      {"Log in on 1 day: ready to collect", "Collect it on the reward screen.", true},
      {"Battle field Raven Marsh is open", "Open it on the world map.", true},
      {"<none>", "<none>", true},
      {"A new lineup slot is open", "Put more cards into your lineup.", true},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(this->Shown());
    EXPECT_EQ(PadText("text"), expected[i].text);
    EXPECT_EQ(PadText("tip"), expected[i].tip);
    EXPECT_EQ(findByName(popup(), "title") != nullptr, expected[i].title);
    stepSeconds(2.05);
  }
  EXPECT_FALSE(this->Shown());
  EXPECT_FALSE(popup()->IsRunning());
}

// Reached rewards are announced once, also across a restart ("User.Config" keeps them); announced lineup
// slots are kept in memory only, so after a restart they are announced again.
TEST_F(NewContentQueueTest, AnnouncedRewardsSurviveARestartAndLineupSlotsDoNot) {
  base().m_level = 10;
  rootScene()->CheckNewReward();
  const int level5 = CGRewardManager::MakeRewardId(4, 0);   // level 5
  const int level10 = CGRewardManager::MakeRewardId(4, 1);  // level 10
  Entries first = Queued();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(std::find(first.begin(), first.end(), CGRewardPopupLayer::SPopupType{0, level5}), first.end());
  EXPECT_NE(std::find(first.begin(), first.end(), CGRewardPopupLayer::SPopupType{0, level10}), first.end());
  rootScene()->CheckNewDeck(3, 4);
  for (int notice = 0; notice < 100 && Shown(); ++notice) stepSeconds(2);
  EXPECT_FALSE(Shown());

  rootScene()->CheckNewReward();
  rootScene()->CheckNewDeck(3, 4);
  EXPECT_FALSE(Shown()) << "each once in a run";

  Restart();
  EXPECT_EQ(CGUserConfig::GetInstance()->m_numbers.count(level5), 1u);
  EXPECT_TRUE(CGUserConfig::GetInstance()->m_deckNumbers.empty());
  rootScene()->CheckNewReward();
  EXPECT_FALSE(Shown()) << "rewards are not announced again";
  rootScene()->CheckNewDeck(3, 4);
  EXPECT_EQ(Queued(), (Entries{{CGRewardPopupLayer::E_DECK_SLOT, 4}}));
}

// The hub frame announces the lineup slots opened since the last count, with the badge on its lineup button.
TEST_F(NewContentQueueTest, HubFrameAnnouncesNewLineupSlots) {
  model()->m_oldSlotNum = base().m_slot;
  base().m_slot += 2;
  rootScene()->UpdateMainBG();
  EXPECT_EQ(Queued(), (Entries{{3, base().m_slot - 1}, {3, base().m_slot}}));
  ASSERT_NE(named("lineupBadge"), nullptr);
}

}  // namespace
