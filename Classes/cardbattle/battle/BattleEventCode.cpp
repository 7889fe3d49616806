/*
 * Translates engine event codes into short readable names by searching a constant table from top
 * to bottom.
 */
#include "cardbattle/battle/BattleEventCode.h"

namespace cardbattle {

namespace {

struct CodeName {
  int code;
  const char* name;
};

// Rows may stand in any order, because the lookup compares codes and does not index by them. If a
// code appeared twice, the first row would win. A new enum value without a row here is reported as
// "skill effect".
constexpr CodeName kNames[] = {
    {E_EVENT_WALL_HIT, "wall hit"},
    {E_EVENT_STRATEGY_RARITY_2, "strategy (rarity 2)"},
    {E_EVENT_TURN_START, "turn start"},
    {E_EVENT_STRATEGY_COOLDOWN, "strategy cooldown"},
    {E_EVENT_STRATEGY_RARITY_1, "strategy (rarity 1)"},
    {E_EVENT_STRATEGY_RARITY_0, "strategy (rarity 0)"},
    {E_EVENT_WALL_ATTACK_SKILL, "wall attack"},
    {E_EVENT_ATTACK_CARD, "attack"},
    {E_EVENT_REFRESH_CARDS, "refresh cards"},
    {E_EVENT_REFRESH_ATTRIBUTES, "refresh attributes"},
    {E_EVENT_CARD_MOVED, "card moves"},
    {E_EVENT_DAMAGE_ALL, "damage all"},
    {E_EVENT_NO_ATTACK_ALL, "no attack all"},
    {E_EVENT_NO_MAGIC_ALL, "no magic all"},
    {E_EVENT_ATTACK_UP, "attack up"},
    {E_EVENT_ATTACK_DOWN_ALL, "attack down all"},
    {E_EVENT_HEAL_ALL, "heal all"},
    {E_EVENT_DRAIN_HEAL, "drain heal"},
    {E_EVENT_FIRE_TICK, "fire"},
    {E_EVENT_EXECUTE_ALL, "execute all"},
    {E_EVENT_POISON, "poison"},
    {E_EVENT_RECOVER, "recover"},
    {E_EVENT_CHAIN_HOP, "chain hop"},
    {E_EVENT_CHAIN_START, "chain start"},
    {E_EVENT_CONDITION_CARDS, "conditions met"},
    {E_EVENT_CONDITION_OWNER, "conditions owner"},
    {E_EVENT_HEAL_ALL_OWNER, "heal all owner"},
    {E_EVENT_HEAL_ALL_CARDS, "heal all cards"},
    {E_EVENT_DICE_DOWN, "dice down"},
    {E_EVENT_DICE_UP, "dice up"},
};

}  // namespace

// Never returns null, and the text is a string literal that callers must not free. Code 11 gives
// "attack", while 15 has no row and gives "skill effect".
const char* BattleEventCodeName(int code) {
  for (const CodeName& entry : kNames) {
    if (entry.code == code) return entry.name;
  }
  return "skill effect";
}

}  // namespace cardbattle
