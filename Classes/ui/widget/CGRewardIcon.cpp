/*
 * Builds the picture, caption and tap behaviour of a reward. Each factory ends in either
 * initWithItem, which picks a widget or still image by the item's type, or initTreasure, which
 * makes a chest button. A tap asks the matching maker in CGRewardDetailPopups for a pop-up, which
 * Open hangs in the host and remembers in a slot of its own. The pop-up's close callback clears
 * that slot again, and onExit closes the details still open.
 */
#include "ui/widget/CGRewardIcon.h"

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "common/CGTextFormatter.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGCardSpriteMini.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGRewardDetailPopups.h"
#include "ui/widget/InscriptionSprite.h"
#include "ui/widget/StrategySprite.h"

namespace {

using Item = CGGeneralRewardInfo;

// The still picture of an amount reward, or null for types drawn otherwise or not at all.
const char* AmountPicture(int type) {
  // A null answer also steers initWithItem on to the card, strategy and inscription branches, so a
  // type given a picture here no longer reaches them.
  switch (type) {
    case Item::E_GOLD:
      return "UI/Common/gold.png";
    case Item::E_MONEY:
      return "UI/Common/money.png";
    case Item::E_TICKET:
      return "UI/Common/ticket.png";
    case Item::E_GINSENG:
    case Item::E_AP:
      return "UI/Common/ginseng.png";
    case Item::E_GANODERMA:
      return "UI/Common/ganoderma.png";
    case Item::E_TOKEN:
      return "UI/Common/token.png";
    default:
      return nullptr;
  }
}

std::string UnknownCount() { return TextString::GetTextString("REWARD_ICON_COUNT_UNKNOWN"); }

// Zero is a real amount here: 100 gives "X 100", 0 gives "X 0", and only a negative value gives
// the unknown-count text.
std::string AmountCaption(int value) {
  return value < 0 ? UnknownCount() : CGTextFormatter::Format("X %d", value);
}

// A named thing given `value` times: the name alone for one, with the unknown-count text below one.
std::string NamedCaption(const std::string& name, int value) {
  // Unlike an amount, a value of 0 already counts as unknown here. A value of 3 gives the name
  // followed by " X 3".
  if (value == 1) return name;
  if (value < 1) return name + " " + UnknownCount();
  return CGTextFormatter::Format("%s X %d", name, value);
}

// An id without a definition gives an empty name; initWithItem looks the definition up itself to
// leave the caption out in that case.
std::string CardName(int cardId) {
  const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(cardId);
  return definition ? definition->GetName() : std::string();
}

std::string StrategyName(int strategyId) {
  const cardbattle::CardBattleStrategy* definition =
      cardbattle::CardBattleStrategy::GetCardBattleStrategy(strategyId);
  return definition ? definition->m_name : std::string();
}

}  // namespace

// The display choices handed from the factories down to the init methods. showCaption matters to
// single items only; a chest shows its caption whenever its text is not empty.
struct CGRewardIcon::Look {
  bool showCaption;
  int touchPriority;
  zivo::Color3B color;
  float fontSize;
};

// Wraps the item in a bundle of one so that both create methods share one path. The text stays
// empty because only a chest would show it.
CGRewardIcon* CGRewardIcon::create(const CGGeneralRewardInfo& item, bool showCaption, zivo::Node* host,
                                   int touchPriority, const zivo::Color3B& captionColor, float fontSize) {
  CGGeneralRewards bundle;
  bundle.m_rewards.push_back(item);
  return create(bundle, showCaption, host, touchPriority, captionColor, fontSize, "");
}

CGRewardIcon* CGRewardIcon::create(const CGGeneralRewards& bundle, bool showCaption, zivo::Node* host,
                                   int touchPriority, const zivo::Color3B& captionColor, float fontSize,
                                   const std::string& text) {
  auto* icon = new CGRewardIcon();
  // A plain pointer: the host has to stay alive for as long as the icon can be tapped.
  icon->m_host = host;
  return zivo::finishCreate(
      icon, icon->initWithRewards(bundle, Look{showCaption, touchPriority, captionColor, fontSize}, text));
}

// Does not pass through initWithRewards, so it runs Node::init itself. m_rewards stays empty,
// which is what disables the button in initTreasure.
CGRewardIcon* CGRewardIcon::createTreasure(const std::string& text, zivo::Node* host, int touchPriority,
                                           const zivo::Color3B& captionColor, float fontSize) {
  auto* icon = new CGRewardIcon();
  icon->m_host = host;
  return zivo::finishCreate(
      icon,
      icon->Node::init() && icon->initTreasure(text, Look{true, touchPriority, captionColor, fontSize}));
}

bool CGRewardIcon::initWithRewards(const CGGeneralRewards& bundle, const Look& look,
                                   const std::string& text) {
  if (!Node::init()) return false;
  // The list is copied first because the count tests below and later taps on the chest read the
  // icon's own bundle. No reward fails the init, one is drawn as itself, two or more become a
  // chest.
  m_rewards.m_rewards = bundle.m_rewards;
  if (m_rewards.RewardCount() == 0) return false;
  if (m_rewards.RewardCount() == 1) return initWithItem(m_rewards.GetReward(0), look);
  return initTreasure(text, look);
}

