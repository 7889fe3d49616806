/*
 * Maps a prototype number to the row describing its strategy: the number the object keeps, the
 * line logged for a missing parameter and the factory function that makes the class. The rows are
 * constant data in ascending order of prototype, and Find depends on that order because it
 * searches by halving. Iteration through begin() and end() runs over the same array, so both ways
 * of reading agree. A new strategy therefore needs its row at the sorted place, not simply at the
 * end.
 */
#include "cardbattle/strategy/StrategyPrototypeTable.h"

#include <algorithm>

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

namespace {

// One row per strategy class, ordered by prototype: the prototype number of the definitions, the number the
// object keeps, the line logged when the class needs the definition's parameter and it has none, and its
// class.
// clang-format off
const StrategyPrototypeInfo kStrategyPrototypes[] = {
//  prototype  kind  line logged without the parameter      class
    {1,         1,    "StrategyDamageAll Param Error",       &StrategyFactory::Make<StrategyDamageAll>},
    {2,         2,    "StrategyHealAll Param Error",         &StrategyFactory::Make<StrategyHealAll>},
    {3,         3,    nullptr,                               &StrategyFactory::Make<StrategyNoMagicAll>},
    {4,         4,    nullptr,                               &StrategyFactory::Make<StrategyNoAttackAll>},
    {5,         5,    "StrategyAttackDownAll Param Error",   &StrategyFactory::Make<StrategyAttackDownAll>},
    {6,         6,    "StrategyAttackUpAll Param Error",     &StrategyFactory::Make<StrategyAttackUpAll>},
    {7,         7,    "StrategyWallDefenceUp Param Error",   &StrategyFactory::Make<StrategyWallDefenceUp>},
    {8,         8,    "StrategyWallDefenceDown Param Error", &StrategyFactory::Make<StrategyWallDefenceDown>},
    {9,         9,    nullptr,                               &StrategyFactory::Make<StrategyRecover>},
    {10,        10,   nullptr,                               &StrategyFactory::Make<StrategyCalmDown>},
    {11,        11,   nullptr,                               &StrategyFactory::Make<StrategySpeedUp>},
    {12,        12,   "StrategyPoisonAll Param Error",       &StrategyFactory::Make<StrategyPoisonAll>},
    {13,        13,   "StrategyExcuteAll Param Error",       &StrategyFactory::Make<StrategyExcuteAll>},
    {20,        0,    nullptr,                               &StrategyFactory::Make<PrototypeAddSkillStrategy>},
};
// clang-format on

}  // namespace

// The pointers are into static storage, so a row stays valid for the whole run and callers never
// free it.
const StrategyPrototypeInfo* StrategyPrototypeTable::begin() { return std::begin(kStrategyPrototypes); }

// One past the last row: size() subtracts begin() from it and gets 14 for the present table.
const StrategyPrototypeInfo* StrategyPrototypeTable::end() { return std::end(kStrategyPrototypes); }

const StrategyPrototypeInfo* StrategyPrototypeTable::Find(int prototype) {
  // Finds the first row whose prototype is not below the wanted number. For 14 that is the row of
  // 20, and for 21 it is end().
  const StrategyPrototypeInfo* row =
      std::lower_bound(begin(), end(), prototype,
                       [](const StrategyPrototypeInfo& info, int wanted) { return info.prototype < wanted; });
  // The end test has to come first, since end() may not be read. The equality test then turns a
  // gap into null: 14 lands on the row of 20 and is refused.
  return row != end() && row->prototype == prototype ? row : nullptr;
}

}  // namespace cardbattle
