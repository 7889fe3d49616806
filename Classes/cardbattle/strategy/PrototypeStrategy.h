#pragma once

#include <vector>

#include "cardbattle/battle/CardList.h"

namespace cardbattle {

class Card;
class CardBattle;
class CardBattleStrategy;
struct StrategyPrototypeInfo;

// The battle object of a side's strategy: it cools down once per own turn and then fires once.
class PrototypeStrategy {
 public:
  PrototypeStrategy() = default;
  virtual ~PrototypeStrategy() = default;

  // The common start of every strategy: logs, restarts the cooldown and posts the use event of the rarity
  // (0 -> 8, 1 -> 7, 2 -> 4). Each class calls it first, then applies its effect.
  virtual void exec(CardBattle* battle);
  // One cooldown step (strategy-check phase); true when the strategy is ready.
  bool checkCD();
  // The levelled value of the first parameter.
  int GetParam() const;
  // The table gives each object it makes its row: the class's number and the line it logs without a
  // parameter.
  void TakeClass(const StrategyPrototypeInfo& row);
  // The class's row of the prototype table; null for strategies made outside it.
  const StrategyPrototypeInfo* ClassInfo() const { return m_class; }

  const CardBattleStrategy* m_info = nullptr;
  std::vector<int> m_params;
  int m_kind = 0;
  int m_cd = -1;
  int m_cdLength = 0;
  int m_level = 0;

 protected:
  // Whether the class can apply its effect: true unless it needs a parameter and the definition has none
  // (then the class's line is logged).
  bool HasParam() const;
  // The levelled parameter as a chance: one table read.
  bool ParamChance(CardBattle* battle) const;
  // `event` to the enemy field, then each of its cards in order: the affliction (value 1) on the parameter's
  // chance, through its magic defences.
  void AfflictEnemyField(CardBattle* battle, int event, int kind) const;

 private:
  const StrategyPrototypeInfo* m_class = nullptr;
  const char* m_paramError = nullptr;
};

}  // namespace cardbattle
