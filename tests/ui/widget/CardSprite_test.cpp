/*
 * Builds full card sprites from ids, records and battle cards and checks which named parts appear,
 * what they show and which events touches produce. Helpers stage a card on a running scene and
 * find parts by node name, so the tests depend on those names. The battle tests mostly change the
 * cardbattle::Card, call an update method on the sprite and then step frames until rolls, swings
 * or moves have ended. Frame counts matter, with 60 steps treated as one second.
 */
#include "ui/widget/CardSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cardbattle/battle/Card.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/ui/widget/WidgetTest.h"
#include "ui/widget/CLabelNumberAttack.h"
#include "ui/widget/CLabelNumberHP.h"

namespace {

using zivo::Vec2;

using widgettest::EventLog;

class CardSpriteTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    scene = runScene();
  }
  // The card must not be null, because EXPECT_NE records a failure without leaving the helper. It
  // is returned so that creation and staging fit in one expression.
  CardSprite* OnStage(CardSprite* card, const Vec2& at = Vec2(320, 480)) {
    EXPECT_NE(card, nullptr);
    card->setPosition(at);
    scene->addChild(card);
    return card;
  }
  // Gives a fixed marker text both for a missing node and for one that is not a bitmap label, so a
  // comparison fails with a readable value.
  static std::string Text(CardSprite* card, const char* name) {
    auto* label = dynamic_cast<zivo::LabelBMFont*>(card->findDescendantByName(name));
    return label ? label->getString() : "<none>";
  }
  // Works on its own copy. Sibling order is not under test, so names are compared alphabetically
  // and the expected lists have to be written in that order.
  static std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  }

  zivo::Scene* scene = nullptr;
};

TEST_F(CardSpriteTest, EachDisplayTypeShowsItsParts) {
  struct Case {
    int type;
    std::vector<std::string> shown;
  };
  // The full type has to stay last, since cases.back() is also the expectation for a newly built
  // card. The plain number 7 shows the same parts as the field type.
  const std::vector<Case> cases = {
      {CardSprite::E_TYPE_HEAD, {"headBg", "headImage"}},
      {CardSprite::E_TYPE_FIELD,
       {"attackIcon", "attackNumber", "cardImage", "countryIcon", "hpIcon", "hpNumber", "nameImage", "star1",
        "star2", "star3"}},
      {7,
       {"attackIcon", "attackNumber", "cardImage", "countryIcon", "hpIcon", "hpNumber", "nameImage", "star1",
        "star2", "star3"}},
      {CardSprite::E_TYPE_FULL,
       {"attackIcon", "attackNumber", "cardImage", "costIcon", "costLabel", "hpIcon", "hpNumber", "levelIcon",
        "levelLabel", "nameImage", "prepareIcon", "prepareLabel", "rareBadge", "star1", "star2", "star3"}},
  };
  CardSprite* card = OnStage(CardSprite::create(1, 2, 1, true));
  EXPECT_EQ(Sorted(VisibleChildren(card->GetContent())), cases.back().shown) << "as built";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    card->setCardSpriteType(c.type);
    step();
    EXPECT_EQ(Sorted(VisibleChildren(card->GetContent())), c.shown);
  }
  // Half of the 240 by 360 content size. Part offsets are measured from here, so attackIcon is
  // expected at (120 - 20, 180 - 110) = (100, 70).
  const Vec2 centre(120, 180);
  card->setCardSpriteType(CardSprite::E_TYPE_FIELD);
  EXPECT_EQ(card->findDescendantByName("attackIcon")->getPosition(), centre + Vec2(-20, -110));
  EXPECT_FLOAT_EQ(card->findDescendantByName("attackIcon")->getScale(), 1.4f);
  EXPECT_EQ(card->findDescendantByName("hpNumber")->getPosition(), centre + Vec2(55, -145));
  card->setCardSpriteType(CardSprite::E_TYPE_HEAD);
  EXPECT_EQ(card->findDescendantByName("prepareLabel")->getPosition(), centre + Vec2(89, 72));
  // The shadow is set apart from the display type and has to survive a change to the head type and
  // back.
  card->setShowShadow(true);
  EXPECT_TRUE(IsShown(card, "shadow"));
  card->setCardSpriteType(CardSprite::E_TYPE_HEAD);
  card->setCardSpriteType(CardSprite::E_TYPE_FULL);
  EXPECT_TRUE(IsShown(card, "shadow"));
  card->setShowCardImage(false);
  EXPECT_FALSE(card->GetContent()->isVisible());
}

