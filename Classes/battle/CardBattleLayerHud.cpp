// The battle screen's nodes, HUD widgets and player inputs.
#include <cmath>
#include <string>

#include "battle/CardBattleButton.h"
#include "battle/CardBattleLayer.h"
#include "battle/CardBattlePlayerInfoPanel.h"
#include "battle/GameEffectManager.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/records/CardWareInfo.h"
#include "cardbattle/strategy/PrototypeStrategy.h"
#include "common/CGTextFormatter.h"
#include "core/data/CGCommonConfig.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/table/CGVipManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/ccb/CGCCBLoaders.h"
#include "ui/detail/CGCardDetailLayer.h"
#include "ui/detail/CGStrategyDetailLayer.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CardSprite.h"
#include "ui/widget/StrategySprite.h"

using cardbattle::Card;
using cardbattle::CardBattlePlayer;

namespace {

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

const zivo::Vec2 kOwnStrategyPlace(405, 117);
const zivo::Vec2 kEnemyStrategyPlace(405, 909);
// The dialog rests at the player's strategy place, y 117, and slides up 67 units to y 184 when the
// player is asked.
const zivo::Vec2 kDialogRaised(405, 184);
constexpr const char* kSandClockLayout = "ccbPic/ccbPic/eft_icn_hrg.ccbi";
constexpr const char* kHaloLayout = "ccbPic/ccbPic/eft_btlCstBgLgt.ccbi";

// Without the VIP table the answer is no, so speed 3 is never offered by default.
bool VipAllowsSpeed3() {
  const CGVipManager* vip = CGVipManager::GetInstance();
  return vip && vip->getVipInfo(Model()->m_playerInfo.m_baseInfo.m_vip).m_speed == 3;
}

// In a demo, cards and strategies get no tap handler, so no detail pop-up can pause it.
bool InDemo() { return Model()->m_currentBattleMode == CGPlayerClientInfoManager::ECBM_DEMO; }

}  // namespace

// Hand slots are 102 units apart: index 0 lies at x 117 and index 3 at 117 + 306 = 423. Only the
// row, y 237 or y 784, depends on the side.
zivo::Vec2 CardBattleLayer::HandSlot(bool own, int index) {
  return zivo::Vec2(117 + 102.0f * static_cast<float>(index), own ? 237 : 784);
}
// Field places are 126 units apart, so position 0 lies at x 67 and position 4 at 67 + 504 = 571.
// The position is the card's own place on the field, not its index in the list.
zivo::Vec2 CardBattleLayer::FieldPosition(bool own, int position) {
  return zivo::Vec2(67 + 126.0f * static_cast<float>(position), own ? 400 : 626);
}
// The tomb picture, its cross and the move of a dead card all use this point, so they stay
// together when it is changed.
zivo::Vec2 CardBattleLayer::TombPosition(bool own) {
  return own ? zivo::Vec2(580, 130) : zivo::Vec2(580, 900);
}
zivo::Vec2 CardBattleLayer::DeckPosition(bool own) {
  return own ? zivo::Vec2(150, 130) : zivo::Vec2(150, 900);
}

// Needs m_rootNode, so it can be called only after InitComponents has created it. The name may be
// null, and the node then stays unnamed.
zivo::Node* CardBattleLayer::PlainNode(const zivo::Vec2& position, int zOrder, const char* name) {
  zivo::Node* node = zivo::Node::create();
  node->setPosition(position);
  if (name) node->setName(name);
  m_rootNode->addChild(node, zOrder);
  return node;
}

