#pragma once

namespace cardbattle {

class PrototypeStrategy;

// What the rules fix for one strategy class, by the prototype number that selects it in the definitions.
struct StrategyPrototypeInfo {
  int prototype;
  int kind;  // the value the object keeps in m_kind
  const char*
      paramError;  // logged when the class needs the definition's parameter and it has none; null: needs none
  PrototypeStrategy* (*make)(const StrategyPrototypeInfo& row);
};

}  // namespace cardbattle
