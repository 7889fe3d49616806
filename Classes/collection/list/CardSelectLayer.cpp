/*
 * Shows the candidate cards of a parameter block in a grid, narrowed by a filter and sorted.
 * Entering the stage applies the block's filter, and every filter change throws the grid away and
 * builds a new one from the candidates. Taps go through the base class, which edits the block's
 * selection and calls back here to refresh the marks. The grid works on copies of the cards and
 * marks, so changes in the block must be passed on to it.
 */
#include "collection/list/CardSelectLayer.h"

#include <algorithm>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardExp.h"
#include "collection/list/CGCardScrollView.h"
#include "collection/list/CGListFilter.h"
#include "collection/list/CGListOrder.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/player/CardSelectInfo.h"
#include "engine/base/Create.h"
#include "ui/detail/CGCardDetailVariants.h"

namespace {

// CalcExp counts no more than this many of the selected cards.
constexpr int kSummedSons = 9;

// The rows run from filter 6 at the top down to 0, 54 apart: 358 - 6 * 54 = 34. The captions run
// the other way, because they are indexed by filter value: row 6 shows the last of them,
// SORT_WORD_ALL.
CGListFilter::Layout CardFilterLayout() {
  return {{320, 736},
          {320, 724},
          {{358, 6}, {304, 5}, {250, 4}, {196, 3}, {142, 2}, {88, 1}, {34, 0}},
          {"SORT_WORD_D", "SORT_WORD_C", "SORT_WORD_B", "SORT_WORD_A", "SORT_WORD_S", "SORT_WORD_INDECK",
           "SORT_WORD_ALL"}};
}

}  // namespace