// Builds the whole screen once. The root node comes first because everything else is hung on it,
// and most widgets start hidden until the battle shows them.
void CardBattleLayer::InitComponents() {
  m_rootNode = zivo::Node::create();
  addChild(m_rootNode);
  startEnterEffect();
  InitComponentsBG();
  InitStrategySandClock();
  m_ownCdLabel = zivo::LabelAtlas::create("0", "fonts/number1.plist");
  m_enemyCdLabel = zivo::LabelAtlas::create("0", "fonts/number1.plist");
  // The heights are those of the two strategy places, 117 and 909, so each countdown stands beside
  // its strategy. The labels stay hidden until the sand clock handlers write a value into them.
  for (auto [label, y] : {std::pair{m_ownCdLabel, 117.0f}, std::pair{m_enemyCdLabel, 909.0f}}) {
    if (!label) continue;
    label->setScale(1.3f);
    label->setPosition(490, y);
    label->setVisible(false);
    m_rootNode->addChild(label, 11);
  }
  m_ownStrategyNode = PlainNode(zivo::Vec2(320, 300), 50, "ownStrategyNode");
  m_enemyStrategyNode = PlainNode(zivo::Vec2(320, 660), 50, "enemyStrategyNode");
  m_ownHaloNode = PlainNode(kOwnStrategyPlace, 50, "ownHalo");
  m_enemyHaloNode = PlainNode(kEnemyStrategyPlace, 50, "enemyHalo");
  m_ownEffectNode = PlainNode(zivo::Vec2(0, 0), 50, "ownEffectNode");
  m_enemyEffectNode = PlainNode(zivo::Vec2(0, 0), 50, "enemyEffectNode");
  m_effectLayerNode = PlainNode(zivo::Vec2(0, 0), 50, "effectLayer");
  // The effect manager gets the node only after it is on the screen, as the place for effects
  // above the cards.
  GameEffectManager::Instance()->SetAboveEffectNode(m_effectLayerNode);
  m_ownPanel = CardBattlePlayerInfoPanel::create();
  m_enemyPanel = CardBattlePlayerInfoPanel::create();
  for (auto [panel, y, name] :
       {std::tuple{m_ownPanel, 130.0f, "ownPanel"}, std::tuple{m_enemyPanel, 900.0f, "enemyPanel"}}) {
    if (!panel) continue;
    panel->setPosition(150, y);
    panel->setName(name);
    m_rootNode->addChild(panel);
  }
  m_ownWallNode = PlainNode(zivo::Vec2(200, 130), 50, "ownWall");
  m_enemyWallNode = PlainNode(zivo::Vec2(200, 900), 50, "enemyWall");
  m_ownWallNode->setScale(0.6f);
  m_enemyWallNode->setScale(0.6f);
  InitButtons();
  m_roundLabel = zivo::LabelBMFont::create("", "fonts/number.fnt");
  if (m_roundLabel) {
    m_roundLabel->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
    m_roundLabel->setPosition(308, 40);
    m_roundLabel->setVisible(false);
    m_roundLabel->setName("roundLabel");
    m_rootNode->addChild(m_roundLabel);
  }
  // The crosses start hidden; updateTombCrossSprite shows one once its side has a dead card. A
  // picture that fails to load leaves a null member, which that method skips.
  for (bool own : {true, false}) {
    zivo::Sprite* cross = zivo::Sprite::create("UI/BattleMenu/TombCross.png");
    (own ? m_ownTombCross : m_enemyTombCross) = cross;
    if (!cross) continue;
    cross->setPosition(TombPosition(own));
    cross->setVisible(false);
    cross->setName(own ? "ownTombCross" : "enemyTombCross");
    m_rootNode->addChild(cross, 2);
  }
  InitStrategyDialog();
}

void CardBattleLayer::startEnterEffect() {
  CGCCBLayouts::Read read = CGCCBLayouts::ReadWithItsNames("ccbPic/ccbPic/eft_btl.ccbi", m_rootNode);
  m_enterEffect = read.root;
  m_enterAnimation = read.animation;
  if (!m_enterEffect) {
    // Without its layout the battle still starts, one frame later.
    scheduleOnce(&CardBattleLayer::battleStartLater, 0);
    return;
  }
  m_rootNode->addChild(m_enterEffect, -2);
  // The battle itself starts from here: battleStart runs when the enter animation has finished.
  if (m_enterAnimation) m_enterAnimation->setCompletionCallback(this, &CardBattleLayer::battleStart);
}

// The scheduler passes a float and battleStart takes no argument, so this stands between them.
void CardBattleLayer::battleStartLater(float) { battleStart(); }

// Takes over from the enter effect. That effect is removed and the background, hidden since
// InitComponentsBG, becomes visible in its place. An older VS effect is removed first, so a second
// call does not stack two.
void CardBattleLayer::startVsEffect() {
  if (m_enterEffect) {
    m_enterEffect->removeFromParentAndCleanup(true);
    m_enterEffect = nullptr;
  }
  m_enterAnimation.reset();
  if (m_backgroundNode) m_backgroundNode->setVisible(true);
  if (m_vsEffect) m_vsEffect->removeFromParent();
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout("ccbPic/ccbPic/eft_btlVs.ccbi", m_rootNode);
  m_vsEffect = read.root;
  // Order -1 puts the effect above the background at -2 and below the cards and panels, which
  // start at 0.
  if (m_vsEffect) m_rootNode->addChild(m_vsEffect, -1);
}

