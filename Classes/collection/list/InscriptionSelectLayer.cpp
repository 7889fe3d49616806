/*
 * Builds the inscription picker from the selection block that the base layer keeps in m_info.
 * Entering applies the filter stored in the block, and each filter change discards the grid and
 * builds a new one from the candidates, the owned counts and the rarity. A tap writes the chosen
 * id into the block and enters the block's return screen, while a long press opens a detail pop-up
 * that closes back to the list.
 */
#include "collection/list/InscriptionSelectLayer.h"

#include "cardbattle/data/InscriptionBaseInfo.h"
#include "collection/list/CGInscriptionScrollView.h"
#include "collection/list/CGListFilter.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/player/CardSelectInfo.h"
#include "engine/base/Create.h"
#include "ui/detail/CGInscriptionDetailLayer.h"

namespace {

// The rows run from 0 (all) through 5 down to 1, while the captions are listed upwards from the
// one for all.
CGListFilter::Layout InscriptionFilterLayout() {
  return {{320, 736},
          {320, 760},
          {{314, 0}, {260, 5}, {206, 4}, {152, 3}, {98, 2}, {44, 1}},
          {"SORT_WORD_ALL", "SORT_WORD_INSCRIPTION1", "SORT_WORD_INSCRIPTION2", "SORT_WORD_INSCRIPTION3",
           "SORT_WORD_INSCRIPTION4", "SORT_WORD_INSCRIPTION5"}};
}

}  // namespace

InscriptionSelectLayer* InscriptionSelectLayer::create() {
  auto* layer = new InscriptionSelectLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool InscriptionSelectLayer::init() {
  if (!CGSelectListLayer::init()) return false;
  m_filterControls =
      CGListFilter::create(InscriptionFilterLayout(), [this](int filter) { SetFilter(filter); });
  if (m_filterControls == nullptr) return false;
  addChild(m_filterControls, 1);
  return true;
}

// Without a block nothing is built and the layer's filter stays as it was.
void InscriptionSelectLayer::onEnter() {
  CGSelectListLayer::onEnter();
  if (!HasInfo("entering")) return;
  SetFilter(m_info->m_filter);
  ShowSort(false);
  ResetOkButton(false);
}

void InscriptionSelectLayer::onExit() {
  RemoveGrid();
  CGSelectListLayer::onExit();
}

void InscriptionSelectLayer::ShowSort(bool show) { m_filterControls->ShowSort(show); }

// m_filter must be set before the rebuild, which reads it. The value also goes back into the
// block, so the next entry with that block starts with the same filter.
void InscriptionSelectLayer::SetFilter(int filter) {
  m_filter = filter;
  RefreshInscription();
  if (m_info != nullptr) m_info->m_filter = filter;
  m_filterControls->ShowCaption(filter);
}

// Clearing the pointer makes a repeated call do nothing, as when a rebuild follows onExit.
void InscriptionSelectLayer::RemoveGrid() {
  if (m_grid != nullptr) m_grid->removeFromParentAndCleanup(true);
  m_grid = nullptr;
}

void InscriptionSelectLayer::RefreshInscription() {
  RemoveGrid();
  if (!HasInfo("building the list")) return;
  m_grid = CGInscriptionScrollView::create();
  if (m_grid == nullptr) return;
  const zivo::Size& view = CGInscriptionScrollView::kGeometry.view;
  m_grid->setPosition(320 - view.width / 2, kGridTop - view.height);
  m_grid->setName("inscriptionGrid");
  m_grid->SetNormalPressCallBack(this, &InscriptionSelectLayer::onInscriptionClicked);
  // The tutorial state is read at each build, so finishing the tutorial takes effect with the next
  // rebuild.
  if (CGPlayerClientInfoManager::Instance()->IsTutorialFinished())
    m_grid->SetLongPressCallBack(this, &InscriptionSelectLayer::onInscriptionLongClicked);
  // m_disabled serves as the owned count here, so a candidate with no entry or a count of 0 is
  // left out. With filter 3, an id owned twice with rarity 3 becomes an entry with count 2, and
  // one with rarity 4 is skipped.
  for (long long id : m_info->m_candidates) {
    auto owned = m_info->m_disabled.find(id);
    if (owned == m_info->m_disabled.end() || owned->second <= 0) continue;
    const cardbattle::InscriptionBaseInfo* definition =
        cardbattle::InscriptionBaseInfo::GetInscriptionBaseInfo(static_cast<int>(id));
    if (definition == nullptr || (m_filter != 0 && definition->m_rare != m_filter)) continue;
    cardbattle::InscriptionInfo entry;
    entry.m_inscriptionId = static_cast<int>(id);
    entry.m_count = owned->second;
    m_grid->m_items.push_back(entry);
  }
  m_grid->m_conflictWith = m_info->m_extra;
  addChild(m_grid);
}

// Replaces the whole selection with the one id. In the other modes the tap is refused and the
// selection stays untouched.
bool InscriptionSelectLayer::onInscriptionClicked(void* id) {
  if (!HasInfo("a tap") || m_info->m_mode != CardSelectInfo::E_MODE_SINGLE) return false;
  m_info->m_selected = {static_cast<long long>(CGInscriptionScrollView::IdOf(id))};
  EnterScreen(m_info->m_returnLayer);
  return true;
}

bool InscriptionSelectLayer::onInscriptionLongClicked(void* id) {
  CGInscriptionDetailLayer* popup = CGInscriptionDetailLayer::create();
  if (popup != nullptr)
    popup->setParam(CGInscriptionScrollView::IdOf(id), this, &InscriptionSelectLayer::onDetailClosed);
  OpenDetail(popup, kDetailZOrder);
  return true;
}

bool InscriptionSelectLayer::onDetailClosed(void*) {
  CloseDetail();
  return true;
}