CardSelectLayer* CardSelectLayer::create() {
  auto* layer = new CardSelectLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool CardSelectLayer::init() {
  if (!CGSelectListLayer::init()) return false;
  setTouchMode(zivo::Layer::E_TOUCHES_ONE_BY_ONE);
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
  InitSortButtons();
  return m_filterControls != nullptr;
}

void CardSelectLayer::InitSortButtons() {
  m_filterControls = CGListFilter::create(CardFilterLayout(), [this](int filter) { SetFilter(filter); });
  if (m_filterControls != nullptr) addChild(m_filterControls, 1);
}

void CardSelectLayer::onEnter() {
  CGSelectListLayer::onEnter();
  if (!HasInfo("entering")) return;
  // This also builds the grid, so entering needs no separate RefreshCard.
  SetFilter(m_info->m_filter);
  ShowSort(false);
  ResetOkButton(true);
}

void CardSelectLayer::onExit() {
  RemoveGrid();
  CGSelectListLayer::onExit();
}

bool CardSelectLayer::touchBegan(zivo::Touch*) {
  ShowSort(false);
  return true;
}

void CardSelectLayer::ShowSort(bool show) { m_filterControls->ShowSort(show); }

void CardSelectLayer::onBtnSortOpen(zivo::Ref* sender, unsigned event) {
  m_filterControls->onBtnSortOpen(sender, event);
}

void CardSelectLayer::SetFilter(int filter) {
  // Set before RefreshCard, which filters by m_filter. Writing it to the block as well lets the
  // list open with the same filter when it is entered again with that block.
  m_filter = filter;
  RefreshCard();
  if (m_info != nullptr) m_info->m_filter = filter;
  m_filterControls->ShowCaption(filter);
}

bool CardSelectLayer::PassesFilter(const cardbattle::CardBaseInfo& definition, long long cardUid,
                                   int filter) {
  if (filter == E_FILTER_ALL) return true;
  if (filter == E_FILTER_IN_DECK)
    return CGPlayerClientInfoManager::Instance()->m_playerInfo.m_PlayerDeckInfo.IsCardInDecks(cardUid);
  // Values 0 to 4 are compared with the card's rarity: filter 3 keeps only cards whose GetRare is
  // 3. An unknown value such as 9 keeps none.
  return filter >= 0 && filter <= 4 && definition.GetRare() == filter;
}

void CardSelectLayer::RemoveGrid() {
  if (m_grid != nullptr) m_grid->removeFromParentAndCleanup(true);
  m_grid = nullptr;
}

void CardSelectLayer::RefreshCard() {
  RemoveGrid();
  if (!HasInfo("building the list")) return;
  // In lineup mode each rebuild, a filter change included, drops the pick. This must precede the
  // copying of the marks below, or the new grid would still show it.
  if (m_info->m_mode == CardSelectInfo::E_MODE_LINEUP) m_info->m_selected.clear();
  m_grid = CGCardScrollView::create();
  if (m_grid == nullptr) return;
  const zivo::Size& view = CGCardScrollView::kGeometry.view;
  // Centres the view on x = 320 and puts its top edge at kGridTop.
  m_grid->setPosition(320 - view.width / 2, kGridTop - view.height);
  m_grid->setName("cardGrid");
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  m_grid->SetNormalPressCallBack(this, &CardSelectLayer::onCardClicked);
  if (model->IsTutorialFinished()) m_grid->SetLongPressCallBack(this, &CardSelectLayer::onCardLongClicked);

  std::vector<cardbattle::CardWareInfo> cards;
  for (long long uid : m_info->m_candidates) {
    cardbattle::CardInfo card;
    // Candidates the player data does not hold are left out, as are those without a definition.
    if (!model->GetCardInfo(uid, card)) continue;
    const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(card.m_CardID);
    if (definition == nullptr || !PassesFilter(*definition, uid, m_filter)) continue;
    cards.emplace_back(card);
  }
  m_grid->m_marks = CGListMarks::From(*m_info);
  SortCard(cards);
  m_grid->m_items = std::move(cards);
  // Added last, because the grid copies m_items when it enters the stage; cards set afterwards
  // would not appear.
  addChild(m_grid);
  UpdateInfo();
}

void CardSelectLayer::SortCard(std::vector<cardbattle::CardWareInfo>& cards) {
  std::sort(cards.begin(), cards.end(), CGListOrder::CardSortFunction);
}

bool CardSelectLayer::onCardClicked(void* item) {
  if (item == nullptr) return false;
  // The grid's payload must be a CardWareInfo pointer, since it arrives as void* and is cast back
  // unchecked.
  return TapEntry(static_cast<const cardbattle::CardWareInfo*>(item)->m_CardUID, item, "E_CARDGROWUP_SONMAX");
}

void CardSelectLayer::OpenLineupDetail(void* item) {
  CGCardDetailDeckSelectLayer* popup = CGCardDetailDeckSelectLayer::create();
  if (popup != nullptr)
    popup->setParam(static_cast<const cardbattle::CardWareInfo*>(item), this,
                    &CardSelectLayer::onCardDetailCallBack);
  OpenDetail(popup, kDetailZOrder);
}

void CardSelectLayer::SelectionChanged() {
  if (m_grid != nullptr) {
    // The grid draws from its own copy of the marks, so the changed selection is copied over
    // before the widgets are updated.
    m_grid->m_marks.m_selected = m_info->m_selected;
    m_grid->UpdateSelected();
  }
  UpdateInfo();
}

bool CardSelectLayer::onCardLongClicked(void* item) {
  if (item == nullptr) return false;
  CGCardDetailLayer* popup = CGCardDetailLayer::create();
  if (popup != nullptr)
    popup->setParam(static_cast<const cardbattle::CardWareInfo*>(item), this,
                    &CardSelectLayer::onCardDetailCallBack);
  // Called for a null popup too, which still closes the one that was open.
  OpenDetail(popup, kDetailZOrder);
  return true;
}

bool CardSelectLayer::onCardDetailCallBack(void* answer) { return AnswerDetail(answer); }

long long CardSelectLayer::DetailEntryId() const {
  // Gives 0 when no pop-up is open or the open one is not a CGCardDetailLayer.
  auto* popup = dynamic_cast<CGCardDetailLayer*>(m_detail);
  return popup != nullptr ? popup->GetCardInfo().m_CardUID : 0;
}

int CardSelectLayer::CalcExp() const {
  if (m_info == nullptr) return 0;
  const cardbattle::CardExp* exp = cardbattle::CardExp::GetInstance();
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  int total = 0;
  // With 12 cards selected only the first 9 in selection order are summed. A card that cannot be
  // found adds nothing but still takes one of the nine places.
  const size_t summed = std::min<size_t>(m_info->m_selected.size(), kSummedSons);
  for (size_t i = 0; i < summed && exp != nullptr; ++i) {
    cardbattle::CardInfo card;
    if (model->GetCardInfo(m_info->m_selected[i], card))
      total += exp->GetCardSupplyExp(card.m_CardID, card.m_Level, card.m_Stars);
  }
  return total;
}
