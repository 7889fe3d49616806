#pragma once

#include "cardbattle/PrototypeFactory.h"
#include "cardbattle/strategy/PrototypeStrategy.h"

namespace cardbattle {

using StrategyFactory = PrototypeFactory<PrototypeStrategy>;

// Lists every strategy class of the game (StrategyCatalog.cpp).
template <>
void StrategyFactory::RegisterBuiltins(StrategyFactory::Makers& makers);

}  // namespace cardbattle