TEST_F(CardSpriteTest, ARecordShowsItsValuesAndPictures) {
  CardSprite* card = OnStage(CardSprite::create(1, 3, 2, false));
  EXPECT_EQ(card->getContentSize(), zivo::Size(240, 360));
  EXPECT_EQ(Text(card, "costLabel"), "4");
  EXPECT_EQ(Text(card, "prepareLabel"), "2");
  EXPECT_EQ(Text(card, "levelLabel"), "3");
  EXPECT_EQ(card->GetAttackNumber()->GetNumber(), 120);
  EXPECT_EQ(card->GetHpNumber()->GetNumber(), 340);
  EXPECT_EQ(File(card, "cardImage"), "Standard/1.png");
  EXPECT_EQ(File(card, "headFrame"), "Card/touxiang1.png");
  EXPECT_EQ(File(card, "rareBadge"), "Card/Rare1.png");
  EXPECT_EQ(File(card, "countryIcon"), "Card/country2.png");
  EXPECT_EQ(File(card, "star2"), "CardDetail/xingxing1.png");
  EXPECT_EQ(File(card, "star3"), "CardDetail/xingxing2.png");
  EXPECT_EQ(card->findDescendantByName("nameImage")->getColor(), zivo::Color3B(244, 240, 226));
  EXPECT_FALSE(card->GetCardInfo().m_tradeable);

  cardbattle::CardWareInfo inscribed = CardSprite::MakeRecord(1, 1, 1, true);
  inscribed.m_inscriptionId = 10;
  CardSprite* tinted = OnStage(CardSprite::create(inscribed));
  EXPECT_EQ(tinted->findDescendantByName("nameImage")->getColor(), zivo::Color3B(132, 246, 255));
}

// Id 300 has no definition, so the pictures come from fallback files, cost and prepare turns read
// 0, and stars and name are left out. The country icon differs: its node exists but has no
// texture.
TEST_F(CardSpriteTest, ACardWithoutDefinitionStillBuilds) {
  CardSprite* card = OnStage(CardSprite::create(300));
  EXPECT_EQ(File(card, "cardImage"), "Standard/103.png");
  EXPECT_EQ(File(card, "headImage"), "Small/1.png");
  EXPECT_EQ(File(card, "headFrame"), "Card/touxiang0.png");
  EXPECT_EQ(card->findDescendantByName("star1"), nullptr);
  EXPECT_EQ(card->findDescendantByName("nameImage"), nullptr);
  EXPECT_EQ(Text(card, "costLabel"), "0");
  EXPECT_EQ(Text(card, "prepareLabel"), "0");
  EXPECT_EQ(Text(card, "levelLabel"), "1");
  auto* country = dynamic_cast<zivo::Sprite*>(card->findDescendantByName("countryIcon"));
  ASSERT_NE(country, nullptr);
  EXPECT_EQ(country->getTexture(), nullptr);
  // A faction outside 0..4 gets the empty sprite as well.
  EXPECT_EQ(dynamic_cast<zivo::Sprite*>(OnStage(CardSprite::create(5))->findDescendantByName("countryIcon"))
                ->getTexture(),
            nullptr);
}

TEST_F(CardSpriteTest, HpOfAMillionUsesTheLargeFont) {
  // The two values sit on either side of the limit: 999999 uses number.fnt at y = 180 - 148 = 32,
  // and 1000000 uses number1.fnt five points lower at 27. A float holds both whole numbers
  // exactly, so the cast to int gives the expected digits.
  for (float hp : {999999.0f, 1000000.0f}) {
    cardbattle::CardWareInfo record = CardSprite::MakeRecord(7, 1, 1, true);
    record.m_HP = hp;
    CardSprite* card = OnStage(CardSprite::create(record));
    const bool big = hp >= 1000000;
    EXPECT_EQ(card->GetHpNumber()->GetLabel()->getFntFile(), big ? "fonts/number1.fnt" : "fonts/number.fnt");
    EXPECT_EQ(card->GetHpNumber()->getPosition(), Vec2(120 + 14, 180 - (big ? 153 : 148)));
    EXPECT_EQ(card->GetHpNumber()->GetLabel()->getString(), std::to_string(static_cast<int>(hp)));
  }
}

