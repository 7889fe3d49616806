#pragma once

#include <vector>

namespace cardbattle {

class ActiveSkill;
class Card;
class CardBattle;
class CardSkill;
class PassiveProtectSkill;
class PassiveSkill;

// Base of every battle skill. A card owns its skills; the battle's queues only point at them.
class PrototypeSkill {
 public:
  virtual ~PrototypeSkill() = default;
  virtual void exec(CardBattle* battle) = 0;

  bool IsActiveSkill() const { return m_prototype < 200; }
  bool IsMagicSkill() const { return m_isMagic; }
  // The skill as a member of its family, or null: the card's hooks look passives up by trigger type.
  virtual ActiveSkill* AsActive() { return nullptr; }
  virtual PassiveSkill* AsPassive() { return nullptr; }
  virtual PassiveProtectSkill* AsProtect() { return nullptr; }
  void reset() {}
  bool hasSkillCondition() const;

  // The definition's Effect (or EffectA) when it is above 0, else the class's fallback.
  int GetEffectID(int fallback) const;
  int GetEffectActiveID(int fallback) const;
  // Posts GetEffectActiveID(fallback) with no source and the owner as target, when that code is above 0.
  void playActiveEffect(int fallback);
  // percent >= battle->GetRandomValue(100): one table read.
  bool checkSuccess(int percent, CardBattle* battle);
  // Whether every condition of the definition holds on the owner's field. When they hold and named cards, posts
  // event 301 [owner] and then 300 from the owner with those cards in field order.
  bool checkskillCondition();

  const CardSkill* m_info = nullptr;
  std::vector<int> m_params;
  Card* m_owner = nullptr;
  int m_prototype = 0;
  int m_order = 0;
  bool m_isMagic = false;
  bool m_isSummon = false;
  bool m_isTemp = false;
  bool m_isOnce = false;
};

}  // namespace cardbattle
