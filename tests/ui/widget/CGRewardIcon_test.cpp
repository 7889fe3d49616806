/*
 * Builds reward icons from single rewards and from bundles, and checks their picture, their
 * caption and the popups that a tap opens. The fixture installs popup makers that note what was
 * asked for, keep the close callback and return an empty named node. A test taps an icon, looks
 * for that node in the host, then invokes the kept callback to play the part of the popup closing
 * itself. The host holds both the icons and the popups, so its child count covers the two
 * together.
 */
#include "ui/widget/CGRewardIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/control/Control.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/ui/widget/WidgetTest.h"
#include "ui/widget/CGRewardDetailPopups.h"
#include "ui/widget/InscriptionSprite.h"
#include "ui/widget/StrategySprite.h"

namespace {

using zivo::Vec2;
using Item = CGGeneralRewardInfo;

Item Amount(int type, int value) {
  Item item;
  item.m_type = type;
  item.m_value = value;
  return item;
}

// The card's id goes into the nested card record, while the number of copies stays in m_value.
Item CardItem(int id, int value) {
  Item item = Amount(Item::E_CARD, value);
  item.m_card.m_id = id;
  return item;
}

class CGRewardIconTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    scene = runScene();
    host = zivo::Node::create();
    scene->addChild(host);
    // The makers capture the fixture, so they must not stay installed after it. They return a node
    // without a parent; putting it into the host is left to the code that asked for it.
    CGRewardDetailPopups makers;
    makers.card = [this](const cardbattle::CardWareInfo& card, const CommonCallBack& onClose) {
      openedCards.push_back(card.m_CardID);
      closers.push_back(onClose);
      return Popup("cardDetail");
    };
    makers.treasure = [this](const CGGeneralRewards& bundle, const CommonCallBack& onClose) {
      openedTreasures.push_back(bundle.RewardCount());
      closers.push_back(onClose);
      return Popup("treasureList");
    };
    CGRewardDetailPopups::Install(makers);
  }
  void TearDown() override {
    // The kept callbacks are dropped while the nodes are still on the stage. The empty set of
    // makers then replaces the ones that capture this fixture, before the scene is emptied and a
    // frame is run.
    closers.clear();
    CGRewardDetailPopups::Install({});
    scene->removeAllChildren();
    step();
    WidgetTest::TearDown();
  }
  static zivo::Node* Popup(const char* name) {
    zivo::Node* popup = zivo::Node::create();
    popup->setName(name);
    return popup;
  }
  // Adds the icon to the host at a fixed place, so icons made one after another in a test lie on
  // top of each other. Returns null, with nothing added, when create gives no icon. The -10, the
  // colour and the caption flag come back in the checks.
  CGRewardIcon* Icon(const Item& item, bool caption = true) {
    CGRewardIcon* icon = CGRewardIcon::create(item, caption, host, -10, zivo::Color3B(1, 2, 3), 20);
    if (icon != nullptr) {
      icon->setPosition(100, 600);
      host->addChild(icon);
    }
    return icon;
  }
  static std::string Caption(CGRewardIcon* icon) {
    auto* caption = dynamic_cast<zivo::LabelTTF*>(icon->getChildByName("caption"));
    // The marker keeps a missing label apart from a label with empty text.
    return caption ? caption->getString() : "<none>";
  }
  static std::string PictureFile(CGRewardIcon* icon) {
    auto* sprite = dynamic_cast<zivo::Sprite*>(icon->getChildByName("picture"));
    // Keeps what follows the last slash. Without a slash, rfind gives npos, and npos + 1 wraps to
    // 0, so the whole name is returned.
    return sprite ? sprite->getFileName().substr(sprite->getFileName().rfind('/') + 1) : "<none>";
  }

  zivo::Scene* scene = nullptr;
  zivo::Node* host = nullptr;
  std::vector<int> openedCards;
  std::vector<int> openedTreasures;
  // In the order of opening, so back() closes the popup opened last.
  std::vector<CommonCallBack> closers;
};

