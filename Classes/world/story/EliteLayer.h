#pragma once

#include "world/story/CGStoryPageLayer.h"

// The tower page of the story map (7): a row per campaign of the battle fields, up to and with the first one
// still closed, each with its floor progress (or, closed, its unlock hint) and the "new" marker of a newly
// opened campaign; a tap on an open campaign opens its tower (8) for a campaign battle. Entering clears the
// count of new campaigns and shows the hub's campaign background. Node names for tests: "campaign<id>"
// (rows), "campaignName", "campaignProgress", "campaignWarning", "newMark".
class EliteLayer : public CGStoryPageLayer {
 public:
  static constexpr int kScreenId = kEliteScreen;
  static constexpr int kCampaignScreen = 8;
  static constexpr float kRowHeight = 106;

  static EliteLayer* create();
  void onEnter() override;
  void onExit() override;

  // Builds the campaign list anew.
  void EnterElite();
  void onEnterElite(zivo::Ref* sender, unsigned event);

 private:
  EliteLayer() : CGStoryPageLayer(kScreenId) {}
};
