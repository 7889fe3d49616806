/*
 * Collects cards and strategies for sale through two selection blocks that this layer owns and
 * lends to the list screens. A select button refills the block's candidates and disabled entries
 * from the player data and enters the list with a pointer to the block, so the layer must outlive
 * that visit. On the next entry Refresh turns the selections into icons and a gold total.
 */
#include "collection/sell/CGSellLayer.h"

#include <string>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "common/CGTextFormatter.h"
#include "core/data/CGCommonConfig.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CardSprite.h"
#include "ui/widget/StrategySprite.h"

namespace {

constexpr float kIconScale = 0.5f;

// Lays icons out in two columns, 110 apart, with rows 109 apart going down. Index 5 with left 100
// is column 1, row 2, which gives x 210 and y 730 - 218 = 512.
zivo::Vec2 IconPosition(size_t index, float left) {
  return zivo::Vec2(static_cast<float>(index % 2) * 110 + left, 730 - static_cast<float>(index / 2) * 109);
}

}  // namespace

// Mode, return screen and maximum are set once here; the select handlers renew only the candidates
// and the disabled entries.
CGSellLayer::CGSellLayer() {
  for (CardSelectInfo* block : {&m_cardSelectInfo, &m_strategySelectInfo}) {
    block->m_mode = CardSelectInfo::E_MODE_MULTIPLE;
    block->m_returnLayer = kScreenId;
    block->m_maxCount = kMaxEach;
  }
}

CGSellLayer* CGSellLayer::create() {
  auto* layer = new CGSellLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool CGSellLayer::init() {
  if (!CGScreenLayer::init()) return false;
  struct Button {
    const char* image;  // base name; endings 1, 2 and 3
    zivo::Vec2 at;
    const char* name;
    void (CGSellLayer::*handler)(zivo::Ref*, unsigned);
  };
  const Button buttons[] = {
      {"UI/ComposeMenu/MainSelectBtn", {141, 300}, "cardButton", &CGSellLayer::onSelectCard},
      {"UI/ComposeMenu/SubSelectBtn", {499, 300}, "strategyButton", &CGSellLayer::onSelectStrategy},
      {"UI/LevelMenu/ReturnBtn", {6, 800}, "returnButton", &CGSellLayer::onReturn},
  };
  // One missing button image set makes init fail as a whole when no button comes back.
  for (const Button& spec : buttons) {
    const std::string base = spec.image;
    CGControlButton* button =
        CGControlButton::CreateWithImages(base + "1.png", base + "2.png", base + "3.png");
    if (button == nullptr) return false;
    button->setPosition(spec.at);
    button->setName(spec.name);
    button->addTargetWithActionForControlEvents(this, spec.handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    addChild(button);
    // With the anchor at 0, 0 the return button's position names its corner; the other two keep
    // the default anchor.
    if (spec.handler == &CGSellLayer::onReturn) button->setAnchorPoint(zivo::Vec2(0, 0));
  }
  return true;
}

void CGSellLayer::onEnter() {
  CGScreenLayer::onEnter();
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  // The flag is used up here, so a reset happens once and later returns from the lists keep their
  // selections. It has to run before Refresh, which draws from them.
  if (model->m_bResetSellLayer) {
    model->m_bResetSellLayer = false;
    m_cardSelectInfo.m_selected.clear();
    m_strategySelectInfo.m_selected.clear();
  }
  Refresh();
}

// Candidates and disabled entries are rebuilt from scratch so that cards gone from the collection
// do not linger. The selection is left alone, so earlier picks are still in the block when the
// list opens.
void CGSellLayer::onSelectCard(zivo::Ref*, unsigned) {
  const CGPlayerInfo& player = CGPlayerClientInfoManager::Instance()->m_playerInfo;
  m_cardSelectInfo.m_disabled.clear();
  m_cardSelectInfo.m_candidates.clear();
  for (const auto& [uid, card] : player.m_vectorCardsInfo) {
    if (cardbattle::CardBaseInfo::GetCardBaseInfo(card.m_CardID) == nullptr) continue;
    m_cardSelectInfo.m_candidates.insert(uid);
    // A card in a lineup stays among the candidates and is only marked with the reason it is
    // disabled.
    if (player.m_PlayerDeckInfo.IsCardInDecks(uid))
      m_cardSelectInfo.m_disabled[uid] = CardSprite::E_REASON_IN_DECK;
  }
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, kCardListScreen, &m_cardSelectInfo, false);
}

// Works as onSelectCard does, but without a definition check; Refresh leaves out a strategy that
// has no definition.
void CGSellLayer::onSelectStrategy(zivo::Ref*, unsigned) {
  const CGPlayerInfo& player = CGPlayerClientInfoManager::Instance()->m_playerInfo;
  m_strategySelectInfo.m_disabled.clear();
  m_strategySelectInfo.m_candidates.clear();
  for (const auto& entry : player.m_mapStrategyInfo) {
    m_strategySelectInfo.m_candidates.insert(entry.first);
    if (player.m_PlayerDeckInfo.IsStrategyInDecks(entry.first))
      m_strategySelectInfo.m_disabled[entry.first] = CardSprite::E_REASON_IN_DECK;
  }
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, kStrategyListScreen, &m_strategySelectInfo, false);
}