void CardBattleLayer::InitComponentsBG() {
  m_backgroundNode = PlainNode(zivo::Vec2(0, 0), -2, "background");
  // The enter effect shares the order -2 with this node, so the background stays hidden until
  // startVsEffect removes that effect.
  m_backgroundNode->setVisible(false);
  int background = Model()->m_currentBattleBackGround;
  // Only backgrounds 1 to 12 are accepted; 0 or 13, for example, falls back to picture 1.
  if (background < 1 || background > 12) background = 1;
  const std::pair<std::string, zivo::Vec2> pictures[] = {
      {"UI/BackGround/background" + std::to_string(background) + ".jpg", zivo::Vec2(318, 512)},
      {"ccbPic/btl/img_btlBtmBg.png", zivo::Vec2(320, 133)},
      {"ccbPic/btl/img_btlTopBg.png", zivo::Vec2(320, 886)},
      {"ccbPic/btl/img_btlBtm.jpg", zivo::Vec2(320, 38)},
  };
  for (const auto& [file, place] : pictures) {
    if (zivo::Sprite* sprite = zivo::Sprite::create(file)) {
      sprite->setPosition(place);
      m_backgroundNode->addChild(sprite);
    }
  }
  // The tombs and the strategy frames hang on the root node and not on the background, so hiding
  // the background does not hide them.
  for (bool own : {true, false}) {
    if (zivo::Sprite* tomb = zivo::Sprite::create("UI/BattleMenu/Tomb.png")) {
      tomb->setPosition(TombPosition(own));
      m_rootNode->addChild(tomb);
    }
  }
  for (const zivo::Vec2& place : {kEnemyStrategyPlace, kOwnStrategyPlace}) {
    if (zivo::Sprite* frame = zivo::Sprite::create("UI/BattleMenu/BingFa.png")) {
      frame->setPosition(place);
      m_rootNode->addChild(frame);
    }
  }
  m_roundCaption = zivo::Sprite::create("UI/BattleMenu/txt_btlRnd.png");
  if (m_roundCaption) {
    m_roundCaption->setPosition(325, 35);
    m_roundCaption->setVisible(false);
    m_rootNode->addChild(m_roundCaption);
  }
}

void CardBattleLayer::InitStrategySandClock() {
  // Each side gets its own clock and animation. When the animation completes, that side's handler
  // writes the current countdown and shows it with the clock. A side whose layout cannot be read
  // is skipped, and its members stay null.
  for (bool own : {true, false}) {
    CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(kSandClockLayout, m_rootNode);
    (own ? m_ownSandClock : m_enemySandClock) = read.root;
    (own ? m_ownSandClockAnimation : m_enemySandClockAnimation) = read.animation;
    if (!read.root) continue;
    read.root->setScale(1.2f);
    read.root->setPosition(own ? zivo::Vec2(540, 230) : zivo::Vec2(540, 1022));
    read.root->setVisible(false);
    m_rootNode->addChild(read.root, 11);
    if (read.animation) {
      read.animation->setCompletionCallback(this, own ? &CardBattleLayer::endStrategySandClockEffectDown
                                                      : &CardBattleLayer::endStrategySandClockEffectUp);
    }
  }
}

void CardBattleLayer::InitButtons() {
  CGPlayerClientInfoManager* model = Model();
  model->m_battleSpeed = zivo::UserDefault::getInstance()->getIntegerForKey("speed_new", 1);
  // The stored speed is forced into 1 to 3, so 0 becomes 1 and 7 becomes 3. The pulse and fade
  // times are divided by it, so it must never be 0.
  if (model->m_battleSpeed < 1) model->m_battleSpeed = 1;
  if (model->m_battleSpeed > 3) model->m_battleSpeed = 3;
  m_speedButton = AddButton("UI/BattleMenu/BtnSpeed", zivo::Vec2(103, 34), "speedButton",
                            &CardBattleLayer::onBtnSpeed, m_rootNode);
  m_skipButton = AddButton("UI/BattleMenu/BtnSkip", zivo::Vec2(536, 34), "skipButton",
                           &CardBattleLayer::onBtnSkip, m_rootNode);
  // The auto button has the same place as the skip button, so only one of them may be visible at a
  // time. onBtnAuto hides this one and shows the other.
  m_autoButton = AddButton("UI/BattleMenu/BtnAuto", zivo::Vec2(536, 34), "autoButton",
                           &CardBattleLayer::onBtnAuto, m_rootNode);
  for (CGControlButton* button : {m_speedButton, m_skipButton, m_autoButton}) {
    if (button) button->setVisible(false);
  }
  // Must follow the creation of the speed button, whose pictures it sets to match the speed just
  // loaded.
  SetSpeedImages();
}

