#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// A passive that acts on the owner's side while the owner is on the field (trigger type 8).
class PassiveSkillAura : public PassiveSkill {
 public:
  PassiveSkillAura() = default;
  PassiveSkillAura* AsAura() override { return this; }
  // Records whether the owner is on the field: the aura is being applied (true) or removed.
  void onTrigger(Card* card) override;
  // A card arrives on the field while the aura is registered with its side.
  virtual void onTriggerNewMember(Card*) {}
  // Whether an attack-effect aura covers attacks by this card.
  virtual bool checkPositionInAura(Card*) { return true; }

  bool m_isAdding = false;
};

}  // namespace cardbattle