// The box runs from (0, 0) to (100, -100). A centred picture has its middle at (50, -50); the
// others hang by their top left corner from the icon's position.
void CGRewardIcon::AddPicture(zivo::Node* picture, bool centred) {
  if (centred) {
    picture->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
    picture->setPosition(kBoxSize / 2, -kBoxSize / 2);
  } else {
    picture->setAnchorPoint(zivo::Vec2(0, 1));
    picture->setPosition(0, 0);
  }
  picture->setName("picture");
  addChild(picture);
}

// Succeeds for every item: if a picture or widget cannot be made, the icon goes without it but may
// still carry its caption.
bool CGRewardIcon::initWithItem(const CGGeneralRewardInfo& item, const Look& look) {
  std::string caption;
  bool hasCaption = true;
  if (const char* image = AmountPicture(item.m_type)) {
    if (zivo::Sprite* picture = zivo::Sprite::create(image)) AddPicture(picture, false);
    caption = AmountCaption(item.m_value);
  } else if (item.m_type == Item::E_CARD || item.m_type == Item::E_CARD_INSTANCE) {
    // The two card types keep their data in different fields: E_CARD in m_card with a count in
    // m_value, E_CARD_INSTANCE in a full card record that has no count, so its caption is the name
    // alone.
    const bool reward = item.m_type == Item::E_CARD;
    m_card = reward ? CGCardSpriteMini::create(item.m_card.m_id, item.m_card.m_level, item.m_card.m_star,
                                               item.m_card.m_tradeable, false)
                    : CGCardSpriteMini::create(cardbattle::CardWareInfo(item.m_cardInstance), false);
    if (m_card != nullptr) {
      m_card->setTouchPriority(look.touchPriority);
      m_card->addTargetWithActionForControlEvents(this, &CGRewardIcon::onCardClicked,
                                                  zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
      AddPicture(m_card, true);
    }
    const int cardId = reward ? item.m_card.m_id : item.m_cardInstance.m_CardID;
    const std::string name = CardName(cardId);
    hasCaption = cardbattle::CardBaseInfo::GetCardBaseInfo(cardId) != nullptr;
    caption = reward ? NamedCaption(name, item.m_value) : name;
  } else if (item.m_type == Item::E_STRATEGY || item.m_type == Item::E_STRATEGY_INSTANCE) {
    const bool reward = item.m_type == Item::E_STRATEGY;
    // A strategy instance is shown from its own record. For a plain strategy reward the copy is
    // replaced by a fresh record holding just the id and level, so nothing from the instance field
    // gets into the widget or its detail.
    cardbattle::StrategyInfo record = item.m_strategyInstance;
    if (reward) {
      record = cardbattle::StrategyInfo();
      record.m_StrategyID = item.m_strategy.m_id;
      record.m_Level = item.m_strategy.m_level;
    }
    if ((m_strategy = StrategySprite::create(record, StrategySprite::E_TYPE_SMALL))) {
      // AddPicture anchors the widget at its middle, so at half size it still sits in the centre
      // of the box.
      m_strategy->setScale(0.5f);
      m_strategy->setTouchPriority(look.touchPriority);
      m_strategy->addTargetWithActionForControlEvents(this, &CGRewardIcon::onStrategyClicked,
                                                      zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
      AddPicture(m_strategy, true);
    }
    hasCaption = cardbattle::CardBattleStrategy::GetCardBattleStrategy(record.m_StrategyID) != nullptr;
    const std::string name = StrategyName(record.m_StrategyID);
    caption = reward ? NamedCaption(name, item.m_value) : name;
  } else if (item.m_type == Item::kInscriptionType) {
    if ((m_inscription =
             InscriptionSprite::create(item.m_inscription.m_inscriptionId, item.m_inscription.m_count,
                                       InscriptionSprite::E_TYPE_ICON))) {
      // The count goes into the caption instead of onto the widget, so it appears once at most.
      m_inscription->showCount(false);
      m_inscription->setTouchPriority(look.touchPriority);
      m_inscription->addTargetWithActionForControlEvents(this, &CGRewardIcon::onInscriptionClicked,
                                                         zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
      AddPicture(m_inscription, true);
    }
    caption = AmountCaption(item.m_inscription.m_count);
  } else {
    // A type not handled above gives an icon with neither picture nor caption, yet creation still
    // succeeds.
    hasCaption = false;
  }
  if (look.showCaption && hasCaption) AddCaption(caption, look);
  return true;
}

// Expects Node::init to have run and m_rewards to be filled already, because the button's enabled
// state is taken from the bundle here and not updated later.
bool CGRewardIcon::initTreasure(const std::string& text, const Look& look) {
  zivo::Scale9Sprite* chest = zivo::Scale9Sprite::create("UI/Common/treasure.png");
  CGControlButton* button = chest ? CGControlButton::create(chest) : nullptr;
  if (button == nullptr) return false;
  button->setAdjustBackgroundImage(false);
  button->setZoomOnTouchDown(false);
  button->setAnchorPoint(zivo::Vec2(0, 1));
  button->setPosition(0, 0);
  button->setName("treasure");
  button->addTargetWithActionForControlEvents(this, &CGRewardIcon::onTreasureClicked,
                                              zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  button->setEnabled(m_rewards.RewardCount() >= 1);
  addChild(button);
  if (!text.empty()) AddCaption(text, look);
  return true;
}

void CGRewardIcon::AddCaption(const std::string& text, const Look& look) {
  zivo::LabelTTF* caption = zivo::LabelTTF::create(text, kFontName, look.fontSize);
  caption->setHorizontalAlignment(zivo::E_ALIGN_CENTER);
  caption->setAnchorPoint(zivo::Vec2(0.5f, 1));
  // The anchor is the middle of the top edge, so the text starts 5 points below the 100-point box
  // and grows downwards, centred on x = 50.
  caption->setPosition(kBoxSize / 2, -105);
  caption->setColor(look.color);
  caption->setName("caption");
  addChild(caption);
}

// ---- taps and pop-ups

void CGRewardIcon::Close(Zivo2dPtr<zivo::Node>& slot) {
  // The pop-up may already have been taken off its parent, so only one still attached is removed.
  // The slot is cleared either way, and a second Close does nothing.
  if (slot && slot->getParent() != nullptr) slot->removeFromParent();
  slot = nullptr;
}

void CGRewardIcon::Open(Zivo2dPtr<zivo::Node>& slot, zivo::Node* popup, int zOrder) {
  Close(slot);
  // With no pop-up or no host the slot stays empty, so a filled slot means that the pop-up was put
  // into the host.
  if (popup == nullptr || m_host == nullptr) return;
  slot = popup;
  m_host->addChild(popup, zOrder);
}

void CGRewardIcon::onCardClicked(zivo::Ref*, unsigned) {
  // Closing comes before the maker runs, so a second tap never has two card details in the host,
  // and an old one goes away even when no maker is installed. The strategy, inscription and
  // treasure taps follow the same order.
  Close(m_cardDetail);
  const auto& maker = CGRewardDetailPopups::Get().card;
  if (m_card == nullptr || !maker) return;
  Open(m_cardDetail, maker(m_card->GetCardInfo(), CommonCallBack(this, &CGRewardIcon::onCardDetailCallBack)),
       kCardDetailZOrder);
}

void CGRewardIcon::onStrategyClicked(zivo::Ref*, unsigned) {
  Close(m_strategyDetail);
  const auto& maker = CGRewardDetailPopups::Get().strategy;
  if (m_strategy == nullptr || !maker) return;
  Open(m_strategyDetail,
       maker(m_strategy->GetStrategyInfo(), CommonCallBack(this, &CGRewardIcon::onStrategyDetailCallBack)),
       0);
}

void CGRewardIcon::onInscriptionClicked(zivo::Ref*, unsigned) {
  Close(m_inscriptionDetail);
  const auto& maker = CGRewardDetailPopups::Get().inscription;
  if (m_inscription == nullptr || !maker) return;
  Open(m_inscriptionDetail,
       maker(m_inscription->GetId(), CommonCallBack(this, &CGRewardIcon::onInscriptionCallBack)), 0);
}

void CGRewardIcon::onTreasureClicked(zivo::Ref*, unsigned) {
  Close(m_treasure);
  const auto& maker = CGRewardDetailPopups::Get().treasure;
  // No widget has to be checked as in the other taps: the contents come from m_rewards, which the
  // icon holds itself.
  if (!maker) return;
  Open(m_treasure, maker(m_rewards, CommonCallBack(this, &CGRewardIcon::onTreasureDetailCallBack)), 0);
}

// Passed to the maker as onClose. Like the three callbacks after it, it empties its slot, so the
// matching GetOpen method answers null from then on.
bool CGRewardIcon::onCardDetailCallBack(void*) {
  Close(m_cardDetail);
  return true;
}

bool CGRewardIcon::onStrategyDetailCallBack(void*) {
  Close(m_strategyDetail);
  return true;
}

bool CGRewardIcon::onInscriptionCallBack(void*) {
  Close(m_inscriptionDetail);
  return true;
}

bool CGRewardIcon::onTreasureDetailCallBack(void*) {
  Close(m_treasure);
  return true;
}

void CGRewardIcon::onExit() {
  // The details are children of the host, not of the icon, so they would stay on screen if the
  // icon left without closing them.
  Close(m_cardDetail);
  Close(m_strategyDetail);
  Close(m_inscriptionDetail);
  // The treasure list stays open in the host; its close callback still removes it.
  Node::onExit();
}