// Returns null when the button cannot be made, and the members keep that null, which is why the
// users of these buttons test them first. The position is relative to the given parent.
CGControlButton* CardBattleLayer::AddButton(const char* images, const zivo::Vec2& place, const char* name,
                                            void (CardBattleLayer::*handler)(zivo::Ref*, unsigned),
                                            zivo::Node* parent) {
  CGControlButton* button = CardBattleButton::Create(images);
  if (!button) return nullptr;
  button->setPosition(place);
  button->setName(name);
  button->addTargetWithActionForControlEvents(this, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  parent->addChild(button);
  return button;
}

void CardBattleLayer::SetSpeedImages() {
  const int speed = Model()->m_battleSpeed;
  const char* images = "UI/BattleMenu/BtnSpeed";
  // Speed 3 has its own picture only if the VIP level allows it; otherwise it is drawn like speed
  // 2. Only the picture is chosen here, the speed in the model stays as it is.
  if (speed == 3 && VipAllowsSpeed3()) {
    images = "UI/BattleMenu/BtnSpeed3";
  } else if (speed == 2 || speed == 3) {
    images = "UI/BattleMenu/BtnSpeedDown";
  }
  CardBattleButton::SetImages(m_speedButton, images);
}

void CardBattleLayer::SetSkipImages(bool giveUp) {
  CardBattleButton::SetImages(m_skipButton, giveUp ? "UI/BattleMenu/BtnGivup" : "UI/BattleMenu/BtnSkip");
}

void CardBattleLayer::InitStrategyDialog() {
  m_strategyDialog = zivo::Sprite::create("UI/BattleMenu/img_sttCstBg.png");
  // Without its picture there is no dialog, and its buttons and halo are not created either. The
  // methods that show or hide the dialog therefore test each member.
  if (!m_strategyDialog) return;
  m_strategyDialog->setPosition(kOwnStrategyPlace);
  m_strategyDialog->setVisible(false);
  m_strategyDialog->setName("strategyDialog");
  // Order 9 lies just below the strategy picture at order 10. At rest the dialog is behind that
  // picture and seems to slide out from under it.
  m_rootNode->addChild(m_strategyDialog, 9);
  m_castButton = AddButton("UI/BattleMenu/BtnCast", zivo::Vec2(45, 33), "castButton",
                           &CardBattleLayer::onBtnStrategyOK, m_strategyDialog);
  m_nextButton = AddButton("UI/BattleMenu/BtnNext", zivo::Vec2(140, 33), "nextButton",
                           &CardBattleLayer::onBtnStrategyCancel, m_strategyDialog);
  for (CGControlButton* button : {m_castButton, m_nextButton}) {
    if (!button) continue;
    button->setTouchPriority(-1);
    // Touch stays off until showStrategyDialog turns it on, so a tap on the player's strategy
    // cannot hit a button waiting behind it.
    button->setTouchEnabled(false);
  }
  CGCCBLayouts::Read halo = CGCCBLayouts::ReadLayout(kHaloLayout, m_rootNode);
  m_strategyHalo = halo.root;
  m_strategyHaloAnimation = halo.animation;
  if (m_strategyHalo) {
    // The halo is a child of the dialog, so this place is in the dialog's coordinates and the halo
    // slides along with it.
    m_strategyHalo->setPosition(92.5f, 33.5f);
    m_strategyHalo->setVisible(false);
    m_strategyDialog->addChild(m_strategyHalo, -1);
  }
  if (m_strategyHaloAnimation)
    m_strategyHaloAnimation->setCompletionCallback(this, &CardBattleLayer::strategyDialogHaloCallBack);
}

// Creates the widget hidden; updatePosition later puts it in its place and shows it. It is not
// entered in m_cardSpriteMap here, and FindCardSprite finds it only after the caller has done so.
CardSprite* CardBattleLayer::InitCard(Card* card) {
  CardSprite* widget = CardSprite::create(card);
  if (!widget) return nullptr;
  widget->setCardSpriteType(CardSprite::E_TYPE_FIELD);
  widget->setPosition(67, 784);
  widget->setScale(0.5f);
  widget->setVisible(false);
  if (!InDemo()) {
    widget->addTargetWithActionForControlEvents(this, &CardBattleLayer::onCardClicked,
                                                zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  }
  m_rootNode->addChild(widget);
  return widget;
}

// Gives null both for a null card and for a card without a widget, so callers need only one test.
CardSprite* CardBattleLayer::FindCardSprite(Card* card) const {
  if (!card) return nullptr;
  auto found = m_cardSpriteMap.find(card);
  return found == m_cardSpriteMap.end() ? nullptr : found->second;
}

// Null cards are left out, but a card without a widget adds a null entry. For {A, null, B}, where
// B has no widget, the result is A's widget followed by a null, so callers must test each entry.
std::vector<CardSprite*> CardBattleLayer::FindCardSprites(const std::list<Card*>& cards) const {
  std::vector<CardSprite*> widgets;
  for (Card* card : cards) {
    if (card) widgets.push_back(FindCardSprite(card));
  }
  return widgets;
}

// ---- players

void CardBattleLayer::setPlayerInfo(const cardbattle::CardBattlePlayerInfo& record, bool enemy, bool self) {
  if (CardBattlePlayerInfoPanel* panel = enemy ? m_enemyPanel : m_ownPanel) {
    panel->SetPlayerInfo(record.m_roleName.c_str(), record.m_playerLevel, record.m_playerHP, enemy, self,
                         record.m_headIcon);
  }
  setPlayerStrategyInfo(record, enemy);
}

void CardBattleLayer::setPlayerStrategyInfo(const cardbattle::CardBattlePlayerInfo& record, bool enemy) {
  // An id below 1 means the side has no strategy. The player then has nothing to be asked about,
  // so the own side is switched to auto.
  if (record.m_strategyInfo.m_StrategyID < 1) {
    if (!enemy) m_bAuto = true;
    return;
  }
  // A reference to the member itself, so the same lines remove and replace the picture for either
  // side.
  StrategySprite*& slot = enemy ? m_enemyStrategySprite : m_ownStrategySprite;
  if (slot) slot->removeFromParent();
  slot = StrategySprite::create(record.m_strategyInfo, StrategySprite::E_TYPE_SMALL);
  if (slot) {
    slot->setPosition(enemy ? kEnemyStrategyPlace : kOwnStrategyPlace);
    slot->setName(enemy ? "enemyStrategy" : "ownStrategy");
    if (!InDemo()) {
      slot->addTargetWithActionForControlEvents(this, &CardBattleLayer::onStrategyClicked,
                                                zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    m_rootNode->addChild(slot, 10);
  }
  if (zivo::LabelAtlas* label = enemy ? m_enemyCdLabel : m_ownCdLabel) {
    label->setString("0");
    label->setVisible(false);
  }
  if (!m_cardBattle) return;
  if (enemy) {
    // The enemy's strategy starts waiting at once. The player's does so only in auto mode or in a
    // replay, where nobody presses a button; otherwise onBtnAuto can set it later.
    m_cardBattle->m_player2->m_strategyWaitStart = true;
  } else {
    m_cardBattle->m_player1->m_strategyWaitStart =
        m_bAuto || Model()->m_currentBattleMode == CGPlayerClientInfoManager::ECBM_REPLAY;
  }
}

void CardBattleLayer::ShowRoundNumber() {
  if (!m_cardBattle || !m_roundLabel) return;
  // Two turns make one round: turns 1 and 2 give 1, turns 3 and 4 give 2.
  const int round = (m_cardBattle->m_turn + 1) / 2;
  m_roundLabel->setVisible(true);
  // updatePlayerStates comes here again and again, so an unchanged round must not restart the
  // pulse.
  if (round == m_shownRound) return;
  m_shownRound = round;
  m_roundLabel->setString(std::to_string(round));
  m_roundLabel->stopAllActions();
  // The pulse runs faster with the battle speed. At speed 3 the number grows for 0.05 seconds and
  // shrinks for 0.075. It ends at scale 0.8, not at 1.
  const float pulse = 0.15f / static_cast<float>(Model()->m_battleSpeed);
  m_roundLabel->runAction(
      zivo::Sequence::create(zivo::ScaleTo::create(pulse, 1.3f), zivo::ScaleTo::create(pulse * 1.5f, 0.8f)));
}

void CardBattleLayer::updatePlayerStates() {
  if (!m_cardBattle) return;
  if (m_ownPanel) m_ownPanel->UpdateHP(m_cardBattle->m_player1->m_hp);
  if (m_enemyPanel) m_enemyPanel->UpdateHP(m_cardBattle->m_player2->m_hp);
  // ShowRoundNumber makes the label visible, so it is called only if the label is visible already.
  // Without the test, a plain update would bring up the number too early.
  if (m_roundLabel && m_roundLabel->isVisible()) ShowRoundNumber();
}

// ---- card places

void CardBattleLayer::updatePosition() {
  // Brings all hand and field widgets in line with the battle's lists. Hidden widgets are set
  // straight to their place, while visible ones slide there.
  if (!m_cardBattle) return;
  for (CardBattlePlayer* side : {m_cardBattle->m_player1, m_cardBattle->m_player2}) {
    const bool own = side == m_cardBattle->m_player1;
    int slot = 0;
    for (Card* card : side->m_hand) {
      CardSprite* widget = FindCardSprite(card);
      if (!widget) continue;
      widget->setCardSpriteType(CardSprite::E_TYPE_HEAD);
      widget->updateCardValues(true);
      // The slot counts only cards that have a widget, so a card without one leaves no gap in the
      // row.
      const zivo::Vec2 place = HandSlot(own, slot++);
      if (widget->isVisible()) {
        if (own || widget->getPositionX() != 0) widget->RunActionMoveTo(place, 0, true, false);
      } else {
        widget->setPosition(place);
        widget->UpdatePrepareTurns();
      }
      widget->setVisible(true);
      widget->setShowPrepareTurns(true, true);
    }
    for (Card* card : side->m_field) {
      CardSprite* widget = FindCardSprite(card);
      if (!widget) continue;
      widget->setCardSpriteType(CardSprite::E_TYPE_FIELD);
      // The place comes from the card's own field position, so gaps between cards on the field
      // stay open.
      const zivo::Vec2 place = FieldPosition(own, card->m_position);
      const zivo::Vec2 at = widget->getPosition();
      // Compared with a small tolerance because the coordinates are floats. A card already in
      // place is not moved again and returns to order 0; one that moves gets order 1 and passes
      // above its neighbours.
      const bool there = std::fabs(at.x - place.x) < 0.0001f && std::fabs(at.y - place.y) < 0.0001f;
      if (widget->isVisible()) {
        if (!there) {
          widget->RunActionMoveTo(place, 0, true, false);
          widget->setShowPrepareTurns(false, true);
          widget->setZOrder(1);
        } else {
          widget->setZOrder(0);
        }
      } else {
        widget->setPosition(place);
      }
      widget->setVisible(true);
    }
  }
}

// Slides one card to the place that belongs to the given state. The state comes from the caller,
// but the hand slot and field position are read from the card, so these must be up to date before
// the call.
void CardBattleLayer::cardMove(CardSprite* widget, int state) {
  if (!widget || !widget->GetCard()) return;
  widget->stopSwingEffect();
  Card* card = widget->GetCard();
  const bool own = m_cardBattle && card->m_owner == m_cardBattle->m_player1;
  const float wait = GameEffectManager::Instance()->GetWaitTime();
  switch (state) {
    case Card::E_DEAD:
      widget->setCardSpriteType(CardSprite::E_TYPE_HEAD);
      widget->RunActionMoveTo(TombPosition(own), wait, true, false);
      updateCardZOrder(widget, state);
      widget->setShowPrepareTurns(false, true);
      break;
    case Card::E_IN_HAND:
      widget->setCardSpriteType(CardSprite::E_TYPE_HEAD);
      widget->RunActionMoveTo(HandSlot(own, card->GetPositionInHand()), wait, true, false);
      updateCardZOrder(widget, state);
      widget->setShowPrepareTurns(true, true);
      widget->UpdatePrepareTurns();
      break;
    case Card::E_IN_DECK:
      widget->setCardSpriteType(CardSprite::E_TYPE_HEAD);
      // The way to the deck takes twice the usual wait.
      widget->RunActionMoveTo(DeckPosition(own), 2 * wait, false, false);
      updateCardZOrder(widget, state);
      break;
    case Card::E_ON_FIELD:
      widget->RunActionMoveTo(FieldPosition(own, card->m_position), wait, true, true);
      updateCardZOrder(widget, state);
      break;
    default:
      // An unknown state leaves the card where it is and skips the tomb cross update below.
      return;
  }
  updateTombCrossSprite();
}

void CardBattleLayer::updateCardZOrder(CardSprite* widget, int state) {
  if (!widget || !widget->GetCard() || !m_cardBattle) return;
  // A card that is not dead gives up the raised touch priority it may have had as the top of the
  // pile.
  if (state != Card::E_DEAD) {
    widget->setZOrder(0);
    widget->setTouchPriority(0);
  }
  CardBattlePlayer* side = widget->GetCard()->m_owner;
  if (!side) return;
  // Puts the moved card above its owner's pile: with three dead cards it gets order 3. If the card
  // is in the pile itself, the steps below replace this with 0 or 1.
  widget->setZOrder(static_cast<int>(side->m_dead.size()));
  for (Card* dead : side->m_dead) {
    if (CardSprite* deadWidget = FindCardSprite(dead)) {
      deadWidget->setZOrder(0);
      deadWidget->setTouchPriority(0);
    }
  }
  // The card that died last lies on top and is the only one in the pile with touch priority -1, so
  // taps on the pile are meant for it.
  if (!side->m_dead.empty()) {
    if (CardSprite* top = FindCardSprite(side->m_dead.back())) {
      top->setZOrder(1);
      top->setTouchPriority(-1);
    }
  }
}

void CardBattleLayer::updateTombCrossSprite() {
  if (!m_cardBattle) return;
  for (CardBattlePlayer* side : {m_cardBattle->m_player1, m_cardBattle->m_player2}) {
    zivo::Sprite* cross = side == m_cardBattle->m_player1 ? m_ownTombCross : m_enemyTombCross;
    if (!cross) continue;
    if (side->m_dead.empty()) {
      cross->setVisible(false);
      continue;
    }
    // A cross already shown is left alone, so another death on the same side does not make it fade
    // in again.
    if (cross->isVisible()) continue;
    const float delay = 0.2f / static_cast<float>(Model()->m_battleSpeed);
    // The cross is made transparent before it is made visible; otherwise it would show at full
    // strength during the delay. The delay shrinks with the battle speed, for example to 0.1
    // seconds at speed 2.
    cross->setOpacity(0);
    cross->setVisible(true);
    cross->runAction(zivo::Sequence::create(zivo::DelayTime::create(delay), zivo::FadeIn::create(0.01f)));
  }
}

// ---- sand clocks

void CardBattleLayer::endStrategySandClockEffectDown() {
  if (!m_cardBattle || !m_cardBattle->m_player1->m_strategy) return;
  const int cd = m_cardBattle->m_player1->m_strategy->m_cd;
  if (m_ownCdLabel) {
    // A countdown below 0 is shown as 0. Nothing is shown at all for a side without a strategy,
    // which returned above.
    m_ownCdLabel->setString(std::to_string(cd < 0 ? 0 : cd));
    m_ownCdLabel->setVisible(true);
  }
  if (m_ownSandClock) m_ownSandClock->setVisible(true);
}

void CardBattleLayer::endStrategySandClockEffectUp() {
  if (!m_cardBattle || !m_cardBattle->m_player2->m_strategy) return;
  const int cd = m_cardBattle->m_player2->m_strategy->m_cd;
  if (m_enemyCdLabel) {
    m_enemyCdLabel->setString(std::to_string(cd < 0 ? 0 : cd));
    m_enemyCdLabel->setVisible(true);
  }
  if (m_enemySandClock) m_enemySandClock->setVisible(true);
}

// ---- buttons

void CardBattleLayer::onBtnSpeed(zivo::Ref*, unsigned) {
  CGPlayerClientInfoManager* model = Model();
  const CGCommonConfig* config = CGCommonConfig::GetInstance();
  // Without the configuration the required level is 0, so the button is not locked.
  const int openLevel = config ? config->m_speedOpenLevel : 0;
  if (model->m_playerInfo.m_baseInfo.m_level < openLevel) {
    std::string text = CGTextFormatter::Format(TextString::GetTextString("LEVEL_OPEN_TIP"), openLevel);
    if (text.size() > 127) text.resize(127);
    if (LoginScene* scene = LoginScene::GetRunning()) scene->MessageBox(0, text);
    return;
  }
  // A reference into the model, so the new speed applies to the running battle at once.
  int& speed = model->m_battleSpeed;
  if (speed == 1) {
    speed = 2;
  } else if (speed == 2) {
    // With the VIP right the button goes 1, 2, 3 and back to 1; without it, 1, 2 and back to 1.
    speed = VipAllowsSpeed3() ? 3 : 1;
  } else {
    speed = 1;
  }
  // Saved under the key that InitButtons reads, so the choice carries over to the next battle.
  zivo::UserDefault::getInstance()->setIntegerForKey("speed_new", speed);
  SetSpeedImages();
}

// The same button does three things. In normal mode it gives up a normal battle after a question,
// or skips a battle of another type. In the other modes it ends the replay or demo by calling the
// timer method directly.
void CardBattleLayer::onBtnSkip(zivo::Ref*, unsigned) {
  if (Model()->m_currentBattleMode == CGPlayerClientInfoManager::ECBM_NORMAL) {
    if (isCanGiveup()) {
      battleGiveup();
    } else {
      battleSkip();
    }
    return;
  }
  battleReplayEnd(0);
}

void CardBattleLayer::onBtnAuto(zivo::Ref*, unsigned) {
  if (m_autoButton) m_autoButton->setVisible(false);
  if (m_skipButton) m_skipButton->setVisible(true);
  m_bAuto = true;
  if (m_cardBattle) {
    m_cardBattle->m_player1->m_strategyOn = true;
    m_cardBattle->m_player1->m_strategyWaitStart = true;
  }
  // If the player is being asked at this moment, switching to auto counts as a yes: the strategy
  // is already on, and clearing the flag ends the wait.
  if (m_bWaitStrategy) {
    m_bWaitStrategy = false;
    if (m_strategyDialog)
      m_strategyDialog->runAction(zivo::MoveTo::create(kDialogSlideSeconds, kOwnStrategyPlace));
  }
  if (m_strategyDialog) m_strategyDialog->setVisible(false);
  if (m_castButton) m_castButton->setTouchEnabled(false);
  if (m_nextButton) m_nextButton->setTouchEnabled(false);
}

// The caller must also set m_bWaitStrategy. While it is false, both buttons ignore taps and the
// halo stops after one run.
void CardBattleLayer::showStrategyDialog() {
  if (!m_strategyDialog) return;
  m_strategyDialog->setVisible(true);
  m_strategyDialog->runAction(zivo::MoveTo::create(kDialogSlideSeconds, kDialogRaised));
  if (m_castButton) m_castButton->setTouchEnabled(true);
  if (m_nextButton) m_nextButton->setTouchEnabled(true);
  if (m_strategyHalo) m_strategyHalo->setVisible(true);
  if (m_strategyHaloAnimation) m_strategyHaloAnimation->runSequence(0);
}

// Runs each time the halo animation ends and starts it again, so the halo keeps going until the
// player has answered.
void CardBattleLayer::strategyDialogHaloCallBack() {
  if (m_bWaitStrategy && m_strategyHaloAnimation) m_strategyHaloAnimation->runSequence(0);
}

// The dialog is not made invisible; it slides back behind the strategy picture. Its buttons are
// switched off at once, so they cannot be tapped on the way down.
void CardBattleLayer::HideStrategyDialog() {
  if (m_strategyDialog)
    m_strategyDialog->runAction(zivo::MoveTo::create(kDialogSlideSeconds, kOwnStrategyPlace));
  if (m_castButton) m_castButton->setTouchEnabled(false);
  if (m_nextButton) m_nextButton->setTouchEnabled(false);
  if (m_strategyHalo) m_strategyHalo->setVisible(false);
}

void CardBattleLayer::onBtnStrategyOK(zivo::Ref*, unsigned) {
  // The first answer clears the flag, so a second tap, or one on the other button, cannot change
  // it.
  if (!m_bWaitStrategy) return;
  m_bWaitStrategy = false;
  if (m_cardBattle) m_cardBattle->m_player1->m_strategyOn = true;
  HideStrategyDialog();
}

void CardBattleLayer::onBtnStrategyCancel(zivo::Ref*, unsigned) {
  if (!m_bWaitStrategy) return;
  m_bWaitStrategy = false;
  if (m_cardBattle) m_cardBattle->m_player1->m_strategyOn = false;
  HideStrategyDialog();
}

// ---- taps

void CardBattleLayer::onCardClicked(zivo::Ref* sender, unsigned) {
  auto* widget = dynamic_cast<CardSprite*>(sender);
  if (!widget || !widget->GetCard()) return;
  Card* card = widget->GetCard();
  // An open card pop-up is closed first, so there is at most one of them.
  if (m_cardDetailLayer) {
    m_cardDetailLayer->removeFromParent();
    m_cardDetailLayer.reset();
  }
  cardbattle::CardWareInfo ware;
  ware.m_CardID = card->m_cardId;
  ware.m_Level = card->m_level;
  ware.m_Exp = card->m_recordLevel;
  ware.m_Stars = card->m_stars;
  ware.m_tradeable = card->m_tradeable;
  ware.m_inscriptionId = card->m_inscriptionId;
  CGCardDetailLayer* popup = CGCardDetailLayer::create();
  if (!popup) return;
  popup->setParam(&ware, this, &CardBattleLayer::onCardDetailCallBack);
  m_cardDetailLayer = popup;
  m_rootNode->addChild(popup, kDetailZOrder);
  // The pause comes last, once the pop-up is really there. If it could not be created, the battle
  // simply runs on.
  m_bPaused = true;
}

void CardBattleLayer::onStrategyClicked(zivo::Ref* sender, unsigned) {
  auto* widget = dynamic_cast<StrategySprite*>(sender);
  // A widget without a valid strategy id has no details to show, so the tap is ignored and the
  // battle is not paused.
  if (!widget || widget->GetStrategyInfo().m_StrategyID <= 0) return;
  if (m_strategyDetailLayer) {
    m_strategyDetailLayer->removeFromParent();
    m_strategyDetailLayer.reset();
  }
  CGStrategyDetailLayer* popup = CGStrategyDetailLayer::create();
  if (!popup) return;
  cardbattle::StrategyInfo record = widget->GetStrategyInfo();
  popup->setParam(&record, this, &CardBattleLayer::onStrategyDetailCallBack);
  m_strategyDetailLayer = popup;
  m_rootNode->addChild(popup, kDetailZOrder);
  m_bPaused = true;
}

// Closes both pop-ups, whichever is open, but leaves m_bPaused as it is. Lifting the pause is up
// to the caller.
void CardBattleLayer::CloseDetailPopups() {
  for (auto* slot : {&m_cardDetailLayer, &m_strategyDetailLayer}) {
    if (*slot) (*slot)->removeFromParent();
    slot->reset();
  }
}
