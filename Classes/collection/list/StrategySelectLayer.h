#pragma once

#include <vector>

#include "cardbattle/records/StrategyInfo.h"
#include "collection/list/CGSelectListLayer.h"

namespace zivo {
class Sprite;
}
class CGStrategyScrollView;

// The strategy list and picker (15): the strategy counterpart of the card list (12) without a filter. The
// owned candidates, sorted, with the block's marks; modes as the card list's (2 picks through the detail
// pop-up's put-on and always leads to the lineup editor). The long press always opens the detail. In mode 3
// a tip under the grid shows the experience of the selected sons and the growth's gold.
// Node names: "strategyGrid", "okButton", "infoPanel", "returnButton".
class StrategySelectLayer : public CGSelectListLayer {
 public:
  static constexpr int kScreenId = 15;
  static constexpr float kGridX = 85;
  static constexpr float kGridY = 242;
  static constexpr float kExpX = 25;
  static constexpr float kGoldX = 170;

  static StrategySelectLayer* create();
  void onEnter() override;
  void onExit() override;

  virtual bool onStrategyClicked(void* item);
  virtual bool onStrategyLongClicked(void* item);
  bool onStrategyDetailCallBack(void* code);
  void RefreshStrategy();
  void UpdateInfo();
  int CalcExp() const;

  CGStrategyScrollView* GetGrid() const { return m_grid; }
  zivo::Sprite* GetInfoPanel() const { return m_infoPanel; }

 protected:
  explicit StrategySelectLayer(int screenId = kScreenId) : CGSelectListLayer(screenId, true) {}
  void OpenLineupDetail(void* item) override;
  long long DetailEntryId() const override;
  void SelectionChanged() override;

  CGStrategyScrollView* m_grid = nullptr;
  zivo::Sprite* m_infoPanel = nullptr;

 private:
  void RemoveGrid();
};
