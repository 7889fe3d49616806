#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CollectionScreenTest.h"
#include "collection/list/CGCardScrollView.h"
#include "collection/list/CGInscriptionScrollView.h"
#include "collection/list/CGStrategyScrollView.h"
#include "engine/base/RefPtr.h"
#include "ui/widget/CardSprite.h"

namespace collectiontest {
namespace {

class CGLazyGridTest : public CollectionScreenTest {
 protected:
  // A card grid of `count` cards on the scene, its top row in view.
  CGCardScrollView* showCards(size_t count) {
    if (!rootScene()) runRootScene();
    CGCardScrollView* grid = CGCardScrollView::create();
    for (size_t i = 0; i < count; ++i) {
      cardbattle::CardWareInfo card = CardSprite::MakeRecord(1 + static_cast<int>(i % 40), 1, 1, false);
      card.m_CardUID = static_cast<long long>(i + 1);
      grid->m_items.push_back(card);
    }
    grid->setPosition(99.5f, 223);
    rootScene()->addChild(grid);
    return grid;
  }
  // Adds every cell that intersects the view at the grid's offset now.
  static void noteVisible(const CGLazyGrid* grid, std::set<size_t>& seen) {
    const zivo::Vec2 offset = grid->getContentOffset();
    const zivo::Size& view = grid->GetGeometry().view;
    const zivo::Rect visible(-offset.x, -offset.y, view.width, view.height);
    for (size_t i = 0; i < grid->GetShownCount(); ++i) {
      if (grid->CellRect(i).intersectsRect(visible)) seen.insert(i);
    }
  }
  static void expectBuiltExactly(const CGLazyGrid* grid, const std::set<size_t>& seen) {
    for (size_t i = 0; i < grid->GetShownCount(); ++i) ASSERT_EQ(grid->IsCreated(i), seen.count(i) != 0) << i;
    ASSERT_EQ(grid->GetSprites().size(), seen.size());
  }
  // The made widgets show exactly while their cell is in view (the widgets were made in entry order).
  static void expectOnlyTheViewShown(const CGLazyGrid* grid) {
    std::set<size_t> now;
    noteVisible(grid, now);
    for (size_t i = 0; i < grid->GetSprites().size(); ++i)
      ASSERT_EQ(grid->GetSprites()[i]->isVisible(), now.count(i) != 0) << i;
  }
};

TEST_F(CGLazyGridTest, ScrollingAThousandCardsEndToEndBuildsOnlyTheCellsThatCameIntoView) {
  CGCardScrollView* grid = showCards(1000);
  std::set<size_t> seen;
  noteVisible(grid, seen);
  expectBuiltExactly(grid, seen);
  EXPECT_EQ(seen.size(), 16u) << "four rows of four touch the 482-point view";
  EXPECT_FLOAT_EQ(grid->ContentHeight(), 250 * 160.0f);
  EXPECT_FLOAT_EQ(grid->getContentOffset().y, 482 - 250 * 160.0f) << "the first row at the top";

  // Down to the end in steps of half a row: every step builds just the cells that came into view.
  while (grid->getContentOffset().y < 0) {
    grid->setContentOffset(grid->getContentOffset() + zivo::Vec2(0, 80));
    noteVisible(grid, seen);
    expectBuiltExactly(grid, seen);
    expectOnlyTheViewShown(grid);
  }
  EXPECT_EQ(seen.size(), 1000u);
  const auto* last = static_cast<CardSprite*>(grid->GetSprites().back());
  EXPECT_EQ(last->GetCardInfo().m_CardUID, 1000);
  EXPECT_EQ(last->getPosition(), grid->CellRect(999).origin);
  EXPECT_FLOAT_EQ(last->getScale(), 0.4375f);

  // Back to the top: nothing is built twice.
  grid->setContentOffset(zivo::Vec2(0, 482 - 250 * 160.0f));
  EXPECT_EQ(grid->GetSprites().size(), 1000u);
  expectOnlyTheViewShown(grid);
}

TEST_F(CGLazyGridTest, ADragGoesThroughTheLazyCreation) {
  CGCardScrollView* grid = showCards(100);
  const size_t before = grid->GetSprites().size();
  const zivo::Vec2 start(320, 300);
  touchDown(start);
  for (int i = 1; i <= 20; ++i) {
    touchMove(start + zivo::Vec2(0, 15.0f * i));
    step();
  }
  touchUp(start + zivo::Vec2(0, 300));
  step(10);
  std::set<size_t> seen;
  for (size_t i = 0; i < before; ++i) seen.insert(i);
  noteVisible(grid, seen);
  EXPECT_GT(grid->GetSprites().size(), before);
  EXPECT_GE(grid->GetSprites().size(), seen.size());
}

TEST_F(CGLazyGridTest, AnEmptyGridScrollsAndBuildsNothing) {
  CGCardScrollView* grid = showCards(0);
  grid->setContentOffset(zivo::Vec2(0, -300));
  grid->setContentOffset(zivo::Vec2(0, 300));
  EXPECT_TRUE(grid->GetSprites().empty());
  EXPECT_FLOAT_EQ(grid->ContentHeight(), 0);
}

TEST_F(CGLazyGridTest, LeavingTheStageReleasesTheCellsAndEnteringBuildsTheViewAgain) {
  CGCardScrollView* grid = showCards(40);
  grid->setContentOffset(zivo::Vec2(0, 0));
  ASSERT_EQ(grid->GetSprites().size(), 32u);  // the first four rows and the last four
  grid->retain();
  grid->removeFromParentAndCleanup(false);
  EXPECT_TRUE(grid->GetSprites().empty());
  EXPECT_EQ(grid->getContainer()->getChildrenCount(), 0u);
  rootScene()->addChild(grid);
  grid->release();
  EXPECT_EQ(grid->GetSprites().size(), 16u);
}

// The grid shows its cells clipped to the view: the part of a card that lies outside it cannot be seen and
// takes no touch, which goes on to what lies there.
TEST_F(CGLazyGridTest, OnlyThePartOfACellInViewTakesTouches) {
  struct Taps : zivo::Ref {
    bool onTap(void* item) {
      uids.push_back(static_cast<cardbattle::CardWareInfo*>(item)->m_CardUID);
      return true;
    }
    std::vector<long long> uids;
  };
  zivo::RefPtr<Taps> taps(new Taps());
  taps->release();
  CGCardScrollView* grid = showCards(40);
  grid->SetNormalPressCallBack(taps.get(), &Taps::onTap);
  // Half a row down: row 0 stands half above the view, row 3 half below it.
  grid->setContentOffset(grid->getContentOffset() + zivo::Vec2(0, 80));
  const zivo::Rect view = grid->getViewRect();
  const float x = view.getMinX() + 50;  // column 0
  struct Case {
    const char* where;
    float y;
    std::vector<long long> picked;
  };
  const Case cases[] = {
      {"above the view, on row 0", view.getMaxY() + 40, {}},
      {"in the view, on row 0", view.getMaxY() - 40, {1}},
      {"in the view, on row 3", view.getMinY() + 40, {13}},
      {"below the view, on row 3", view.getMinY() - 40, {}},
  };
  for (const Case& c : cases) {
    taps->uids.clear();
    tap(zivo::Vec2(x, c.y));
    step();
    EXPECT_EQ(taps->uids, c.picked) << c.where;
  }
}

TEST_F(CGLazyGridTest, TheUnfinishedTutorialListensToTheFirstSixCardsOrTheFirstStrategy) {
  addPlayer(3);
  logIn();
  CGCardScrollView* cards = showCards(20);
  auto listens = [&](zivo::Control* control) {
    return control->hasHandler(rootScene(),
                               static_cast<zivo::ControlHandler>(&LoginScene::OnNextStepTutorial),
                               zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  };
  for (size_t i = 0; i < cards->GetSprites().size(); ++i)
    EXPECT_EQ(listens(cards->GetSprites()[i]), i < 6) << i;

  CGStrategyScrollView* strategies = CGStrategyScrollView::create();
  for (int i = 1; i <= 3; ++i) {
    cardbattle::StrategyInfo strategy;
    strategy.m_StrategyUID = i;
    strategy.m_StrategyID = i;
    strategy.m_Level = 1;
    strategies->m_items.push_back(strategy);
  }
  rootScene()->addChild(strategies);
  ASSERT_EQ(strategies->GetSprites().size(), 3u);
  EXPECT_TRUE(listens(strategies->GetSprites()[0]));
  EXPECT_FALSE(listens(strategies->GetSprites()[1]));
}

}  // namespace
}  // namespace collectiontest
