#pragma once

#include "battle/RewardMessageNode.h"

// The result of a battle (or what another action granted): exp and gold with their multiplier stamps, one
// after the other, and with the battle title the result, its caption and the victory conditions' stamp.
class RewardMessageExpGoldNode : public RewardMessageNode {
 public:
  static RewardMessageExpGoldNode* create(int exp, float expMultiplier, int gold, float goldMultiplier,
                                          bool battleTitle, bool won, const std::string& text,
                                          bool conditionsMet);
  bool init(int exp, float expMultiplier, int gold, float goldMultiplier, bool battleTitle, bool won,
            const std::string& text, bool conditionsMet);
  void startMoveIn() override;
  void endMoveIn(float delta) override;
  void EndSuccessAnimation();
  void EndSuccessAnimation1();

 protected:
  RewardMessageExpGoldNode() = default;

 private:
  float m_expMultiplier = 1.0f;
  float m_goldMultiplier = 1.0f;
  bool m_battleTitle = false;
  bool m_hasBox = false;
  bool m_conditionsMet = false;
  bool m_conditionStampShown = false;
  std::string m_text;
};