TEST_F(CardSpriteTest, MarksComeAndGoEachInItsOwnSlot) {
  CardSprite* card = OnStage(CardSprite::create(1));
  // Half scale tells the two kinds of mark apart: reasonMark gets scale 2 to cancel the card's 0.5
  // and keep its size on screen, while disabledMask stays at 1 and shrinks with the card.
  card->setScale(0.5f);
  struct Step {
    std::function<void()> act;
    std::vector<std::string> marks;
  };
  // The steps are cumulative: each row starts from the state left by the rows before it, so a row
  // cannot be moved alone. They cover selecting twice without a second mark, enabling again
  // without losing inDeckMark, and reason 8, which shows the mask but no reasonMark.
  const std::vector<Step> steps = {
      {[&] { card->Select(true); }, {"selectedMark"}},
      {[&] { card->Select(true); }, {"selectedMark"}},
      {[&] { card->Select(false); }, {}},
      {[&] { card->setCardIndeck(true); }, {"inDeckMark"}},
      {[&] { card->setCardEnabled(false, 1); }, {"disabledMask", "inDeckMark", "reasonMark"}},
      {[&] { card->setCardIndeck(false); }, {"disabledMask", "reasonMark"}},
      {[&] { card->setCardIndeck(true); }, {"disabledMask", "inDeckMark", "reasonMark"}},
      {[&] { card->setCardEnabled(true, 0); }, {"inDeckMark"}},
      {[&] { card->setCardEnabled(false, 2); }, {"disabledMask", "inDeckMark", "reasonMark"}},
      {[&] { card->setCardEnabled(false, 4); }, {"disabledMask", "inDeckMark", "reasonMark"}},
      {[&] { card->setCardEnabled(true, 0); }, {"inDeckMark"}},
      {[&] { card->setCardEnabled(false, 8); }, {"disabledMask", "inDeckMark"}},
      {[&] { card->setCardLock(true); }, {"disabledMask", "inDeckMark", "lockMark"}},
      {[&] { card->setCardLock(false); }, {"disabledMask", "inDeckMark"}},
      {[&] {
         card->setCardEnabled(true, 0);
         card->setCardIndeck(false);
       },
       {}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    steps[i].act();
    std::vector<std::string> marks = VisibleChildren(card);
    marks.erase(std::remove(marks.begin(), marks.end(), "content"), marks.end());
    EXPECT_EQ(Sorted(marks), steps[i].marks);
  }

  // The second argument carries two values, the reason in the low 16 bits and an amount above
  // them. Here 4 | (3 << 16) is 196612, which selects overcost.png and makes overCost read 3.
  card->setCardEnabled(false, 4 | (3 << 16));
  EXPECT_EQ(File(card, "reasonMark"), "Common/overcost.png");
  EXPECT_EQ(Text(card, "overCost"), "3");
  EXPECT_EQ(card->findDescendantByName("overCost")->getColor(), zivo::Color3B(255, 204, 0));
  EXPECT_FLOAT_EQ(card->findDescendantByName("reasonMark")->getScale(), 2);
  EXPECT_FLOAT_EQ(card->findDescendantByName("disabledMask")->getScale(), 1);
  card->setCardEnabled(true, 0);
  card->setCardEnabled(false, 1);
  EXPECT_EQ(File(card, "reasonMark"), "Common/InBattle.png");
  EXPECT_EQ(card->findDescendantByName("reasonMark")->getPosition(), Vec2(0, 360));
}

TEST_F(CardSpriteTest, TouchesMakeClicksAndLongPresses) {
  // kMove10 and kMove11 lie on either side of the movement limit, and kHold59 and kHold1 add up to
  // the 60 frames of a long press, so a case can stop one frame short.
  enum Action { kDown, kUp, kCancel, kMove10, kMove11, kHold59, kHold1 };
  struct Case {
    const char* name;
    bool longPress;
    bool enabled;
    bool selected;
    std::vector<Action> actions;
    std::vector<unsigned> events;
  };
  const unsigned kLong = CGPressControl::E_CONTROL_EVENT_LONG_PRESS;
  // A long press replaces the release event. A disabled card still reports touch down and long
  // press but no release. Moving past ten points rules out a long press, and a release or cancel
  // disarms the timer, so frames stepped afterwards add nothing.
  const std::vector<Case> cases = {
      {"tap", true, true, false, {kDown, kUp}, {1, 32}},
      {"held a second", true, true, false, {kDown, kHold59, kHold1, kUp}, {1, kLong}},
      {"held just under a second", true, true, false, {kDown, kHold59, kUp}, {1, 32}},
      {"held without long press", false, true, false, {kDown, kHold59, kHold59, kUp}, {1, 32}},
      {"moved 11 points", true, true, false, {kDown, kMove11, kHold59, kHold1, kUp}, {1, 64}},
      {"moved 10 points", true, true, false, {kDown, kMove10, kUp}, {1, 32}},
      {"disabled tap", true, false, false, {kDown, kUp}, {1}},
      {"disabled long press", true, false, false, {kDown, kHold59, kHold1, kUp}, {1, kLong}},
      {"disabled released before the second", true, false, false, {kDown, kHold59, kUp, kHold1}, {1}},
      {"cancelled", true, true, false, {kDown, kCancel, kHold59, kHold1}, {1, 128}},
      {"selected ignores moves", true, true, true, {kDown, kMove11, kUp}, {1, 32}},
  };
  const Vec2 at(320, 480);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardSprite* card = OnStage(CardSprite::create(1), at);
    auto* log = new EventLog();
    log->Watch(card);
    card->EnableLongPress(c.longPress);
    card->setCardEnabled(c.enabled, 0);
    card->Select(c.selected);
    Vec2 finger = at;
    for (Action action : c.actions) {
      switch (action) {
        case kDown:
          touchDown(finger);
          break;
        case kUp:
          touchUp(finger);
          break;
        case kCancel:
          touchCancel(finger);
          break;
        case kMove10:
          // The offset (6, 8) has length sqrt(36 + 64) = 10, which still counts as a tap, while 11
          // does not. Assigning finger inside the call lets a later kUp land where the move ended.
          touchMove(finger = at + Vec2(6, 8));
          break;
        case kMove11:
          touchMove(finger = at + Vec2(11, 0));
          break;
        case kHold59:
          step(59);
          break;
        case kHold1:
          step(1);
          break;
      }
    }
    EXPECT_EQ(log->events, c.events);
    // The cases share one point, so the card has to leave the stage or it would still lie under
    // the next case's touches.
    card->removeFromParent();
    log->release();
  }
}

