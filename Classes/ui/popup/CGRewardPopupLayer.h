#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "engine/scene/Layer.h"

// The new-content pop-up: short animated notices, one after another, of a reward entry reached, a battle
// field or campaign unlocked, or a lineup slot opened. The root scene owns the one instance
// (LoginScene::GetRewardPopupLayer) and attaches it above everything while notices play. Each notice plays
// the layout "ccbPic/ccbPic/eft_wndFlsIn.ccbi", whose pad node ("wnd_awd") reads the current notice while the
// layout is read; a layout that cannot be read ends its notice at once.
class CGRewardPopupLayer : public zivo::Layer {
 public:
  // {kind, value}: kind 0 a reward id, 1 a battle field id, 2 a campaign id, 3 a lineup slot number.
  using SPopupType = std::pair<int, int>;
  enum Kind { E_REWARD = 0, E_BATTLE_FIELD = 1, E_CAMPAIGN = 2, E_DECK_SLOT = 3 };
  static constexpr const char* kLayout = "ccbPic/ccbPic/eft_wndFlsIn.ccbi";

  static CGRewardPopupLayer* create();

  // Appends the notices in order; when none is playing, asks the root scene to show the layer and starts
  // the first.
  void ShowReward(const std::vector<SPopupType>& entries);
  // The notice playing, or the last one played ({-1, 0} before the first).
  const SPopupType& GetCurrent() const { return m_current; }
  bool IsRunning() const { return m_running; }
  // The notices still to play.
  const std::deque<SPopupType>& GetQueue() const { return m_queue; }

 private:
  CGRewardPopupLayer() = default;
  // Plays the front notice; false when its layout cannot be read (the notice is then over).
  bool StartAnimation();
  void onAnimationEnd();
  // Plays the next notice that can be played; hides the layer when none is left.
  void PlayNext();

  std::deque<SPopupType> m_queue;
  SPopupType m_current{-1, 0};
  zivo::Node* m_animation = nullptr;
  bool m_running = false;
};