void CGSellLayer::onReturn(zivo::Ref*, unsigned) {
  if (LoginScene* scene = LoginScene::GetRunning()) scene->EnterLayer(kScreenId, kBagScreen, nullptr, false);
}

// Can be called repeatedly: old icons are removed, the gold restarts at 0 and the label is
// replaced.
void CGSellLayer::Refresh() {
  for (zivo::Node* icon : m_icons) icon->removeFromParentAndCleanup(true);
  m_icons.clear();
  m_gold = 0;
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  size_t shown = 0;
  for (long long uid : m_cardSelectInfo.m_selected) {
    cardbattle::CardInfo card;
    const cardbattle::CardBaseInfo* definition =
        model->GetCardInfo(uid, card) ? cardbattle::CardBaseInfo::GetCardBaseInfo(card.m_CardID) : nullptr;
    // An entry that is no longer owned or has no definition is skipped without using up a place,
    // so the icons after it move up.
    if (definition == nullptr || shown >= kMaxEach) continue;
    if (CardSprite* icon = CardSprite::create(cardbattle::CardWareInfo(card))) {
      icon->setCardSpriteType(CardSprite::E_TYPE_HEAD);
      icon->setScale(kIconScale);
      icon->setPosition(IconPosition(shown, 100));
      icon->setName("cardIcon" + std::to_string(shown));
      addChild(icon);
      m_icons.push_back(icon);
    }
    // The price counts even when no icon could be made, and it depends on the card's stars.
    m_gold += definition->GetSellGold(card.m_Stars);
    ++shown;
  }
  // Strategies count from 0 again because they have their own two columns, at x 346 and 456, and
  // their own limit of eight.
  shown = 0;
  for (long long uid : m_strategySelectInfo.m_selected) {
    cardbattle::StrategyInfo strategy;
    const cardbattle::CardBattleStrategy* definition =
        model->GetStrategyInfo(uid, strategy)
            ? cardbattle::CardBattleStrategy::GetCardBattleStrategy(strategy.m_StrategyID)
            : nullptr;
    if (definition == nullptr || shown >= kMaxEach) continue;
    if (StrategySprite* icon = StrategySprite::create(strategy, StrategySprite::E_TYPE_SMALL)) {
      icon->setScale(kIconScale);
      icon->setPosition(IconPosition(shown, 346));
      icon->setName("strategyIcon" + std::to_string(shown));
      addChild(icon);
      m_icons.push_back(icon);
    }
    // Unlike a card's price, a strategy's depends on its rarity alone.
    m_gold += CGCommonConfig::Create()->GetStrategySellGold(definition->m_rare);
    ++shown;
  }
  if (m_goldLabel != nullptr) m_goldLabel->removeFromParentAndCleanup(true);
  m_goldLabel = zivo::LabelTTF::create(
      CGTextFormatter::Format(TextString::GetTextString("SELL_GOLD1"), m_gold), "Thonburi", 30);
  m_goldLabel->setColor(zivo::Color3B(0, 0, 0));
  m_goldLabel->setPosition(320, 232);
  m_goldLabel->setName("goldLabel");
  addChild(m_goldLabel);
}
