#pragma once

#include <vector>

#include "cardbattle/records/CardBattleReplayInfo.h"
#include "ui/screen/CGReturnLayer.h"

class CGControlButton;
class PackageMessageReturn;
namespace zivo {
class Node;
class ScrollView;
}  // namespace zivo

// The stored battles of the current story level (37), as the server keeps them, filtered by a difficulty up
// to the player's current one; a play button replays one on the battle screen (2), which comes back here
// afterwards. Entered with a parameter it asks the server again; without one (back from a replay) it keeps
// its list, filter and scroll position. Node names for tests: "filterButton", "filterList",
// "filterOption<i>", "replayList", "replayBar<i>", "replayPlay<i>", "replayName", "replayTime".
class ReplayLayer : public CGReturnLayer {
 public:
  static constexpr int kScreenId = 37;
  static constexpr int kDifficultyScreen = 36;
  static constexpr float kBarStep = 118;
  static constexpr float kRowHeight = 121;

  static ReplayLayer* create();
  bool init() override;
  void setParam(void* param) override;
  void onEnter() override;

  void updateFilterBtn();
  void sendGetReplayMessage();
  void onBtnSortOpen(zivo::Ref* sender, unsigned event);
  void onBtnSort(zivo::Ref* sender, unsigned event);
  bool onWebGetReplay(PackageMessageReturn* reply);
  void onClickReplay(zivo::Ref* sender, unsigned event);
  // A label of the filter's name (or the locked text for a type above 2) centred on `node`.
  static void ShowFilterWord(int type, zivo::Node* node, const zivo::Color3B& colour, float size,
                             bool shadow);

  int GetFilter() const { return m_filter; }
  int GetHighestFilter() const { return m_highestFilter; }
  const std::vector<cardbattle::CardBattleReplayInfo>& GetReplays() const { return m_replays; }
  zivo::ScrollView* GetListView() const { return m_view; }
  CGControlButton* GetDropDown() const { return m_dropDown; }
  const std::vector<CGControlButton*>& GetOptions() const { return m_options; }

 private:
  ReplayLayer() : CGReturnLayer(kScreenId, kDifficultyScreen, "UI/LevelMenu/tlt_dat.png") {}
  void Clear();

  bool m_refresh = true;
  int m_filter = -1;
  int m_highestFilter = 0;
  zivo::ScrollView* m_view = nullptr;
  CGControlButton* m_filterButton = nullptr;
  CGControlButton* m_dropDown = nullptr;
  std::vector<CGControlButton*> m_options;
  std::vector<cardbattle::CardBattleReplayInfo> m_replays;
};
