#pragma once

#include "cardbattle/PrototypeFactory.h"
#include "cardbattle/strategy/PrototypeStrategy.h"
#include "cardbattle/strategy/StrategyPrototypeTable.h"

namespace cardbattle {

using StrategyFactory = PrototypeFactory<PrototypeStrategy, StrategyPrototypeTable>;

}  // namespace cardbattle
