/*
 * Shows the block's candidate strategies in a grid and keeps the grid's marks and the tip panel in
 * step with the selection. RefreshStrategy rebuilds everything on entry; after that
 * SelectionChanged only copies the new selection into the existing grid and renews the panel. Taps
 * go through the base layer's TapEntry, and both detail pop-ups report to
 * onStrategyDetailCallBack, which hands the answer to the base layer.
 */
#include "collection/list/StrategySelectLayer.h"

#include <algorithm>

#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/StrategyExp.h"
#include "collection/list/CGListOrder.h"
#include "collection/list/CGSelectTipPanel.h"
#include "collection/list/CGStrategyScrollView.h"
#include "common/CGTextFormatter.h"
#include "core/data/CGCommonConfig.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/player/CardSelectInfo.h"
#include "engine/base/Create.h"
#include "ui/detail/CGStrategyDetailVariants.h"
#include "ui/text/TextString.h"

namespace {

// The cap on the selected entries CalcExp looks at.
constexpr int kSummedSons = 9;

}  // namespace

StrategySelectLayer* StrategySelectLayer::create() {
  auto* layer = new StrategySelectLayer();
  return zivo::finishCreate(layer, layer->init());
}

void StrategySelectLayer::onEnter() {
  CGSelectListLayer::onEnter();
  if (!HasInfo("entering")) return;
  RefreshStrategy();
  ResetOkButton(false);
}

void StrategySelectLayer::onExit() {
  RemoveGrid();
  CGSelectTipPanel::Remove(m_infoPanel);
  CGSelectListLayer::onExit();
}

void StrategySelectLayer::RemoveGrid() {
  if (m_grid != nullptr) m_grid->removeFromParentAndCleanup(true);
  m_grid = nullptr;
}

// The panel is removed here as well because UpdateInfo returns early outside mode 3 and would
// leave an old one standing.
void StrategySelectLayer::RefreshStrategy() {
  RemoveGrid();
  CGSelectTipPanel::Remove(m_infoPanel);
  if (!HasInfo("building the list")) return;
  // Lineup mode starts each build with nothing selected. This has to come before the marks are
  // taken from the block, or the grid would show the old selection.
  if (m_info->m_mode == CardSelectInfo::E_MODE_LINEUP) m_info->m_selected.clear();
  m_grid = CGStrategyScrollView::create();
  if (m_grid == nullptr) return;
  m_grid->setPosition(kGridX, kGridY);
  m_grid->setName("strategyGrid");
  m_grid->SetNormalPressCallBack(this, &StrategySelectLayer::onStrategyClicked);
  m_grid->SetLongPressCallBack(this, &StrategySelectLayer::onStrategyLongClicked);
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  std::vector<cardbattle::StrategyInfo> strategies;
  // A candidate the player model does not know is dropped from the list.
  for (long long uid : m_info->m_candidates) {
    cardbattle::StrategyInfo strategy;
    if (model->GetStrategyInfo(uid, strategy)) strategies.push_back(strategy);
  }
  m_grid->m_marks = CGListMarks::From(*m_info);
  std::sort(strategies.begin(), strategies.end(), CGListOrder::StrategySortFunction);
  m_grid->m_items = std::move(strategies);
  addChild(m_grid);
  UpdateInfo();
}

// The grid passes an untyped pointer, which must point to a StrategyInfo for the cast to hold.
bool StrategySelectLayer::onStrategyClicked(void* item) {
  if (item == nullptr) return false;
  return TapEntry(static_cast<cardbattle::StrategyInfo*>(item)->m_StrategyUID, item,
                  "E_STRATEGYGROWUP_SONMAX");
}

void StrategySelectLayer::OpenLineupDetail(void* item) {
  CGStrategyDetailDeckSelectLayer* popup = CGStrategyDetailDeckSelectLayer::create();
  if (popup != nullptr) popup->setParam(item, this, &StrategySelectLayer::onStrategyDetailCallBack);
  OpenDetail(popup, 0);
}

// The grid works on its own copy of the selection, so the copy is renewed before UpdateSelected
// redraws from it.
void StrategySelectLayer::SelectionChanged() {
  if (m_grid != nullptr) {
    m_grid->m_marks.m_selected = m_info->m_selected;
    m_grid->UpdateSelected();
  }
  UpdateInfo();
}

bool StrategySelectLayer::onStrategyLongClicked(void* item) {
  if (item == nullptr) return false;
  CGStrategyDetailLayer* popup = CGStrategyDetailLayer::create();
  if (popup != nullptr) popup->setParam(item, this, &StrategySelectLayer::onStrategyDetailCallBack);
  OpenDetail(popup, 0);
  return true;
}

bool StrategySelectLayer::onStrategyDetailCallBack(void* answer) { return AnswerDetail(answer); }

// Gives 0 when no detail is open or the open one is not a CGStrategyDetailLayer.
long long StrategySelectLayer::DetailEntryId() const {
  auto* popup = dynamic_cast<CGStrategyDetailLayer*>(m_detail);
  return popup != nullptr ? popup->GetStrategyInfo().m_StrategyUID : 0;
}

// Adds the experience of the first entries in selection order. With 11 selected, indexes 0 to 8
// are read and the last two add nothing; an entry the model does not know still uses up its place.
// Without an experience table the total is 0.
int StrategySelectLayer::CalcExp() const {
  if (m_info == nullptr) return 0;
  const cardbattle::StrategyExp* exp = cardbattle::StrategyExp::GetInstance();
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  int total = 0;
  const size_t summed = std::min<size_t>(m_info->m_selected.size(), kSummedSons);
  for (size_t i = 0; i < summed && exp != nullptr; ++i) {
    cardbattle::StrategyInfo strategy;
    if (model->GetStrategyInfo(m_info->m_selected[i], strategy))
      total += exp->GetStrategySupplyExp(strategy.m_StrategyID, strategy.m_Level);
  }
  return total;
}

// Replaces the panel on each call, so lines from an earlier selection do not pile up. The
// experience line is added first and needs no mother; the gold line follows only when a mother
// strategy is chosen, still known to the model and has a definition.
void StrategySelectLayer::UpdateInfo() {
  if (m_info == nullptr || m_info->m_mode != CardSelectInfo::E_MODE_MULTIPLE_OK) return;
  zivo::Sprite* panel = CGSelectTipPanel::Replace(this, m_infoPanel);
  const int exp = CalcExp();
  CGSelectTipPanel::AddLine(panel, CGTextFormatter::Format(TextString::GetTextString("CARDGROWUP_EXP"), exp),
                            kExpX);
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  cardbattle::StrategyInfo mother;
  if (model->m_growupMotherStrategyUID == 0 ||
      !model->GetStrategyInfo(model->m_growupMotherStrategyUID, mother))
    return;
  const cardbattle::CardBattleStrategy* definition =
      cardbattle::CardBattleStrategy::GetCardBattleStrategy(mother.m_StrategyID);
  if (definition == nullptr) return;
  // The gold depends on the mother's rarity and on the experience just summed, not on the sons'
  // own rarities.
  const int gold = CGCommonConfig::Create()->GetStrategyGrowupGold(definition->m_rare, exp);
  CGSelectTipPanel::AddLine(
      panel, CGTextFormatter::Format(TextString::GetTextString("CARDGROWUP_GOLD2"), gold), kGoldX);
}