TEST_F(CGRewardIconTest, EachRewardKindShowsItsPictureAndCaption) {
  // Instances and inscriptions carry their data in nested records, so m_value is not set for them.
  // The inscription's "X 4" comes from its own m_count.
  Item cardInstance;
  cardInstance.m_type = Item::E_CARD_INSTANCE;
  cardInstance.m_cardInstance.MakeInfo(7, 1, 1);
  Item strategy = Amount(Item::E_STRATEGY, 2);
  strategy.m_strategy.m_id = 2;
  Item strategyInstance;
  strategyInstance.m_type = Item::E_STRATEGY_INSTANCE;
  strategyInstance.m_strategyInstance.m_StrategyID = 3;
  Item inscription;
  inscription.m_type = Item::kInscriptionType;
  inscription.m_inscription.m_inscriptionId = 10;
  inscription.m_inscription.m_count = 4;
  struct Case {
    const char* name;
    Item item;
    const char* picture;  // "widget" for a card, strategy or inscription widget, "" for nothing
    const char* caption;
  };
  // An unknown amount is written as "?", but the value that means it differs: -1 for gold, 0 for a
  // card. A single card shows its name without a count. Card 300 has no definition and still gets
  // a widget, only without a caption. Experience and points give an icon with neither picture nor
  // caption, not a null icon.
  const std::vector<Case> cases = {
      {"gold", Amount(Item::E_GOLD, 50), "gold.png", "X 50"},
      {"gold of unknown amount", Amount(Item::E_GOLD, -1), "gold.png", "X ?"},
      {"money", Amount(Item::E_MONEY, 3), "money.png", "X 3"},
      {"ticket", Amount(Item::E_TICKET, 1), "ticket.png", "X 1"},
      {"ginseng", Amount(Item::E_GINSENG, 2), "ginseng.png", "X 2"},
      {"action points", Amount(Item::E_AP, 9), "ginseng.png", "X 9"},
      {"ganoderma", Amount(Item::E_GANODERMA, 4), "ganoderma.png", "X 4"},
      {"token", Amount(Item::E_TOKEN, 8), "token.png", "X 8"},
      {"exp", Amount(Item::E_EXP, 100), "", "<none>"},
      {"points", Amount(Item::E_PTS, 100), "", "<none>"},
      {"card once", CardItem(1, 1), "widget", "Ember Rider"},
      {"card of unknown count", CardItem(1, 0), "widget", "Ember Rider X ?"},
      {"three cards", CardItem(1, 3), "widget", "Ember Rider X 3"},
      {"card without definition", CardItem(300, 1), "widget", "<none>"},
      {"card instance", cardInstance, "widget", "Old Guard"},
      {"strategy", strategy, "widget", "Mending X 2"},
      {"strategy instance", strategyInstance, "widget", "Silence"},
      {"inscription", inscription, "widget", "X 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGRewardIcon* icon = Icon(c.item);
    ASSERT_NE(icon, nullptr);
    zivo::Node* picture = icon->getChildByName("picture");
    if (std::string(c.picture).empty()) {
      EXPECT_EQ(picture, nullptr);
    } else if (std::string(c.picture) == "widget") {
      // Widgets are placed by their middle at (50, -50) and take over the touch priority given to
      // the icon. Plain pictures, in the last branch, hang from their top left corner instead.
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->getPosition(), Vec2(50, -50));
      EXPECT_EQ(dynamic_cast<zivo::Control*>(picture)->getTouchPriority(), -10);
    } else {
      EXPECT_EQ(PictureFile(icon), c.picture);
      EXPECT_EQ(picture->getAnchorPoint(), Vec2(0, 1));
    }
    EXPECT_EQ(Caption(icon), c.caption);
    if (icon->getChildByName("caption")) {
      EXPECT_EQ(icon->getChildByName("caption")->getPosition(), Vec2(50, -105));
      EXPECT_EQ(icon->getChildByName("caption")->getColor(), zivo::Color3B(1, 2, 3));
    }
    // A second icon of the same reward, with the caption switched off, must have no label whatever
    // the kind.
    EXPECT_EQ(Caption(Icon(c.item, false)), "<none>");
  }
  CGRewardIcon* strategyIcon = Icon(strategy);
  EXPECT_FLOAT_EQ(strategyIcon->getChildByName("picture")->getScale(), 0.5f);
  EXPECT_EQ(dynamic_cast<StrategySprite*>(strategyIcon->getChildByName("picture"))->GetType(), 1);
  CGRewardIcon* inscriptionIcon = Icon(inscription);
  // The amount already stands in the icon's caption, and the widget's own count is expected not to
  // show beside it.
  EXPECT_FALSE(IsShown(inscriptionIcon, "count"));
}

