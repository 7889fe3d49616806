#pragma once

#include <vector>

#include "cardbattle/records/CardWareInfo.h"
#include "collection/list/CGSelectListLayer.h"

namespace cardbattle {
class CardBaseInfo;
}
class CGCardScrollView;
class CGListFilter;

// The card list and picker (12). It serves the caller's CardSelectInfo: shows the owned candidates that pass
// the rarity filter, sorted, with the block's marks, and picks by the block's mode: 0 one card and back,
// 1 and 3 toggles up to the maximum (OK keeps them, Return restores the selection the block came with),
// 2 one card through the detail pop-up's put-on, which always leads to the lineup editor (21). A long press
// opens the card's detail once the tutorial is finished. The filter the player leaves stays in the block.
// Node names: "cardGrid", "okButton", "returnButton", the filter's "sortButton", "sortPopup", "sortRow<f>".
class CardSelectLayer : public CGSelectListLayer {
 public:
  static constexpr int kScreenId = 12;
  static constexpr int kTouchPriority = 1;
  static constexpr float kGridTop = 705;
  enum Filter { E_FILTER_IN_DECK = 5, E_FILTER_ALL = 6 };

  static CardSelectLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  bool touchBegan(zivo::Touch* touch) override;

  // Whether a card of that definition passes filter f: 0..4 its rarity, 5 standing in a lineup, 6 all.
  static bool PassesFilter(const cardbattle::CardBaseInfo& definition, long long cardUid, int filter);

  void SetFilter(int filter);
  int GetFilter() const { return m_filter; }
  void ShowSort(bool show);
  void onBtnSortOpen(zivo::Ref* sender, unsigned event);

  virtual bool onCardClicked(void* item);
  virtual bool onCardLongClicked(void* item);
  bool onCardDetailCallBack(void* code);
  // After every rebuild and every change of the selection.
  virtual void UpdateInfo() {}
  virtual void InitSortButtons();
  virtual void SortCard(std::vector<cardbattle::CardWareInfo>& cards);
  void RefreshCard();
  // The experience the first nine selected cards give.
  int CalcExp() const;

  CGCardScrollView* GetGrid() const { return m_grid; }
  CGListFilter* GetFilterControls() const { return m_filterControls; }

 protected:
  explicit CardSelectLayer(int screenId = kScreenId) : CGSelectListLayer(screenId, true) {}
  void OpenLineupDetail(void* item) override;
  long long DetailEntryId() const override;
  void SelectionChanged() override;

  CGCardScrollView* m_grid = nullptr;
  CGListFilter* m_filterControls = nullptr;
  int m_filter = E_FILTER_ALL;

 private:
  void RemoveGrid();
};
