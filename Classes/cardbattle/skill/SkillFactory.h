#pragma once

#include "cardbattle/PrototypeFactory.h"
#include "cardbattle/skill/PrototypeSkill.h"
#include "cardbattle/skill/SkillPrototypeTable.h"

namespace cardbattle {

using SkillFactory = PrototypeFactory<PrototypeSkill, SkillPrototypeTable>;

}  // namespace cardbattle
