#pragma once

#include "ui/screen/CGScreenLayer.h"
#include "ui/screen/CGSlideProgress.h"
#include "world/story/CGStoryList.h"

class CGControlButton;

// The two pages of the story map, the battle fields (5) and the campaigns (7): two page buttons at the top,
// the own page's disabled and the other's entering its screen, over a list of entries (CGStoryList). While
// the screen slides the page buttons part to the sides and the rows slide in from the right. Node names for
// tests: "storyPageButton", "towerPageButton", "storyList".
class CGStoryPageLayer : public CGScreenLayer {
 public:
  static constexpr int kWorldScreen = 5;
  static constexpr int kEliteScreen = 7;
  static constexpr float kStoryPageX = 111;
  static constexpr float kTowerPageX = 529;
  static constexpr float kPageY = 768;
  static constexpr float kPageSlide = 320;

  bool init() override;

  bool StartAnimateIn() override;
  bool UpdateAnimateIn(float delta) override;
  void EndAnimateIn() override {}
  bool StartAnimateOut() override;
  bool UpdateAnimateOut(float delta) override;
  void EndAnimateOut() override {}
  // 0: everything in place; 1: the page buttons parted and every row in view out of sight on the right.
  virtual void SetAnimatePosition(float progress);

  // The story page button's tap (enters 5 from the campaign page) and the tower page button's (7).
  void onClickNormal(zivo::Ref* sender, unsigned event);
  void onClickElite(zivo::Ref* sender, unsigned event);

  CGControlButton* GetStoryPageButton() const { return m_storyPageButton; }
  CGControlButton* GetTowerPageButton() const { return m_towerPageButton; }
  const CGStoryList& GetList() const { return m_list; }
  float GetProgress() const { return m_slide.Get(); }

 protected:
  // `ownScreen` is 5 or 7: its page button is the disabled one.
  explicit CGStoryPageLayer(int ownScreen) : m_ownScreen(ownScreen) {}

  CGStoryList m_list;

 private:
  int m_ownScreen;
  CGControlButton* m_storyPageButton = nullptr;
  CGControlButton* m_towerPageButton = nullptr;
  CGSlideProgress m_slide;
};
