#pragma once

#include "cardbattle/skill/PassiveSkill.h"

namespace cardbattle {

// A passive that changes incoming damage when it succeeds (trigger types 2 and 12).
class PassiveProtectSkill : public PassiveSkill {
 public:
  PassiveProtectSkill() = default;
  virtual int calcDamage(int damage) { return damage; }
  PassiveProtectSkill* AsProtect() override { return this; }
};

}  // namespace cardbattle
