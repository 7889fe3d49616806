/*
 * Keeps three process-wide settings, each in a function-local static built on first use, so a
 * setter may run before this file's globals would be ready. Until set, the getters answer "NULL",
 * 0 and an empty path.
 */
#include "cardbattle/CardBattleServices.h"

namespace cardbattle {

namespace {
CardBattleServices::TextLookup& TextLookupSlot() {
  static CardBattleServices::TextLookup lookup;
  return lookup;
}
CardBattleServices::InscriptionCostAdd& CostSlot() {
  static CardBattleServices::InscriptionCostAdd rule;
  return rule;
}
std::string& WritablePathSlot() {
  static std::string path;
  return path;
}
}  // namespace

std::string CardBattleServices::GetText(const char* key) {
  const TextLookup& lookup = TextLookupSlot();
  return lookup && key ? lookup(key) : std::string("NULL");
}

void CardBattleServices::SetTextLookup(TextLookup lookup) { TextLookupSlot() = std::move(lookup); }

int CardBattleServices::GetInscriptionCostAdd(int rare) {
  const InscriptionCostAdd& rule = CostSlot();
  return rule ? rule(rare) : 0;
}

void CardBattleServices::SetInscriptionCostAdd(InscriptionCostAdd rule) { CostSlot() = std::move(rule); }

// Returns a reference to the slot itself, so a later SetWritablePath changes what a holder of it
// sees.
const std::string& CardBattleServices::GetWritablePath() { return WritablePathSlot(); }

void CardBattleServices::SetWritablePath(const std::string& path) { WritablePathSlot() = path; }

}  // namespace cardbattle
