/*
 * Orders the selectable cards for growth and rebuilds a tip panel from the current selection. The
 * experience line is written on each update, while the gold line needs a mother card that can be
 * found both in the player's data and in the base table.
 */
#include "collection/list/CGExpCardSelectLayer.h"

#include <algorithm>

#include "cardbattle/data/CardBaseInfo.h"
#include "collection/list/CGListOrder.h"
#include "collection/list/CGSelectTipPanel.h"
#include "common/CGTextFormatter.h"
#include "core/data/CGCommonConfig.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/player/CardSelectInfo.h"
#include "engine/base/Create.h"
#include "ui/text/TextString.h"

CGExpCardSelectLayer* CGExpCardSelectLayer::create() {
  auto* layer = new CGExpCardSelectLayer();
  return zivo::finishCreate(layer, layer->init());
}

void CGExpCardSelectLayer::onExit() {
  CGSelectTipPanel::Remove(m_infoPanel);
  CardSelectLayer::onExit();
}

void CGExpCardSelectLayer::SortCard(std::vector<cardbattle::CardWareInfo>& cards) {
  // std::sort is not stable, so cards the comparison treats as equal may come out in any order.
  std::sort(cards.begin(), cards.end(), CGListOrder::CardExpSortFunction);
}

void CGExpCardSelectLayer::UpdateInfo() {
  zivo::Sprite* panel = CGSelectTipPanel::Replace(this, m_infoPanel);
  CGSelectTipPanel::AddLine(
      panel, CGTextFormatter::Format(TextString::GetTextString("CARDGROWUP_EXP"), CalcExp()), kExpX);
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  cardbattle::CardInfo mother;
  // The order of these tests matters: GetCardInfo fills mother before its m_CardID is looked up.
  // On any failure the panel stays with the experience line alone.
  if (model->m_growupMotherCardUID == 0 || !model->GetCardInfo(model->m_growupMotherCardUID, mother) ||
      cardbattle::CardBaseInfo::GetCardBaseInfo(mother.m_CardID) == nullptr || m_info == nullptr)
    return;
  const CGCommonConfig* config = CGCommonConfig::Create();
  // The cost depends on the mother's id and level and on how many sons are selected, not which
  // ones: three sons pass 3.
  const int gold =
      config->GetGrowupGold(mother.m_CardID, mother.m_Level, static_cast<int>(m_info->m_selected.size()));
  CGSelectTipPanel::AddLine(
      panel, CGTextFormatter::Format(TextString::GetTextString("CARDGROWUP_GOLD2"), gold), kGoldX);
}
