#include "cardbattle/strategy/StrategyFactory.h"

namespace cardbattle {

// The strategy classes are listed here, one maker per prototype:
//   makers[1] = &StrategyFactory::Make<StrategyDamageAll>;
template <>
void StrategyFactory::RegisterBuiltins(StrategyFactory::Makers&) {}

}  // namespace cardbattle
