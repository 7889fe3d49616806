#pragma once

#include <vector>

namespace cardbattle {

class CardBattle;
class CardBattleStrategy;

// The battle object of a side's strategy: it cools down once per own turn and then fires once.
class PrototypeStrategy {
 public:
  virtual ~PrototypeStrategy() = default;

  // The common start of every strategy: logs, restarts the cooldown and posts the use event of the rarity
  // (0 -> 8, 1 -> 7, 2 -> 4). Each class calls it first, then applies its effect.
  virtual void exec(CardBattle* battle);
  // One cooldown step (strategy-check phase); true when the strategy is ready.
  bool checkCD();
  // The levelled value of the first parameter.
  int GetParam() const;

  const CardBattleStrategy* m_info = nullptr;
  std::vector<int> m_params;
  int m_kind = 0;
  int m_cd = -1;
  int m_cdLength = 0;
  int m_level = 0;
};

}  // namespace cardbattle
