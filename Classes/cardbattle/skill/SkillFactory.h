#pragma once

#include "cardbattle/PrototypeFactory.h"
#include "cardbattle/skill/PrototypeSkill.h"

namespace cardbattle {

using SkillFactory = PrototypeFactory<PrototypeSkill>;

// Lists every skill class of the game (SkillCatalog.cpp).
template <>
void SkillFactory::RegisterBuiltins(SkillFactory::Makers& makers);

}  // namespace cardbattle
