/*
 * Brings up a small menu screen that owns a menu bar and checks the bar's slots, clicks, scrolling
 * and lifetime from outside. The fixture registers the pictures and the screens. A test then sets
 * the static settings of the menu screen and calls enterMenu, and only on entering the stage does
 * the screen read them and build its bar. Settings must therefore be changed before enterMenu.
 * Taps come back through the handlers, which append a word to a shared list that the tests
 * compare.
 */
#include "ui/widget/CGMenubarAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/control/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "support/ScreenTest.h"
#include "ui/FakeScreens.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "ui/screen/CGScreenLayer.h"
#include "ui/widget/CGControlButton.h"

namespace {

// A menu screen (id 48) as the menu screens build theirs: the bar when it enters the stage, one button a
// slot, the bar released when it leaves.
class MenuScreen : public CGScreenLayer {
 public:
  // These are static because the screen is built by a registered function without arguments, so a
  // test has no other way to hand it values. They outlive a test, which is why SetUp puts each of
  // them back.
  static inline int s_contentHeight = 640;
  static inline int s_viewHeight = 590;
  static inline int s_buttons = 5;
  static inline std::vector<std::string> s_clicks;

  static CGScreenLayer* make() {
    auto* screen = new MenuScreen();
    return zivo::finishCreate(screen, screen->init());
  }
  void onEnter() override {
    CGScreenLayer::onEnter();
    m_bar.Init(this, s_contentHeight, s_viewHeight);
    // Indexed by slot - 1, so slot 1 gets onConfig and slot 6 gets onCentre. There are six
    // entries, so s_buttons must not go above 6.
    static constexpr void (MenuScreen::*kHandlers[])(zivo::Ref*, unsigned) = {
        &MenuScreen::onConfig, &MenuScreen::onHelp,  &MenuScreen::onSuggest,
        &MenuScreen::onInvite, &MenuScreen::onAbout, &MenuScreen::onCentre};
    for (int slot = 1; slot <= s_buttons; ++slot) {
      m_buttons[slot - 1] = m_bar.AddBarButton(slot, "UI/txtBtn/caption.png", this, kHandlers[slot - 1]);
    }
  }
  void onExit() override {
    // The bar goes before the base class handles the exit. Tests rely on the scroll view and the
    // slots reading as null once the screen has left.
    m_bar.Release();
    CGScreenLayer::onExit();
  }
  void onConfig(zivo::Ref*, unsigned) { s_clicks.push_back("config"); }
  void onHelp(zivo::Ref*, unsigned) { s_clicks.push_back("help"); }
  void onSuggest(zivo::Ref*, unsigned) { s_clicks.push_back("suggest"); }
  void onInvite(zivo::Ref*, unsigned) { s_clicks.push_back("invite"); }
  void onAbout(zivo::Ref*, unsigned) { s_clicks.push_back("about"); }
  void onCentre(zivo::Ref*, unsigned) { s_clicks.push_back("centre"); }

  CGMenubarAnimation m_bar;
  // Starts out all null, and an entry stays null when its slot is beyond s_buttons or when
  // AddBarButton returns null for it.
  CGControlButton* m_buttons[CGMenubarAnimation::kSlotCount] = {};
};

class MenubarTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fakes::resetAll();
    MenuScreen::s_contentHeight = 640;
    MenuScreen::s_viewHeight = 590;
    MenuScreen::s_buttons = 5;
    MenuScreen::s_clicks.clear();
    // The bar size matters to the tests: a caption is expected at (275, 55), the middle of a 550
    // by 110 picture.
    for (const char* picture : {CGMenubarAnimation::kBarNormal, CGMenubarAnimation::kBarPressed,
                                CGMenubarAnimation::kBarDisabled}) {
      addPicture(picture, 550, 110);
    }
    addPicture("UI/txtBtn/caption.png", 200, 50);
    CGScreenFactories::SetScreen(0, &fakes::makeFake<0>);
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    CGScreenFactories::SetScreen(48, &MenuScreen::make);
    runRootScene();
  }
  // Switches to screen 48 and returns it ready for touches. Three frames are given for the layer
  // to get its parent, then 0.6 seconds for the slide, because world positions taken during the
  // slide would be out of date by the time a tap lands.
  MenuScreen* enterMenu() {
    rootScene()->EnterLayer(-1, 48, nullptr, false);
    step(3);
    auto* menu = static_cast<MenuScreen*>(rootScene()->GetLayer(48));
    EXPECT_EQ(menu->getParent(), rootScene());
    stepSeconds(0.6);  // the slide-in
    return menu;
  }
};

TEST_F(MenubarTest, EachBarButtonClicksItsOwnHandler) {
  MenuScreen* menu = enterMenu();
  const char* expected[] = {"config", "help", "suggest", "invite", "about"};
  for (int slot = 1; slot <= 5; ++slot) {
    SCOPED_TRACE(slot);
    CGControlButton* button = menu->m_buttons[slot - 1];
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), menu->m_bar.GetSlot(slot));
    EXPECT_EQ(button->getPosition(), zivo::Vec2(2, 2));
    EXPECT_TRUE(button->isEnableTouchMove());
    zivo::Node* caption = button->getChildByName("caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getPosition(), zivo::Vec2(275, 55));
    // Cleared for each slot, so that comparing the whole list shows one click from this button and
    // none from another.
    MenuScreen::s_clicks.clear();
    tapNode(button);
    EXPECT_EQ(MenuScreen::s_clicks, std::vector<std::string>{expected[slot - 1]});
  }
  EXPECT_EQ(menu->m_bar.GetSlot(6)->getChildrenCount(), 0u) << "the sixth slot stays empty";
}

