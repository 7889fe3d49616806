#include "cardbattle/skill/SkillFactory.h"

namespace cardbattle {

// The active and passive skill classes are listed here, one maker per prototype:
//   makers[1] = &SkillFactory::Make<ActiveSkillSingleDamage>;
template <>
void SkillFactory::RegisterBuiltins(SkillFactory::Makers&) {}

}  // namespace cardbattle
