/*
 * Fills the factory's table, through which a definition's prototype number leads to a strategy
 * class. No strategy is constructed here: each slot only receives the address of the Make function
 * for its class. As a full specialization, RegisterBuiltins is an ordinary function and may be
 * defined in just one source file.
 */
#include "cardbattle/strategy/PrototypeAddSkillStrategy.h"
#include "cardbattle/strategy/StrategyAttackDownAll.h"
#include "cardbattle/strategy/StrategyAttackUpAll.h"
#include "cardbattle/strategy/StrategyCalmDown.h"
#include "cardbattle/strategy/StrategyDamageAll.h"
#include "cardbattle/strategy/StrategyExcuteAll.h"
#include "cardbattle/strategy/StrategyFactory.h"
#include "cardbattle/strategy/StrategyHealAll.h"
#include "cardbattle/strategy/StrategyNoAttackAll.h"
#include "cardbattle/strategy/StrategyNoMagicAll.h"
#include "cardbattle/strategy/StrategyPoisonAll.h"
#include "cardbattle/strategy/StrategyRecover.h"
#include "cardbattle/strategy/StrategySpeedUp.h"
#include "cardbattle/strategy/StrategyWallDefenceDown.h"
#include "cardbattle/strategy/StrategyWallDefenceUp.h"

namespace cardbattle {

// Every strategy class, by the prototype number of its definitions.
template <>
void StrategyFactory::RegisterBuiltins(StrategyFactory::Makers& makers) {
  // The index is the number the definitions use, so moving a class to another slot changes what
  // existing definitions create. Slot 0 is not filled here.
  makers[1] = &StrategyFactory::Make<StrategyDamageAll>;
  makers[2] = &StrategyFactory::Make<StrategyHealAll>;
  makers[3] = &StrategyFactory::Make<StrategyNoMagicAll>;
  makers[4] = &StrategyFactory::Make<StrategyNoAttackAll>;
  makers[5] = &StrategyFactory::Make<StrategyAttackDownAll>;
  makers[6] = &StrategyFactory::Make<StrategyAttackUpAll>;
  makers[7] = &StrategyFactory::Make<StrategyWallDefenceUp>;
  makers[8] = &StrategyFactory::Make<StrategyWallDefenceDown>;
  makers[9] = &StrategyFactory::Make<StrategyRecover>;
  makers[10] = &StrategyFactory::Make<StrategyCalmDown>;
  makers[11] = &StrategyFactory::Make<StrategySpeedUp>;
  makers[12] = &StrategyFactory::Make<StrategyPoisonAll>;
  makers[13] = &StrategyFactory::Make<StrategyExcuteAll>;
  // One class serves many strategies, since the skill to give comes from the definition. Numbers
  // 14 to 19 are not assigned here.
  makers[20] = &StrategyFactory::Make<PrototypeAddSkillStrategy>;
}

}  // namespace cardbattle
