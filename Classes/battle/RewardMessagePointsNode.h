#pragma once

#include "battle/RewardMessageNode.h"

namespace zivo {
class LabelTTF;
class ScrollView;
}  // namespace zivo
class CLabelNumber;

// What the weekend PVP and the boss results share: a clipped content view with the gained and the total
// points, shown one after the other, the points-multiplier stamp, then the total rolling to its new value.
// Not ready until its sequence has finished.
class RewardMessagePointsNode : public RewardMessageNode {
 public:
  static constexpr float kShowPtsDelay = 1.0f;
  static constexpr float kShowAllPtsDelay = 0.5f;
  static constexpr float kChangePtsDelay = 1.0f;
  static constexpr float kFinishDelay = 1.0f;

  void startMoveIn() override;
  void endMoveInStep(float delta);
  void showPts(float delta);
  void showAllPts(float delta);
  void EndSuccessAnimation();
  void changePts(float delta);
  virtual void changePtsFinish(float delta);
  void onExit() override;

  zivo::Node* GetContent() const { return m_content; }

 protected:
  RewardMessagePointsNode() = default;
  // The view, labels and numbers: `shownGained` as the first number, `before` as the total until it rolls to
  // `total`.
  bool BuildPoints(int shownGained, int before, int total, const char* title);
  void ShowNumbers(bool gained);
  // What a kind adds when the total has rolled.
  virtual void AfterChangePts() {}

  zivo::ScrollView* m_view = nullptr;
  zivo::Node* m_content = nullptr;
  zivo::LabelTTF* m_gainedCaption = nullptr;
  zivo::LabelTTF* m_totalCaption = nullptr;
  CLabelNumber* m_gainedNumber = nullptr;
  CLabelNumber* m_totalNumber = nullptr;
  int m_total = 0;
};