TEST_F(MenubarTest, DraggingABarScrollsTheListInsteadOfClicking) {
  MenuScreen* menu = enterMenu();
  zivo::ScrollView* view = menu->m_bar.GetScrollView();
  ASSERT_TRUE(view->isTouchEnabled());
  // The offset is the view height minus the content height, 590 - 640 = -50, which puts the top of
  // the list at the top of the view.
  EXPECT_EQ(view->getContentOffset(), zivo::Vec2(0, -50));
  const zivo::Vec2 start = worldCentre(menu->m_buttons[1]);
  touchDown(start);
  // Five moves of 10 points each, 50 in all, make this a drag and not a tap. The release at the
  // same end point adds no further movement.
  for (int i = 1; i <= 5; ++i) touchMove(start + zivo::Vec2(0, 10.0f * i));
  touchUp(start + zivo::Vec2(0, 50));
  EXPECT_TRUE(MenuScreen::s_clicks.empty());
  EXPECT_GT(view->getContentOffset().y, -50) << "the list moved up";
}

TEST_F(MenubarTest, ViewShowsTheTopOfTheListAndScrollsOnlyWhenItDoesNotFit) {
  struct Case {
    int content;
    int view;
    zivo::Size contentSize;
    zivo::Vec2 offset;
    bool scrolls;
  };
  // The offset follows view minus content, as in 590 - 768 = -178. Content shorter than its view
  // is stretched to the view height, so 500 in 590 gives 590, offset 0 and no scrolling. Equal
  // heights, 555 in 555, do not scroll either.
  const Case cases[] = {
      {640, 590, {640, 640}, {0, -50}, true},
      {768, 590, {640, 768}, {0, -178}, true},
      {500, 590, {640, 590}, {0, 0}, false},
      {555, 555, {640, 555}, {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.content) + " in " + std::to_string(c.view));
    MenuScreen::s_contentHeight = c.content;
    MenuScreen::s_viewHeight = c.view;
    MenuScreen* menu = enterMenu();
    zivo::ScrollView* view = menu->m_bar.GetScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPosition(), zivo::Vec2(0, 174));
    EXPECT_EQ(view->getViewSize(), zivo::Size(640, static_cast<float>(c.view)));
    EXPECT_EQ(view->getContentSize(), c.contentSize);
    EXPECT_EQ(view->getContentOffset(), c.offset);
    EXPECT_EQ(view->isTouchEnabled(), c.scrolls);
    EXPECT_FALSE(view->isBounceable());
    // Whatever the heights, the first bar stands at the same place on the screen.
    EXPECT_EQ(worldCentre(menu->m_bar.GetSlot(1)).y, 700);
    // Leaving for screen 4 runs onExit, which releases the bar, and lets the next case enter
    // screen 48 afresh with its own heights. The checks after it still read the bar through menu.
    rootScene()->EnterLayer(48, 4, nullptr, false);
    step(3);
    EXPECT_EQ(menu->m_bar.GetScrollView(), nullptr) << "released when the screen leaves";
    EXPECT_EQ(menu->m_bar.GetSlot(1), nullptr);
  }
}

TEST_F(MenubarTest, MissingPlaceholderLeavesItsSlotEmpty) {
  // This layout replaces the usual one and has places for slots 1 and 3 only. Asking for three
  // buttons shows that the gap gives null for slot 2 and does not stop slot 3 from being filled.
  addFile(CGMenubarAnimation::kLayout,
          "<layout><node class=\"Node\"><node class=\"barBtn_1\" position=\"320,700\"/>"
          "<node class=\"barBtn_3\" position=\"320,470\"/></node></layout>");
  MenuScreen::s_buttons = 3;
  MenuScreen* menu = enterMenu();
  EXPECT_NE(menu->m_buttons[0], nullptr);
  EXPECT_EQ(menu->m_bar.GetSlot(2), nullptr);
  EXPECT_EQ(menu->m_buttons[1], nullptr) << "no button where there is no slot";
  EXPECT_NE(menu->m_buttons[2], nullptr);
}

TEST_F(MenubarTest, PlayerModelPointsAtTheLastBarBuiltWhileItLives) {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  {
    // The inner scope ends the bar's life while the model lives on. Release takes the bar's nodes
    // off the layer but leaves the model's pointer alone; that pointer has to be null once the
    // scope is left, or the model would point at a dead object.
    CGMenubarAnimation bar;
    zivo::Layer* layer = zivo::Layer::create();
    rootScene()->addChild(layer);
    bar.Init(layer, 640, 590);
    EXPECT_EQ(model->m_menubarAnimation, &bar);
    bar.Release();
    EXPECT_EQ(model->m_menubarAnimation, &bar) << "Release keeps it";
    EXPECT_EQ(layer->getChildrenCount(), 0u);
  }
  EXPECT_EQ(model->m_menubarAnimation, nullptr) << "but not past the bar's life";
}

}  // namespace