TEST_F(CGRewardIconTest, ATappedCardOpensOneDetailInTheHost) {
  CGRewardIcon* icon = Icon(CardItem(1, 1));
  // The middle of the picture in world coordinates. It is computed once and used for each tap, as
  // the icon does not move.
  const Vec2 at = icon->convertToWorldSpace(Vec2(50, -50));
  tap(at);
  ASSERT_EQ(openedCards, std::vector<int>{1});
  zivo::Node* detail = host->getChildByName("cardDetail");
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->getZOrder(), CGRewardIcon::kCardDetailZOrder);
  tap(at);
  // The maker ran a second time, yet the host still has two children, so the second detail took
  // the place of the first.
  EXPECT_EQ(openedCards.size(), 2u);
  EXPECT_EQ(host->getChildrenCount(), 2u) << "the icon and one detail";
  // back() is the callback of the detail now open. Closing must also clear the icon's own pointer
  // to it.
  closers.back().invoke(nullptr);
  EXPECT_EQ(host->getChildByName("cardDetail"), nullptr);
  EXPECT_EQ(icon->GetOpenCardDetail(), nullptr);

  tap(at);
  ASSERT_NE(host->getChildByName("cardDetail"), nullptr);
  icon->removeFromParent();
  EXPECT_EQ(host->getChildByName("cardDetail"), nullptr) << "leaving the stage closes the detail";
}

TEST_F(CGRewardIconTest, ABundleIsAChestThatListsItsContents) {
  CGGeneralRewards bundle;
  bundle.PushGold(10);
  bundle.PushMoney(2);
  bundle.PushTicket(1);
  CGRewardIcon* chest = CGRewardIcon::create(bundle, true, host, -10, zivo::Color3B(), 20, "Chest");
  ASSERT_NE(chest, nullptr);
  chest->setPosition(100, 600);
  host->addChild(chest);
  auto* button = dynamic_cast<zivo::Control*>(chest->getChildByName("treasure"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(Caption(chest), "Chest");
  tapNode(button);
  tapNode(button);
  // The maker notes the number of rewards in the bundle, 3, not the sum of their amounts, which
  // would be 13.
  EXPECT_EQ(openedTreasures, (std::vector<int>{3, 3}));
  int lists = 0;
  // Children are counted by name, because getChildByName returns a single match and would hide a
  // second list.
  for (zivo::Node* child : host->getChildren()) lists += child->getName() == "treasureList";
  EXPECT_EQ(lists, 1);
  // Unlike a card's detail, the list outlives its icon. Its close callback therefore has to work
  // after the chest has left the host.
  chest->removeFromParent();
  EXPECT_NE(host->getChildByName("treasureList"), nullptr) << "the list stays open in the host";
  closers.back().invoke(nullptr);
  EXPECT_EQ(host->getChildByName("treasureList"), nullptr) << "and its close still removes it";

  // An empty bundle gives no icon at all. A chest with nothing to list has to be asked for through
  // createTreasure, and it comes disabled.
  EXPECT_EQ(CGRewardIcon::create(CGGeneralRewards(), true, host, 0, zivo::Color3B(), 20, ""), nullptr);
  CGRewardIcon* empty = CGRewardIcon::createTreasure("Soon", host, 0, zivo::Color3B(), 20);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(dynamic_cast<zivo::Control*>(empty->getChildByName("treasure"))->isEnabled());
  EXPECT_EQ(Caption(empty), "Soon");
}

}  // namespace
