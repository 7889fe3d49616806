#pragma once

#include <deque>
#include <vector>

#include "core/app/CommonCallBack.h"
#include "core/app/Zivo2dPtr.h"
#include "engine/scene/Layer.h"
#include "ui/scene/CGRewardMessageQueue.h"

class CGGeneralRewardInfo;
class CGGeneralRewardsReturn;
class CGPlayerInfo;

// The queue of result and reward pop-ups, one instance owned by the root scene. Each pop-up slides in from
// the right in 0.3 s, stays up to 15 s (a tap once its own animation has finished shortens that), slides out
// to the left in 0.3 s, and the next one follows; after the last one the layer leaves the scene and runs its
// callbacks. Takes every touch at -900 while it shows.
//
// Kinds: 1 battle won with the special conditions met, 2 won without them, 3 lost, 5 campaign won, 6 campaign
// lost (the battle kinds), 4 and others what other screens granted.
class RewardMessageLayer : public zivo::Layer, public CGRewardMessageQueue {
 public:
  static constexpr float kShowSeconds = 15.6f;
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kTapEnds = 0.30001f;
  static constexpr int kTouchPriority = -900;
  static const zivo::Vec2 kWaitingPlace;
  static const zivo::Vec2 kShownPlace;
  static const zivo::Vec2 kGonePlace;

  static RewardMessageLayer* create();
  bool init() override;

  // Builds the pop-ups and starts them. With nothing to show it runs `done` at once and answers false. While
  // a queue runs, the new pop-ups join its end and `done` runs with the earlier callbacks after the last one.
  bool ShowRewardMessage(const CGPlayerInfo& before, const CGPlayerInfo& after,
                         const CGGeneralRewardsReturn& rewards, int kind, CommonCallBack done) override;
  void exec(float delta);
  void nextNode();
  void EndRewardMessage();
  void parseRewards(const CGGeneralRewardsReturn& rewards);
  void createRewardItemNode(const CGGeneralRewardInfo& reward);

  void registerWithTouchDispatcher() override;
  bool touchBegan(zivo::Touch* touch) override;

  zivo::Node* GetCurrentNode() const { return m_currentNode; }
  size_t GetQueuedCount() const { return m_nodeQueue.size(); }
  float GetShowTimer() const { return m_showTimer; }
  bool IsRunning() const { return m_running; }

 protected:
  RewardMessageLayer() = default;

 private:
  static bool IsBattleKind(int kind);
  void Queue(zivo::Node* node);

  std::vector<CommonCallBack> m_callBacks;
  float m_showTimer = 0;
  std::deque<zivo::Node*> m_nodeQueue;
  zivo::Node* m_currentNode = nullptr;
  bool m_running = false;
};
