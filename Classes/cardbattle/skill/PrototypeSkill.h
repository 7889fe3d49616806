#pragma once

#include <cstddef>
#include <vector>

namespace cardbattle {

class ActiveSkill;
class Card;
class CardBattle;
class CardBattlePlayer;
class CardSkill;
class PassiveProtectSkill;
class PassiveSkill;
class PassiveSkillAura;
struct SkillPrototypeInfo;

// Base of every battle skill. A card owns its skills; the battle's queues only point at them.
class PrototypeSkill {
 public:
  virtual ~PrototypeSkill() = default;
  virtual void exec(CardBattle* battle) = 0;

  bool IsActiveSkill() const { return m_prototype < 200; }
  bool IsMagicSkill() const { return m_isMagic; }
  // The skill as a member of its family, or null: the card's hooks look passives up by trigger type. AsPassive is
  // a plain read, as every hook asks it of every skill of the card.
  virtual ActiveSkill* AsActive() { return nullptr; }
  PassiveSkill* AsPassive() const { return m_passive; }
  virtual PassiveProtectSkill* AsProtect() { return nullptr; }
  virtual PassiveSkillAura* AsAura() { return nullptr; }
  void reset() {}
  bool hasSkillCondition() const;

  // The definition's Effect (or EffectA) when it is above 0, else the class's fallback.
  int GetEffectID(int fallback) const;
  int GetEffectActiveID(int fallback) const;
  // Posts GetEffectActiveID(fallback) with no source and the owner as target, when that code is above 0.
  void playActiveEffect(int fallback);
  // percent >= battle->GetRandomValue(100): one table read.
  bool checkSuccess(int percent, CardBattle* battle);
  // Whether every condition of the definition holds on the owner's field. When they hold and named cards,
  // posts event 301 [owner] and then 300 from the owner with those cards in field order.
  bool checkskillCondition();

  // The class's row of the prototype table; null for skills made outside it.
  const SkillPrototypeInfo* ClassInfo() const { return m_class; }
  // The table gives each object it makes its row: the stored prototype, order key, magic flag and (passives)
  // trigger type.
  void TakeClass(const SkillPrototypeInfo& row);

  // What the skill bodies work with: the owner's battle and sides, the parameters, the class's effect codes.
  CardBattle* Battle() const;
  CardBattlePlayer* OwnSide() const;
  CardBattlePlayer* EnemySide() const;
  // The enemy's on-field card at the owner's position, or null.
  Card* OppositeCard() const;
  // Parameter `index` (p0, p1, ...); 0 past the list.
  int Param(size_t index) const { return index < m_params.size() ? m_params[index] : 0; }
  // Whether the definition gives parameter `index`.
  bool HasParam(size_t index) const { return m_params.size() > index; }
  // Whether the definition gives as many parameters as the class needs; CheckParamCount also logs the class's
  // line when it does not.
  bool HasClassParams() const { return m_params.size() >= m_minParams; }
  bool CheckParamCount() const { return HasClassParams() || LogShortParams(); }
  // A chance test (one table read) or a mapped roll 0..range (one table read) on the owner's battle.
  bool Chance(int percent);
  int Roll(int range);
  // GetEffectID / GetEffectActiveID with the class's fallback of that slot.
  int EffectCode(int slot = 0) const;
  int ActiveCode(int slot = 0) const;
  // playActiveEffect with the class's fallback of that slot.
  void PlayActive(int slot = 0);
  // ActiveCode(slot) from `source` with the owner as target, when the code is above 0.
  void PostActive(Card* source, int slot = 0);
  // Effect code of `slot` from `source` to the owner, and a permanent attack change of `amount`.
  void RaiseOwnAttack(Card* source, int amount, int slot = 0);

  const CardSkill* m_info = nullptr;
  std::vector<int> m_params;
  Card* m_owner = nullptr;
  int m_prototype = 0;
  // A passive's trigger type (PassiveSkill::TriggerType), 0 for an active skill: here, so that a card's hooks, which
  // look for one type among all the card's skills, read one field of each.
  int m_triggerType = 0;
  int m_order = 0;
  bool m_isMagic = false;
  bool m_isSummon = false;
  bool m_isTemp = false;
  bool m_isOnce = false;

 protected:
  PrototypeSkill() = default;

  // Set by the passive base to itself.
  PassiveSkill* m_passive = nullptr;

 private:
  void PostToOwner(int code, Card* source);
  // Logs the class's line for a definition with too few parameters; false.
  bool LogShortParams() const;

  const SkillPrototypeInfo* m_class = nullptr;
  // The class's minimum number of parameters (0 for skills made outside the table).
  size_t m_minParams = 0;
};

}  // namespace cardbattle