TEST_F(CardSpriteTest, TheHeadIconTakesTouchesOnItsPictureOnly) {
  CardSprite* card = OnStage(CardSprite::create(1));
  auto* log = new EventLog();
  log->Watch(card);
  card->setCardSpriteType(CardSprite::E_TYPE_HEAD);
  tap(Vec2(320 + 70, 480));  // on the card picture, outside the head (100 x 100 around the centre)
  EXPECT_TRUE(log->events.empty());
  // 45 is inside the head's half width of 50. The 70 above lies within the 240 point wide full
  // card, so the head type also narrows the touch area.
  tap(Vec2(320 + 45, 480));
  EXPECT_EQ(log->events, (std::vector<unsigned>{1, 32}));
  log->release();
}

// The sprite is given a raw pointer to battleCard. TearDown therefore takes the card off the stage
// and runs one frame while battleCard still exists, since the unique_ptr is destroyed only later
// with the fixture. The state is set before create, so the tests start from a hand card.
class CardSpriteBattleTest : public CardSpriteTest {
 protected:
  void SetUp() override {
    CardSpriteTest::SetUp();
    battleCard = std::make_unique<cardbattle::Card>(1, 1, 2);
    battleCard->m_state = cardbattle::Card::E_IN_HAND;
    card = OnStage(CardSprite::create(battleCard.get()));
  }
  void TearDown() override {
    if (card->getParent()) card->removeFromParent();
    step();
    CardSpriteTest::TearDown();
  }
  std::unique_ptr<cardbattle::Card> battleCard;
  CardSprite* card = nullptr;
};

