#pragma once

#include "world/story/CGStoryPageLayer.h"

class CGNumberBadge;

// The story world map (5): a row per battle field the player has opened, up to and with the first one still
// closed, each with its cleared difficulties and the "new" marker of a newly opened field; a tap on an open
// field opens its level list (6). Entering clears the count of new fields; the tower page button carries the
// count of new campaigns. Node names for tests: "field<id>" (rows), "fieldName", "fieldProgress",
// "fieldProfit", "newMark", "towerBadge".
class WorldLayer : public CGStoryPageLayer {
 public:
  static constexpr int kScreenId = kWorldScreen;
  static constexpr int kLevelScreen = 6;
  static constexpr float kRowHeight = 110;

  static WorldLayer* create();
  void onEnter() override;
  void onExit() override;

  // Builds the field list anew.
  void EnterNormal();
  void onEnterNormal(zivo::Ref* sender, unsigned event);

 private:
  WorldLayer() : CGStoryPageLayer(kScreenId) {}

  CGNumberBadge* m_badge = nullptr;
};
