#pragma once

#include "cardbattle/skill/passive/PassiveSkillCover.h"

namespace cardbattle {

// Partner cards share the hit with the owner.
class PassiveSkillCoverLink : public PassiveSkillCover {
 public:
  void onTrigger(Card* card) override;

 private:
  // The definition's parameters, by position.
  enum : size_t { kKeptPercent = 0 };
};

}  // namespace cardbattle