TEST_F(CardSpriteBattleTest, FollowsTheBattleCard) {
  EXPECT_EQ(CardSprite::create(static_cast<cardbattle::Card*>(nullptr)), nullptr);
  EXPECT_EQ(card->GetAttackNumber()->GetMaxNumber(), 100);
  EXPECT_EQ(card->GetHpNumber()->GetMaxNumber(), 300);
  EXPECT_FALSE(IsShown(card, "prepareLabel"));
  EXPECT_EQ(card->findDescendantByName("prepareLabel")->getPosition(), Vec2(120 - 60, 180 - 100));
  card->setCardSpriteType(CardSprite::E_TYPE_FULL);
  EXPECT_EQ(card->findDescendantByName("prepareLabel")->getPosition(), Vec2(120 - 60, 180 - 100))
      << "the same type changes nothing";
  ASSERT_NE(card->GetHpNumber()->GetChangeLabel(), nullptr);
  // The change label hangs on the card and not on the content node, so it is not carried along
  // when the content swings.
  EXPECT_EQ(card->GetHpNumber()->GetChangeLabel()->getParent(), card);

  card->updateCardValues(false);
  EXPECT_TRUE(IsShown(card, "prepareLabel"));
  // Dropping from 300 to 250 starts a 60 frame roll and one swing of the content node. After 2 +
  // 60 frames both have run out, so the content is back at zero and the label reads 250. Attack
  // 130 is above its maximum of 100, and its label has another colour.
  battleCard->m_hp = 250;
  battleCard->m_attack = 130;
  card->updateCardValues(false);
  EXPECT_EQ(card->GetHpNumber()->GetRollFrames(), 60);
  EXPECT_EQ(card->GetContent()->getNumberOfRunningActions(), 1u) << "swings when hit";
  step(2);
  EXPECT_LT(card->GetContent()->getPositionX(), 0);
  step(60);
  EXPECT_EQ(card->GetContent()->getPosition(), Vec2());
  EXPECT_EQ(card->GetHpNumber()->GetLabel()->getString(), "250");
  EXPECT_EQ(card->GetAttackNumber()->GetLabel()->getColor(), zivo::Color3B(0, 190, 240));

  // Switching to the head type in the middle of a roll ends it at the target value, and a later
  // update in that type skips rolling.
  battleCard->m_hp = 200;
  card->updateCardValues(false);
  card->setCardSpriteType(CardSprite::E_TYPE_HEAD);
  EXPECT_EQ(card->GetHpNumber()->GetRollFrames(), 0) << "the head icon stops the rolls";
  EXPECT_EQ(card->GetHpNumber()->GetNumber(), 200);
  battleCard->m_hp = 100;
  card->updateCardValues(false);
  EXPECT_EQ(card->GetHpNumber()->GetLabel()->getString(), "100") << "the head icon sets at once";

  // The shown turns are capped: a wait of 12 reads 9.
  battleCard->m_wait = 12;
  card->UpdatePrepareTurns();
  EXPECT_EQ(Text(card, "prepareLabel"), "9");
  battleCard->m_state = cardbattle::Card::E_ON_FIELD;
  card->updateCardValues(true);
  EXPECT_FALSE(IsShown(card, "prepareLabel"));
}

TEST_F(CardSpriteBattleTest, AfflictionStealthAndShieldIcons) {
  battleCard->m_state = cardbattle::Card::E_ON_FIELD;
  battleCard->ReceiveAffliction(0, 1);
  // The value 1203 for affliction 2 leads to a bombCount of 3. Icon and count belong together, so
  // removing the affliction must take both away and leave affliction0 alone.
  battleCard->ReceiveAffliction(2, 1203);
  card->updateCardIcons();
  EXPECT_NE(card->findDescendantByName("affliction0"), nullptr);
  EXPECT_EQ(card->findDescendantByName("affliction2")->getPosition(), Vec2(120 - 75, 180 + 95));
  EXPECT_EQ(Text(card, "bombCount"), "3");
  EXPECT_EQ(card->findDescendantByName("affliction1"), nullptr);
  battleCard->RemoveAffliction(2);
  card->updateCardIcons();
  EXPECT_EQ(card->findDescendantByName("affliction2"), nullptr);
  EXPECT_EQ(card->findDescendantByName("bombCount"), nullptr);
  EXPECT_NE(card->findDescendantByName("affliction0"), nullptr);

  battleCard->m_stealth = 1;
  battleCard->m_shield = 2;
  card->updateCardIcons();
  EXPECT_NE(card->findDescendantByName("stealth"), nullptr);
  EXPECT_NE(card->findDescendantByName("shield"), nullptr);
  // Losing stealth swaps its icon for stealthBreak, a short effect that is gone after 0.45
  // seconds. The shield must not be touched by this.
  battleCard->m_stealth = 0;
  card->updateCardIcons();
  EXPECT_EQ(card->findDescendantByName("stealth"), nullptr);
  EXPECT_NE(card->findDescendantByName("stealthBreak"), nullptr);
  stepSeconds(0.45);
  EXPECT_EQ(card->findDescendantByName("stealthBreak"), nullptr);
  EXPECT_NE(card->findDescendantByName("shield"), nullptr);
}

