#pragma once

#include <vector>

#include "ui/screen/CGReturnLayer.h"

class CardSprite;
class CGControlButton;
class CGRewardIcon;
class PackageMessageReturn;
namespace zivo {
class LabelTTF;
class Node;
class Sprite;
}  // namespace zivo

// One campaign's tower (8), the campaign of m_currentCampaignId: the next floor with its enemy card, AP cost
// and floor count and a fight button that enters the battle screen (2) for it after a local AP check; once
// every floor is done, the finish mark and, for a campaign that may be reset, a reset button. The campaign's
// reward preview shows under the title. The workday campaigns' screen derives from it and keeps its fight.
// Node names for tests: "campaignFrame", "fightButton", "floorTip", "floorName", "floorCard", "floorAp",
// "finishImage", "resetButton", "rewardIcon<i>".
class CampaignLayer : public CGReturnLayer {
 public:
  static constexpr int kScreenId = 8;
  static constexpr int kEliteScreen = 7;
  static constexpr size_t kShownRewards = 5;

  static CampaignLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void SetAnimatePosition(float progress) override;

  // Fights the next floor.
  virtual void onClickBattle(zivo::Ref* sender, unsigned event);

  void EnterCampaign();
  void ClearCampaign();
  // The index of the campaign's next floor: 0 for a campaign not in the table or without a record of the
  // player, negative records read as 0.
  static int GetNextFloor(int campaignId);

  void onClickReset(zivo::Ref* sender, unsigned event);
  bool onWebReset(PackageMessageReturn* reply);

  CGControlButton* GetFightButton() const { return m_fightButton; }
  CGControlButton* GetResetButton() const { return m_resetButton; }
  const std::vector<CGRewardIcon*>& GetRewardIcons() const { return m_rewardIcons; }

 protected:
  CampaignLayer(int own, int back) : CGReturnLayer(own, back, "") {}

 private:
  CampaignLayer() : CampaignLayer(kScreenId, kEliteScreen) {}
  // Removes every node of the list and empties it.
  static void RemoveAll(std::vector<zivo::Node*>& nodes);

  zivo::Sprite* m_frame = nullptr;
  CGControlButton* m_fightButton = nullptr;
  zivo::LabelTTF* m_title = nullptr;
  std::vector<zivo::Node*> m_floorNodes;  // tip, name, card, AP strip, icon, value and caption
  zivo::Sprite* m_finishImage = nullptr;
  CGControlButton* m_resetButton = nullptr;
  zivo::Sprite* m_rewardTitle = nullptr;
  std::vector<CGRewardIcon*> m_rewardIcons;
};
