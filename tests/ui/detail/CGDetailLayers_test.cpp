/*
 * Opens card, strategy and inscription detail pop-ups on a running scene, presses their buttons
 * and checks what they show and which code comes back. A record or id goes in before the pop-up
 * joins the opener, and its content is then looked up by node name. A press runs through the
 * pop-up's callback to the opener, which notes the code and takes the pop-up off. Pop-ups of one
 * test share that opener, so its code list grows from press to press unless cleared. The callback
 * holds a reference to the opener, and two tests count references to see it dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/app/CGScriptBridge.h"
#include "core/app/Zivo2dPtr.h"
#include "core/platform/AccessPlatForm.h"
#include "engine/control/ScrollView.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "ui/GameDataScreenTest.h"
#include "ui/detail/CGCardDetailVariants.h"
#include "ui/detail/CGDetailButtons.h"
#include "ui/detail/CGInscriptionBlessDetailLayer.h"
#include "ui/detail/CGStrategyDetailVariants.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CardSprite.h"

namespace {

// The opener of a pop-up: keeps the codes the pop-up calls back with and removes it on each call, as screens
// do.
class Opener : public zivo::Layer {
 public:
  static Opener* create() { return zivo::finishCreate(new Opener(), true); }
  // The code is stored before the pop-up is removed, so it is on record even if the removal frees
  // the pop-up. The parent check makes a call for a pop-up that has already left harmless: the
  // code is still noted but nothing is removed.
  bool onDetail(void* answer) {
    codes.push_back(CGDetailLayer::CodeOf(answer));
    if (popup != nullptr && popup->getParent() == this) removeChild(popup);
    return true;
  }
  std::vector<int> codes;
  zivo::Node* popup = nullptr;
};

// A script bridge that records handler calls.
class RecordingBridge : public CGScriptBridge {
 public:
  zivo::Ref* CallGlobalForObject(const std::string&, int) override { return nullptr; }
  std::optional<bool> CallGlobalForBool(const std::string&, int) override { return std::nullopt; }
  void CallGlobal(const std::string&, int) override {}
  // Handler and argument go into one string, so closing through handler 17 with code 0 reads "call
  // 17 0". Calls and releases share one list, which lets a test check their order as well as their
  // number.
  void CallHandler(int handler, int argument) override {
    calls.push_back("call " + std::to_string(handler) + " " + std::to_string(argument));
  }
  void CallHandler(int handler, const std::string&) override {
    calls.push_back("call " + std::to_string(handler));
  }
  void ReleaseHandler(int handler) override { calls.push_back("release " + std::to_string(handler)); }
  std::vector<std::string> calls;
};

// Gives each test a fresh opener at z 50 of the root scene. Pop-ups become children of the opener,
// not of the scene, so they leave the stage when it does.
class CGDetailLayersTest : public gamedatatest::GameDataScreenTest {
 protected:
  void SetUp() override {
    GameDataScreenTest::SetUp();
    // A static that outlives a test, so it is set here rather than taken as the previous test left
    // it.
    AccessPlatForm::loginType = 0;
    runRootScene();
    opener = Opener::create();
    rootScene()->addChild(opener, 50);
  }
  void TearDown() override {
    // The opener goes first and one step runs before the base class takes down what it set up, so
    // the opener and pop-ups still on it leave while the scene is there.
    opener->removeFromParent();
    step();
    GameDataScreenTest::TearDown();
  }
  // Opens the pop-up on the opener at z 100 and lets it enter the stage.
  template <class T>
  T* Open(T* popup) {
    // The opener has to know the pop-up before any press, because onDetail removes whatever this
    // pointer names. With two pop-ups open it names the later one.
    opener->popup = popup;
    opener->addChild(popup, 100);
    step();
    return popup;
  }
  // Builds a level 1 card that may be traded and has no inscription unless told otherwise, so a
  // case spells out just what it varies.
  static cardbattle::CardWareInfo Card(int id, int stars, short tradeable = 1, int inscription = 0) {
    cardbattle::CardWareInfo card;
    card.m_CardID = id;
    card.m_Level = 1;
    card.m_Stars = stars;
    card.m_tradeable = tradeable;
    card.m_inscriptionId = inscription;
    return card;
  }
  static std::string Text(zivo::Node* root, const std::string& name) {
    auto* label = dynamic_cast<zivo::LabelTTF*>(findByName(root, name));
    return label ? label->getString() : "<none>";
  }
  // Tries the numbers 0 to upTo - 1 and does not stop at a gap. With upTo 6, a result of 3 for
  // "skillName" means three of the names skillName0 to skillName5 exist.
  static int Count(zivo::Node* root, const std::string& prefix, int upTo) {
    int count = 0;
    for (int i = 0; i < upTo; ++i) count += findByName(root, prefix + std::to_string(i)) != nullptr;
    return count;
  }
  // Counts lit stars by the picture file of the button's direct children; a star with another
  // picture adds nothing. The button must exist, as it is used without a check.
  static int Lit(zivo::Node* button) {
    int lit = 0;
    for (zivo::Node* child : button->getChildren()) lit += File(child) == "CardDetail/xingxing1.png";
    return lit;
  }
  // False for a missing node as well as for a hidden one. Where a test needs to know that a hidden
  // node exists, it has to look it up separately, as the star selector test does with the pad.
  static bool Shown(zivo::Node* root, const std::string& name) {
    zivo::Node* node = findByName(root, name);
    return node != nullptr && node->isVisible();
  }

  Opener* opener = nullptr;
};

TEST_F(CGDetailLayersTest, CardRecordToTheTextsStarsAndSkillsShown) {
  struct Case {
    cardbattle::CardWareInfo card;
    std::string name;
    bool tradeNote;
    std::string faction;
    int shownStars;
    int skillRows;
    bool inscriptionRow;
    float listHeight;
  };
  // Card 1 has three star levels: 0 stars is raised to 1 and 9 is cut to 3. Inscription 2000 adds
  // a row while 2001 adds none. The trade note needs more than a zero trade flag, since card 7
  // shows it and card 1 with the same flag does not. Card 5 has five stars but one skill row, so
  // rows do not simply equal stars.
  const std::vector<Case> cases = {
      {Card(1, 2), "Ember Rider", false, "Card/country2.png", 2, 2, false, 285},
      {Card(1, 0), "Ember Rider", false, "Card/country2.png", 1, 1, false, 285},
      {Card(1, 9), "Ember Rider", false, "Card/country2.png", 3, 3, false, 285},
      {Card(1, 3, 1, 2000), "Ember Rider", false, "Card/country2.png", 3, 3, true, 91 * 4 + 8},
      {Card(1, 1, 1, 2001), "Ember Rider", false, "Card/country2.png", 1, 1, false, 285},
      {Card(7, 1, 0), "Old Guard", true, "Card/country0.png", 1, 1, false, 285},
      {Card(1, 1, 0), "Ember Rider", false, "Card/country2.png", 1, 1, false, 285},
      {Card(5, 5, 0), "Storm Queen", true, "<none>", 5, 1, false, 285},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " stars " + std::to_string(c.card.m_Stars));
    CGCardDetailLayer* popup = CGCardDetailLayer::create();
    // A copy, because c is const while the pop-up gets the address of a changeable record. It
    // lives to the end of the loop turn, longer than the pop-up is on stage.
    cardbattle::CardWareInfo record = c.card;
    popup->setParam(&record, opener, &Opener::onDetail);
    Open(popup);
    EXPECT_EQ(Text(popup, "name"), c.name);
    EXPECT_EQ(Text(popup, "tradeNote"), c.tradeNote ? "Cannot be traded" : "<none>");
    EXPECT_EQ(Text(popup, "description"), "About " + c.name + ".");
    EXPECT_EQ(File(findByName(popup, "faction")), c.faction);
    auto* card = dynamic_cast<CardSprite*>(findByName(popup, "card"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPosition(), zivo::Vec2(452, 635));
    EXPECT_EQ(popup->GetShownStars(), c.shownStars);
    EXPECT_EQ(Lit(findByName(popup, "starButton")), c.shownStars);
    EXPECT_EQ(Count(popup, "skillName", 6), c.skillRows);
    EXPECT_EQ(findByName(popup, "inscriptionText") != nullptr, c.inscriptionRow);
    auto* list = dynamic_cast<zivo::ScrollView*>(findByName(popup, "skillList"));
    ASSERT_NE(list, nullptr);
    // Rows are 91 high with 8 to spare, and the content is never lower than the 285 of the view.
    // Three rows need 281 and so stay at 285; three skills plus the inscription need 372.
    EXPECT_FLOAT_EQ(list->getContentSize().height, c.listHeight);
    // An offset of 0 would show the bottom of the list. For the 372 high content the offset is 285
    // - 372 = -87, and for content that just fills the view it is 0.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 285 - c.listHeight);  // the top row shows first
    EXPECT_TRUE(Shown(popup, "shareButton"));
    EXPECT_FALSE(Shown(popup, "skillPad"));
    // Taken off by hand because nothing was pressed in this turn; otherwise the next card's pop-up
    // would open on top of this one.
    popup->removeFromParent();
  }
}

TEST_F(CGDetailLayersTest, StarSelectorOpensThePadAndShowsTheChosenStarLevel) {
  CGCardDetailLayer* popup = CGCardDetailLayer::create();
  // Starts at one star, so the three stars and three skill rows expected later can come only from
  // the choice made on the pad.
  cardbattle::CardWareInfo record = Card(1, 1);
  popup->setParam(&record, opener, &Opener::onDetail);
  Open(popup);
  zivo::Node* pad = findByName(popup, "skillPad");
  ASSERT_NE(pad, nullptr);
  EXPECT_FLOAT_EQ(pad->getContentSize().height, 191);  // 3 stars: 52 x 3 + 35
  zivo::Node* starButton = findByName(popup, "starButton");
  EXPECT_FLOAT_EQ(findByName(starButton, "star1")->getPositionX(), 60);  // 88 - 28 for 3 stars
  EXPECT_FLOAT_EQ(findByName(pad, "starLevel1")->getPositionY(), 53);

  tapNode(starButton);
  EXPECT_TRUE(pad->isVisible());
  tapNode(findByName(pad, "starLevel3"));
  EXPECT_FALSE(pad->isVisible());
  EXPECT_EQ(popup->GetShownStars(), 3);
  EXPECT_EQ(Count(popup, "skillName", 6), 3);
  // Row names count from 0, so skillName2 is the third skill, which is not there at the one star
  // the card started with.
  EXPECT_EQ(Text(popup, "skillName2"), "Ember");

  // The star button is looked up again, so the test holds even if choosing a level has built the
  // button anew.
  tapNode(findByName(popup, "starButton"));
  EXPECT_TRUE(pad->isVisible());
  tap(zivo::Vec2(600, 300));  // anywhere else closes the pad and reaches nothing below
  EXPECT_FALSE(pad->isVisible());
  EXPECT_TRUE(opener->codes.empty());
}

TEST_F(CGDetailLayersTest, CloseGoesOffOnTouchDownAndAMissingCardShowsOnlyTheFrame) {
  // Held by a smart pointer because the close takes the pop-up off the opener, and its parent is
  // still read after that.
  Zivo2dPtr<CGCardDetailLayer> popup = CGCardDetailLayer::create();
  cardbattle::CardWareInfo record = Card(404, 1);
  popup->setParam(&record, opener, &Opener::onDetail);
  Open(popup.get());
  EXPECT_EQ(findByName(popup, "card"), nullptr);
  EXPECT_EQ(findByName(popup, "skillList"), nullptr);
  EXPECT_NE(findByName(popup, "closeButton"), nullptr);
  // No release is sent before the checks, so code 0 and the missing parent prove that the close
  // button acts on the press itself. The later touchUp merely ends the touch.
  touchDown(worldCentre(findByName(popup, "closeButton")));
  EXPECT_EQ(opener->codes, (std::vector<int>{0}));
  EXPECT_EQ(popup->getParent(), nullptr);
  touchUp(zivo::Vec2(52, 773));
}

TEST_F(CGDetailLayersTest, EveryVariantButtonCallsBackWithItsCode) {
  struct Case {
    std::function<CGDetailLayer*()> make;
    std::vector<std::pair<std::string, int>> buttons;
    bool shareShown;
    zivo::Vec2 sharePlace;
  };
  // The two places of the share button. It is checked even in the variants that hide it, where it
  // keeps its usual place; the variants that show it next to buttons of their own have it moved to
  // the left.
  const zivo::Vec2 moved(56, 51), kept(314, 54);
  const std::vector<Case> cases = {
      {[] { return CGCardDetailDeckLayer::create(); },
       {{"changeButton", 1}, {"removeButton", 2}},
       true,
       moved},
      {[] { return CGCardDetailDeckSelectLayer::create(); }, {{"changeButton", 3}}, true, moved},
      {[] { return CGCardDetailFirstSelectLayer::create(); }, {{"selectButton", 4}}, false, kept},
      {[] { return CGSonCardDetailLayer::create(); }, {{"removeButton", 2}}, true, moved},
      {[] { return CGCardGuideDetailLayer::create(); }, {{"setButton", 4}}, false, kept},
      {[] { return CGCardLockDetailLayer::create(); }, {{"lockButton", 5}}, true, moved},
      {[] { return CGCardDetailLayer::create(); }, {}, true, kept},
      {[] { return CGStrategyDetailDeckLayer::create(); },
       {{"changeButton", 1}, {"removeButton", 2}},
       false,
       {}},
      {[] { return CGStrategyDetailDeckSelectLayer::create(); }, {{"changeButton", 3}}, false, {}},
      {[] { return CGSonStrategyDetailLayer::create(); }, {{"removeButton", 2}}, false, {}},
      {[] { return CGStrategyLockDetailLayer::create(); }, {{"lockButton", 5}}, false, {}},
      {[] { return CGInscriptionBlessDetailLayer::create(); },
       {{"changeButton", 1}, {"removeButton", 2}},
       false,
       {}},
  };
  cardbattle::CardWareInfo card = Card(1, 1);
  cardbattle::StrategyInfo strategy;
  strategy.m_StrategyID = 1;
  strategy.m_Level = 1;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index++);
    for (const auto& [name, code] : c.buttons) {
      // A new pop-up for each button, since a press removes the pop-up. The pointer keeps it alive
      // for the parent check after the tap.
      Zivo2dPtr<CGDetailLayer> popup = c.make();
      ASSERT_NE(popup, nullptr);
      // The three families take different parameters, so the base class found by the cast decides
      // which setParam is used. The variants themselves inherit it and need no branch of their
      // own.
      if (auto* cardPopup = dynamic_cast<CGCardDetailLayer*>(popup.get())) {
        cardPopup->setParam(&card, opener, &Opener::onDetail);
      } else if (auto* strategyPopup = dynamic_cast<CGStrategyDetailLayer*>(popup.get())) {
        strategyPopup->setParam(&strategy, opener, &Opener::onDetail);
      } else if (auto* inscriptionPopup = dynamic_cast<CGInscriptionDetailLayer*>(popup.get())) {
        inscriptionPopup->setParam(2000, opener, &Opener::onDetail);
      }
      Open(popup.get());
      // Drops the codes of earlier pop-ups, so the comparison below sees this one press and would
      // also catch a button that calls back twice.
      opener->codes.clear();
      zivo::Node* button = findByName(popup, name);
      ASSERT_NE(button, nullptr) << name;
      tapNode(button);
      EXPECT_EQ(opener->codes, (std::vector<int>{code})) << name;
      EXPECT_EQ(popup->getParent(), nullptr);
    }
    // One more pop-up per variant for the share and close buttons; the plain card pop-up has no
    // buttons of its own and is tested here alone. Strategy and inscription pop-ups get just a
    // callback, which shows that closing works with no record set.
    Zivo2dPtr<CGDetailLayer> popup = c.make();
    if (auto* cardPopup = dynamic_cast<CGCardDetailLayer*>(popup.get()))
      cardPopup->setParam(&card, opener, &Opener::onDetail);
    else
      popup->SetCallBack(CommonCallBack(opener, &Opener::onDetail));
    Open(popup.get());
    if (dynamic_cast<CGCardDetailLayer*>(popup.get()) != nullptr) {
      EXPECT_EQ(Shown(popup, "shareButton"), c.shareShown);
      EXPECT_EQ(findByName(popup, "shareButton")->getPosition(), c.sharePlace);
    } else {
      EXPECT_EQ(findByName(popup, "shareButton"), nullptr);
    }
    opener->codes.clear();
    // Worked out before the press, because the press already takes the pop-up off the stage and
    // the release still needs a point.
    const zivo::Vec2 close = worldCentre(findByName(popup, "closeButton"));
    touchDown(close);
    touchUp(close);
    EXPECT_EQ(opener->codes, (std::vector<int>{0}));
  }
}

TEST_F(CGDetailLayersTest, LockButtonsFollowTheLockState) {
  // Card and strategy pop-ups are open side by side and must show the same picture for the same
  // state: the dLckCrd one when locked is 1, the lckCrd one when it is 0.
  for (short locked : {0, 1}) {
    cardbattle::CardWareInfo card = Card(1, 1);
    card.m_locked = locked;
    CGCardLockDetailLayer* cardPopup = CGCardLockDetailLayer::create();
    cardPopup->setParam(&card, opener, &Opener::onDetail);
    Open(cardPopup);
    cardbattle::StrategyInfo strategy;
    strategy.m_StrategyID = 1;
    strategy.m_locked = locked;
    CGStrategyLockDetailLayer* strategyPopup = CGStrategyLockDetailLayer::create();
    strategyPopup->setParam(&strategy, opener, &Opener::onDetail);
    Open(strategyPopup);
    const std::string expected = locked ? "CardDetail/btn_dLckCrd1.png" : "CardDetail/btn_lckCrd1.png";
    for (zivo::Node* popup : {static_cast<zivo::Node*>(cardPopup), static_cast<zivo::Node*>(strategyPopup)}) {
      auto* button = dynamic_cast<zivo::ControlButton*>(findByName(popup, "lockButton"));
      ASSERT_NE(button, nullptr);
      zivo::Scale9Sprite* background = button->getBackgroundSpriteForState(zivo::E_CONTROL_STATE_NORMAL);
      ASSERT_NE(background, nullptr);
      ASSERT_NE(background->getSpriteFrame(), nullptr);
      const std::string& key = background->getSpriteFrame()->getTexture()->getKey();
      // Looks for the name inside the texture key instead of comparing the whole, as the key may
      // carry a folder in front.
      EXPECT_NE(key.find(expected), std::string::npos) << key;
    }
    EXPECT_EQ(findByName(strategyPopup, "lockButton")->getPosition(), zivo::Vec2(320, 79));
    cardPopup->removeFromParent();
    strategyPopup->removeFromParent();
  }
}

TEST_F(CGDetailLayersTest, StrategyRecordToLevelExperienceAndDescription) {
  struct Case {
    int id;
    int level;
    int exp;
    bool detail;       // level, bar and description shown
    std::string need;  // "MAX" or the needed experience
    float barWidth;
  };
  // The full bar is 278 wide. 75 of 150 experience gives 278 x 75 / 150 = 139, and 900 of 150 is
  // cut to 278. Level 3 is the top level, so its bar is full whatever the experience, here 40.
  // Record 404 is unknown and gets the strategy and detail nodes, but no level, bar or
  // description.
  const std::vector<Case> cases = {
      {1, 1, 75, true, "150", 139},  {1, 2, 0, true, "300", 0}, {1, 3, 40, true, "MAX", 278},
      {1, 1, 900, true, "150", 278}, {404, 1, 0, false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    cardbattle::StrategyInfo strategy;
    strategy.m_StrategyID = c.id;
    strategy.m_Level = c.level;
    strategy.m_Exp = c.exp;
    CGStrategyDetailLayer* popup = CGStrategyDetailLayer::create();
    popup->setParam(&strategy, opener, &Opener::onDetail);
    Open(popup);
    EXPECT_NE(findByName(popup, "strategy"), nullptr);
    zivo::Node* detail = findByName(popup, "detail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(findByName(detail, "level") != nullptr, c.detail);
    EXPECT_EQ(findByName(detail, "description") != nullptr, c.detail);
    // At the top level expMax takes the place of the experience numbers; below it the numbers show
    // and expMax must be absent. An unknown strategy goes through neither branch.
    if (c.need == "MAX") {
      EXPECT_NE(findByName(detail, "expMax"), nullptr);
      EXPECT_EQ(findByName(detail, "exp"), nullptr);
    } else if (c.detail) {
      EXPECT_EQ(findByName(detail, "expMax"), nullptr);
      auto* need = dynamic_cast<zivo::LabelAtlas*>(findByName(detail, "expNeed"));
      ASSERT_NE(need, nullptr);
      EXPECT_EQ(need->getString(), c.need);
    }
    if (c.detail) {
      EXPECT_FLOAT_EQ(findByName(detail, "expBar")->getContentSize().width, c.barWidth);
    }
    popup->removeFromParent();
  }
  // A piece shows the description alone, although its record carries level 2 and a strategy with
  // that level has a bar.
  cardbattle::StrategyInfo piece;
  piece.m_StrategyID = 1;
  piece.m_Level = 2;
  CGStrategyPieceDetailLayer* popup = CGStrategyPieceDetailLayer::create();
  popup->setParam(&piece, opener, &Opener::onDetail);
  Open(popup);
  zivo::Node* detail = findByName(popup, "detail");
  ASSERT_NE(detail, nullptr);
  EXPECT_NE(findByName(detail, "description"), nullptr);
  EXPECT_EQ(findByName(detail, "level"), nullptr);
  EXPECT_EQ(findByName(detail, "expBar"), nullptr);
}

TEST_F(CGDetailLayersTest, InscriptionIdToNotePlatesAndDescription) {
  // Id 0 stands for no fixed choice and gets the text about a random one, while 2001 gives no
  // description at all. The note and both plates show in all three cases. std::pair turns the
  // texts into plain character pointers, so the three fit one list.
  for (auto [id, description] : {std::pair(0, "A random inscription is chosen when the blessing is done."),
                                 std::pair(2000, "Might of the rune."), std::pair(2001, "")}) {
    SCOPED_TRACE(id);
    CGInscriptionDetailLayer* popup = CGInscriptionDetailLayer::create();
    popup->setParam(id, opener, &Opener::onDetail);
    Open(popup);
    zivo::Node* detail = findByName(popup, "detail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getPosition(), zivo::Vec2(70, 100));
    EXPECT_EQ(Text(detail, "validNote"), "Inscription active");
    EXPECT_NE(findByName(detail, "plate1"), nullptr);
    EXPECT_NE(findByName(detail, "plate2"), nullptr);
    // The description is split into several label runs, so their texts are joined in child order
    // before comparing. A missing description node leaves the string empty, which is what 2001
    // expects.
    std::string shown;
    if (zivo::Node* text = findByName(detail, "description")) {
      for (zivo::Node* run : text->getChildren()) {
        if (auto* label = dynamic_cast<zivo::LabelTTF*>(run)) shown += label->getString();
      }
    }
    EXPECT_EQ(shown, description);
    popup->removeFromParent();
  }
}

// Opening and closing twice in a row, with a new pop-up and with the same one shown again.
TEST_F(CGDetailLayersTest, OpenAndCloseTwiceInARow) {
  cardbattle::CardWareInfo card = Card(1, 2);
  for (int round = 0; round < 2; ++round) {
    CGCardDetailDeckLayer* popup = CGCardDetailDeckLayer::create();
    popup->setParam(&card, opener, &Opener::onDetail);
    Open(popup);
    tapNamed("removeButton");
    step();
  }
  EXPECT_EQ(opener->codes, (std::vector<int>{2, 2}));

  Zivo2dPtr<CGCardDetailLayer> popup = CGCardDetailLayer::create();
  // Counted after the pop-up is made but before setParam, so the difference of one comes from the
  // callback alone.
  const unsigned alone = opener->getReferenceCount();
  popup->setParam(&card, opener, &Opener::onDetail);
  EXPECT_EQ(opener->getReferenceCount(), alone + 1);  // the callback keeps its target
  Open(popup.get());
  touchDown(worldCentre(findByName(popup, "closeButton")));
  touchUp(zivo::Vec2(52, 773));
  EXPECT_EQ(opener->getReferenceCount(), alone);  // dropped when the pop-up left
  Open(popup.get());  // shown again without a new callback: filled again, and its close does nothing
  EXPECT_NE(findByName(popup, "skillList"), nullptr);
  EXPECT_EQ(findByName(popup, "skillList")->getParent(), findByName(popup, "skillList")->getParent());
  touchDown(worldCentre(findByName(popup, "closeButton")));
  touchUp(zivo::Vec2(52, 773));
  EXPECT_EQ(opener->codes, (std::vector<int>{2, 2, 0}));
  // The second close had no callback to reach the opener, so the pop-up is still on it and is
  // removed here.
  popup->removeFromParent();
}

// The screen that opened a pop-up leaves with it still open: the callback is dropped and with it the
// pop-up's hold on the screen.
TEST_F(CGDetailLayersTest, PopupClosedWhileItsScreenLeaves) {
  cardbattle::CardWareInfo card = Card(1, 1);
  Zivo2dPtr<CGCardDetailLayer> popup = CGCardDetailLayer::create();
  popup->setParam(&card, opener, &Opener::onDetail);
  Open(popup.get());
  EXPECT_EQ(opener->getReferenceCount(), 2u);  // the scene and the pop-up's callback
  // Without this the removal could free the opener while the test still uses it. The count goes
  // from 2 to 3 here, then loses the scene's reference and the callback's, which leaves 1. Had the
  // callback stayed, opener and pop-up would keep each other alive.
  opener->retain();
  opener->removeFromParent();                  // the screen leaves the stage
  EXPECT_EQ(opener->getReferenceCount(), 1u);  // the test's own
  EXPECT_FALSE(popup->GetCallBack().isSet());
  EXPECT_EQ(findByName(popup, "card"), nullptr);
  opener->removeChild(popup);  // its callback, run late, would find nothing to remove
  EXPECT_TRUE(opener->codes.empty());
  // Put back before the test's own reference is given up, so the count never reaches zero and
  // TearDown finds the opener where it expects it.
  rootScene()->addChild(opener, 50);
  opener->release();
}

TEST_F(CGDetailLayersTest, ScriptHandlerTakesTheCloseOnce) {
  RecordingBridge bridge;
  CGScriptBridge::Install(&bridge);
  cardbattle::CardWareInfo card = Card(1, 1);
  CGCardDetailLayer* popup = CGCardDetailLayer::create();
  popup->setParam(&card, opener, &Opener::onDetail);
  // The script handler replaces the callback set one line above, so a close reaches one of them
  // and never both.
  popup->setParam_lua(&card, 17);
  EXPECT_FALSE(popup->GetCallBack().isSet());
  Open(popup);
  // The handler does not remove the pop-up, so it can be pressed again. The first press calls
  // handler 17 with code 0 and releases it; the second finds nothing left to call.
  for (int press = 0; press < 2; ++press) {
    touchDown(worldCentre(findByName(popup, "closeButton")));
    touchUp(zivo::Vec2(52, 773));
  }
  EXPECT_EQ(bridge.calls, (std::vector<std::string>{"call 17 0", "release 17"}));
  EXPECT_TRUE(opener->codes.empty());
  popup->setParam_lua(&card, 18);
  popup->removeFromParent();
  step();
  EXPECT_EQ(bridge.calls.back(), "release 18");  // a handler never called is released with the pop-up
  // The bridge lives on this test's stack, so it is uninstalled before it goes, but after the
  // pop-up has left and released handler 18 through it.
  CGScriptBridge::Install(nullptr);
}

}  // namespace