TEST_F(CardSpriteBattleTest, RaisesAndMovesAtTheBattleSpeed) {
  card->setCardActiveState(true);
  EXPECT_EQ(card->GetContent()->getPosition(), Vec2(0, 20));
  // Raising and swinging both move the content node, so a swing is refused while the card is
  // raised and its offset of 20 stays intact.
  card->playSwingEffect();
  EXPECT_EQ(card->GetContent()->getNumberOfRunningActions(), 0u) << "no swing while raised";
  card->setCardActiveState(false);
  EXPECT_EQ(card->GetContent()->getPosition(), Vec2());

  struct Case {
    int speed;
    int framesToArrive;
  };
  // Doubling the speed cuts the trip from 18 to 12 frames and not to 9, so part of it does not
  // scale. The numbers fit 6 fixed frames, which is 0.1 seconds, plus 12 that become 6.
  for (const Case& c : {Case{1, 18}, Case{2, 12}}) {
    SCOPED_TRACE(c.speed);
    CGPlayerClientInfoManager::Instance()->m_battleSpeed = c.speed;
    battleCard->m_state = cardbattle::Card::E_ON_FIELD;
    // The previous turn ended with the card hidden and in the field type, so visibility, type and
    // position are set back before each move.
    card->setVisible(true);
    card->setCardSpriteType(CardSprite::E_TYPE_FULL);
    card->setPosition(Vec2(0, 0));
    card->RunActionMoveTo(Vec2(100, 50), 0.1f, false, true);
    // Stopping one frame early pins the arrival to an exact frame: the card is still visible and
    // short of its target here, and hidden at the target one step later.
    step(c.framesToArrive - 1);
    EXPECT_TRUE(card->isVisible());
    EXPECT_NE(card->getPosition(), Vec2(100, 50));
    step(1);
    EXPECT_EQ(card->getPosition(), Vec2(100, 50));
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(card->getCardSpriteType(), CardSprite::E_TYPE_FIELD);
  }
}

}  // namespace

namespace {

TEST_F(CardSpriteBattleTest, TheHourglassRefreshesThePrepareTurnsWhenItHasTurned) {
  card->setCardSpriteType(CardSprite::E_TYPE_FIELD);
  card->setShowPrepareTurns(true, true);
  zivo::Node* hourglass = card->findDescendantByName("hourglass");
  ASSERT_NE(hourglass, nullptr);
  EXPECT_EQ(hourglass->getParent(), card->GetContent());
  EXPECT_EQ(hourglass->getPosition(), Vec2(120 + 135, 180 + 210));
  EXPECT_FLOAT_EQ(hourglass->getScale(), 1.3f);
  EXPECT_TRUE(IsShown(card, "prepareLabel"));
  battleCard->m_wait = 3;
  // Starting the turn leaves the label at the old 2, although m_wait is already 3. The new value
  // appears once the animation is over, which 0.55 seconds covers.
  card->startSandClockAnimation();
  EXPECT_EQ(Text(card, "prepareLabel"), "2");
  stepSeconds(0.55);
  EXPECT_EQ(Text(card, "prepareLabel"), "3") << "refreshed when the turn ends";
  card->setShowPrepareTurns(false, true);
  EXPECT_EQ(card->findDescendantByName("hourglass"), nullptr);
  card->ShowPrepareSprite(true);
  card->setCardSpriteType(CardSprite::E_TYPE_FULL);
  EXPECT_EQ(card->findDescendantByName("hourglass"), nullptr) << "the full card removes it";
}

TEST_F(CardSpriteTest, ATopRarityBadgeGlintsUntilTheCardLeavesTheStage) {
  CardSprite* card = OnStage(CardSprite::create(5));
  zivo::Node* badge = card->findDescendantByName("rareBadge");
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(badge->getChildByName("glint"), nullptr);
  EXPECT_EQ(OnStage(CardSprite::create(1))->findDescendantByName("glint"), nullptr);
  stepSeconds(8);
  EXPECT_NE(card->findDescendantByName("glint"), nullptr) << "it plays again and again";
  // removeFromParent gives up the scene's reference, so the extra retain keeps the card alive
  // until addChild takes a new one. The badge is dropped on leaving and does not return with the
  // card; ShowRareSprite(true) has to be called again.
  card->retain();
  card->removeFromParent();
  EXPECT_EQ(card->findDescendantByName("rareBadge"), nullptr);
  scene->addChild(card);
  card->release();
  EXPECT_EQ(card->findDescendantByName("rareBadge"), nullptr);
  card->ShowRareSprite(true);
  EXPECT_NE(card->findDescendantByName("glint"), nullptr);
}

}  // namespace
