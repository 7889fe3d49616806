#pragma once

#include "cardbattle/skill/PassiveSkillAura.h"

namespace cardbattle {

// Lowers the damage the own wall takes while the owner is on the field.
class PassiveSkillAuraWallProtect : public PassiveSkillAura {
 public:
  void exec(CardBattle* battle) override;
  // The side's damage rate carries this aura's modifier.
  bool m_protecting = false;

 private:
  // The definition's parameters, by position.
  enum : size_t { kReduction = 0 };
};

}  // namespace cardbattle
