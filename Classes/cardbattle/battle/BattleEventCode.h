#pragma once

namespace cardbattle {

// The event codes the rules engine posts whatever the data tables say. Every other code is a skill's effect
// id.
enum BattleEventCode {
  E_EVENT_WALL_HIT = 0,
  E_EVENT_STRATEGY_RARITY_2 = 4,
  E_EVENT_TURN_START = 5,
  E_EVENT_STRATEGY_COOLDOWN = 6,
  E_EVENT_STRATEGY_RARITY_1 = 7,
  E_EVENT_STRATEGY_RARITY_0 = 8,
  E_EVENT_WALL_ATTACK_SKILL = 9,
  E_EVENT_ATTACK_CARD = 11,
  E_EVENT_REFRESH_CARDS = 12,
  E_EVENT_REFRESH_ATTRIBUTES = 13,
  E_EVENT_CARD_MOVED = 14,
  E_EVENT_DAMAGE_ALL = 17,
  E_EVENT_NO_ATTACK_ALL = 20,
  E_EVENT_NO_MAGIC_ALL = 21,
  E_EVENT_ATTACK_UP = 23,
  E_EVENT_ATTACK_DOWN_ALL = 24,
  E_EVENT_HEAL_ALL = 26,
  E_EVENT_DRAIN_HEAL = 31,
  E_EVENT_FIRE_TICK = 41,
  E_EVENT_EXECUTE_ALL = 42,
  E_EVENT_POISON = 44,
  E_EVENT_RECOVER = 45,
  E_EVENT_CHAIN_HOP = 69,
  E_EVENT_CHAIN_START = 135,
  E_EVENT_CONDITION_CARDS = 300,
  E_EVENT_CONDITION_OWNER = 301,
  E_EVENT_HEAL_ALL_OWNER = 400,
  E_EVENT_HEAL_ALL_CARDS = 401,
  E_EVENT_DICE_DOWN = 550,
  E_EVENT_DICE_UP = 551,
};

// A short name of an engine code for people ("attack", "turn start"); "skill effect" for any other code.
const char* BattleEventCodeName(int code);

}  // namespace cardbattle
