#pragma once

#include "cardbattle/skill/PrototypeSkill.h"

namespace cardbattle {

// Base of the active skills (prototypes below 200): they run in their owner's skill step, or once as summon skills.
class ActiveSkill : public PrototypeSkill {
 public:
  void exec(CardBattle*) override {}
  ActiveSkill* AsActive() override { return this; }
};

}  // namespace cardbattle
