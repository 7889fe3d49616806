#pragma once

namespace cardbattle {

class PrototypeSkill;

// What the rules fix for one skill class, by the prototype number that selects it in the definitions.
struct SkillPrototypeInfo {
  enum Base { E_ACTIVE, E_PASSIVE, E_PROTECT, E_AURA };
  static constexpr int kEffectSlots = 3;
  static constexpr int kActiveEffectSlots = 2;

  int prototype;
  int stored;  // the value the object keeps in m_prototype
  Base base;
  bool magic;
  int order;
  int trigger;  // passives: the trigger type; 0 for actives
  int minParams;
  const char* paramError;                 // logged when the definition gives fewer than minParams parameters
  int effects[kEffectSlots];              // fallback codes of Effect, by slot; 0 = none
  int activeEffects[kActiveEffectSlots];  // fallback codes of EffectA, by slot; 0 = only when the definition
                                          // sets one
  PrototypeSkill* (*make)(const SkillPrototypeInfo& row);
};

}  // namespace cardbattle
