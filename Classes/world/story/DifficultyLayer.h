#pragma once

#include "ui/screen/CGReturnLayer.h"

class CGControlButton;
class PackageMessageReturn;
namespace zivo {
class LabelTTF;
class Sprite;
}  // namespace zivo

// The difficulty screen of one story level (36), the level of m_currentBattleInfoId: its three difficulties
// as rows (cleared, current, locked), the panel of the current one (AP cost, victory condition, rewards) and
// one action: fight the current difficulty on the battle screen (2) after a local AP check, or, once all
// three are cleared, explore the level for rewards without a battle. The replay button opens the level's
// stored battles (37). A level without any cleared difficulty plays its story dialog. Node names for tests:
// "fightButton", "exploreButton", "replayButton", "difficulty<i>" (rows 1..3, each with "difficultyTag"),
// "rewardPanel" (with "apCost", "condition", "expAmount", "goldAmount", "rewardIcon<k>", "noReward").
class DifficultyLayer : public CGReturnLayer {
 public:
  static constexpr int kScreenId = 36;
  static constexpr int kLevelScreen = 6;
  static constexpr int kReplayScreen = 37;
  static constexpr int kNoPanel = 3;

  static DifficultyLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void SetAnimatePosition(float progress) override;

  // Builds the rows, the title and the panel of the current difficulty; nothing for a level not in the table.
  void EnterLevelDifficulty();
  // Lays the rows out with the panel of difficulty `index` under its row (0..2), or no panel (3).
  void ShowReward(int index);

  void onClickBattle(zivo::Ref* sender, unsigned event);
  void onClickExplore(zivo::Ref* sender, unsigned event);
  bool onWebExplore(PackageMessageReturn* reply);
  void onClickReplay(zivo::Ref* sender, unsigned event);

  int GetClearedCount() const { return m_cleared; }
  int GetShownIndex() const { return m_shownIndex; }
  CGControlButton* GetRow(int index) const { return m_rows[index]; }
  zivo::Sprite* GetPanel() const { return m_panel; }

 private:
  DifficultyLayer() : CGReturnLayer(kScreenId, kLevelScreen, "") {}
  CGControlButton* AddActionButton(const char* stem, float x, float y,
                                   void (DifficultyLayer::*handler)(zivo::Ref*, unsigned), const char* name);
  void FillPanel(int index);
  void RemoveRows();

  int m_cleared = 0;
  int m_shownIndex = -1;
  CGControlButton* m_fightButton = nullptr;
  CGControlButton* m_exploreButton = nullptr;
  CGControlButton* m_replayButton = nullptr;
  CGControlButton* m_rows[3] = {nullptr, nullptr, nullptr};
  zivo::LabelTTF* m_title = nullptr;
  zivo::Sprite* m_panel = nullptr;
};
