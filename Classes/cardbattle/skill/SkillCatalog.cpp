#include "cardbattle/skill/SkillFactory.h"
#include "cardbattle/skill/SkillPrototypeTable.h"

namespace cardbattle {

// Every skill class of the prototype table.
template <>
void SkillFactory::RegisterBuiltins(SkillFactory::Makers& makers) {
  for (const SkillPrototypeInfo* row = SkillPrototypeTable::begin(); row != SkillPrototypeTable::end(); ++row) {
    makers[row->prototype] = row->make;
  }
}

}  // namespace cardbattle
