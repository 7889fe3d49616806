#pragma once

#include <map>

#include "engine/base/Vec2.h"
#include "ui/screen/CGReturnLayer.h"
#include "world/story/CGStoryList.h"

class CGLevelInfo;
namespace zivo {
class LabelTTF;
}

// The level list of one battle field (6), the field of m_currentBattleFieldId: the levels open one after the
// other up to and with the first one still closed, each with a star for each difficulty cleared in order; a
// tap on an open level opens its difficulty screen (36) for a story battle. The list keeps the scroll
// position of each field while the screen object lives. On the maker's own platform edition a share button
// shares a screenshot. Node names for tests: "level<id>" (rows), "levelName", "star<j>" (filled) or
// "starEmpty<j>", "shareButton", "titleLabel".
class LevelLayer : public CGReturnLayer {
 public:
  static constexpr int kScreenId = 6;
  static constexpr int kWorldScreen = 5;
  static constexpr int kDifficultyScreen = 36;
  static constexpr float kRowHeight = 110;
  static constexpr const char* kScreenshot = "screenshot.jpg";

  static LevelLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void SetAnimatePosition(float progress) override;

  // Builds the list anew; nothing without a field of that id.
  void EnterLevel();
  void onEnterLevel(zivo::Ref* sender, unsigned event);
  void onShare(zivo::Ref* sender, unsigned event);
  // Open when it has no predecessor or its predecessor is cleared at the first difficulty.
  static bool CheckLevelEnable(const CGLevelInfo* level);

  const CGStoryList& GetList() const { return m_list; }
  const std::map<int, zivo::Vec2>& GetSavedOffsets() const { return m_savedOffsets; }

 private:
  LevelLayer() : CGReturnLayer(kScreenId, kWorldScreen, "") {}

  CGStoryList m_list;
  zivo::LabelTTF* m_title = nullptr;
  std::map<int, zivo::Vec2> m_savedOffsets;  // battle field id -> content offset when last left
};
