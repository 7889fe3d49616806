#include "account/reward/CGLoginRewardLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/CGScriptBridge.h"
#include "engine/scene/LabelTTF.h"
#include "tests/account/HubScreenTest.h"

namespace {

using hubtest::base;

TEST(CGLoginRewardLayerPageTest, FirstEntryOfThePageByLoginCount) {
  const std::vector<std::pair<int, int>> cases = {{0, 0},   {1, 0},   {7, 0},    {8, 7},
                                                  {14, 7},  {15, 14}, {30, 14},  {31, 21},
                                                  {65, 21}, {66, 28}, {130, 28}, {131, 35}};
  for (const auto& [logins, first] : cases)
    EXPECT_EQ(CGLoginRewardLayer::FirstEntry(logins), first) << logins;
}

// The page of the sample rule (days 1 to 14, then 21 and 30) on the home screen's pop-up.
class CGLoginRewardLayerTest : public hubtest::HubScreenTest {
 protected:
  CGLoginRewardLayer* Show(int logins, bool& shown) {
    base().m_totalLogin = logins;
    CGLoginRewardLayer* popup = CGLoginRewardLayer::create();
    shown = popup->UpdateReward();
    rootScene()->addChild(popup, 50);
    step(2);
    return popup;
  }
  std::string Day(int slot) {
    auto* label = dynamic_cast<zivo::LabelTTF*>(named("day" + std::to_string(slot)));
    return label ? label->getString() : "<none>";
  }
  bool Orange(int slot) {
    auto* label = dynamic_cast<zivo::LabelTTF*>(named("day" + std::to_string(slot)));
    return label && label->getColor() == zivo::Color3B(253, 137, 64);
  }
  bool Ticked(int slot) { return named("dayTick" + std::to_string(slot)) != nullptr; }
};

// Seven days a page; the days reached carry a tick; the first day not reached is orange, later ones brown.
TEST_F(CGLoginRewardLayerTest, PagesOfSevenDaysWithTicksAndTheNextDayInOrange) {
  struct Case {
    int logins;
    std::vector<std::string> days;
    int ticked;  // slots 0 .. ticked - 1 carry a tick
    int orange;  // the orange slot, -1 for none
    bool shown;  // what UpdateReward answers
  } cases[] = {
      {1, {"Day 1", "Day 2", "Day 3", "Day 4", "Day 5", "Day 6", "Day 7"}, 1, 1, true},
      {7, {"Day 1", "Day 2", "Day 3", "Day 4", "Day 5", "Day 6", "Day 7"}, 7, -1, true},
      {8, {"Day 8", "Day 9", "Day 10", "Day 11", "Day 12", "Day 13", "Day 14"}, 1, 1, true},
      {15, {"Day 21", "Day 30"}, 0, 0, true},
      {90, {}, 0, -1, true},  // the page from entry 28: beyond the sample rule
      {91, {}, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logins);
    bool shown = false;
    CGLoginRewardLayer* popup = Show(c.logins, shown);
    EXPECT_EQ(shown, c.shown);
    for (int slot = 0; slot < CGLoginRewardLayer::kSlots; ++slot) {
      const bool filled = slot < static_cast<int>(c.days.size());
      EXPECT_EQ(Day(slot), filled ? c.days[slot] : "<none>") << slot;
      EXPECT_EQ(named("dayIcon" + std::to_string(slot)) != nullptr, filled) << slot;
      EXPECT_EQ(Ticked(slot), slot < c.ticked) << slot;
      if (filled) {
        EXPECT_EQ(Orange(slot), slot == c.orange) << slot;
      }
    }
    popup->removeFromParent();
    step();
  }
}

// Today's tick shows once the pop-up is on the stage and shrinks from 10 times to its size in 0.4 s.
TEST_F(CGLoginRewardLayerTest, TodaysTickShrinksIntoPlace) {
  bool shown = false;
  CGLoginRewardLayer* popup = Show(3, shown);
  ASSERT_TRUE(shown);
  zivo::Node* tick = popup->GetTodayTick();
  ASSERT_NE(tick, nullptr);
  EXPECT_EQ(tick, named("dayTick2"));
  EXPECT_TRUE(tick->isVisible());
  EXPECT_GT(tick->getScale(), 5);
  stepSeconds(0.5);
  EXPECT_EQ(tick->getScale(), 1);
}

// OK runs the close callback; with none it calls the script handler once, and with neither it does nothing.
TEST_F(CGLoginRewardLayerTest, OkRunsTheCallbackOrTheScriptHandlerOnce) {
  struct Bridge : CGScriptBridge {
    zivo::Ref* CallGlobalForObject(const std::string&, int) override { return nullptr; }
    std::optional<bool> CallGlobalForBool(const std::string&, int) override { return std::nullopt; }
    void CallGlobal(const std::string&, int) override {}
    void CallHandler(int, int) override {}
    void CallHandler(int, const std::string&) override {}
    void ReleaseHandler(int handler) override { released.push_back(handler); }
    std::optional<bool> CallHandlerWithArgs(int handler, const std::vector<CGScriptArg>& args) override {
      called.push_back(handler);
      EXPECT_TRUE(args.empty());
      return std::nullopt;
    }
    std::vector<int> called, released;
  } bridge;
  CGScriptBridge::Install(&bridge);
  bool shown = false;
  CGLoginRewardLayer* popup = Show(3, shown);
  tapNamed("okButton");
  EXPECT_TRUE(bridge.called.empty());
  popup->SetCallback_lua(7);
  tapNamed("okButton");
  tapNamed("okButton");
  EXPECT_EQ(bridge.called, std::vector<int>{7});
  EXPECT_EQ(bridge.released, std::vector<int>{7});
  CGScriptBridge::Install(nullptr);
}

}  // namespace
