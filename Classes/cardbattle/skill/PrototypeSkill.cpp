/*
 * Gives every skill its access to the definition, the owner's battle and sides, random tests and
 * effect events. The prototype row supplies the class's defaults and the definition overrides its
 * effect codes, so bodies ask for a code by slot instead of naming one. Lookups go from the owner
 * to its player to the battle and yield null, false or 0 when a link is absent. TakeClass has to
 * run before the parameter minimum and the fallback codes mean anything.
 */
#include "cardbattle/skill/PrototypeSkill.h"

#include <algorithm>

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/CardList.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/skill/PassiveSkill.h"
#include "cardbattle/skill/SkillPrototypeTable.h"
#include "common/GameCommon.h"

namespace cardbattle {

void PrototypeSkill::TakeClass(const SkillPrototypeInfo& row) {
  // The pointer is kept, not a copy, so the row must outlive the skill.
  m_class = &row;
  // The stored number can differ from the row's own: row 6 leaves 2 here and row 301 leaves 300.
  // ClassInfo still tells such classes apart.
  m_prototype = row.stored;
  m_order = row.order;
  m_isMagic = row.magic;
  m_minParams = static_cast<size_t>(row.minParams);
  // m_passive is set by the PassiveSkill constructor, so the object is complete enough to ask
  // here. An active skill keeps trigger type 0.
  if (PassiveSkill* passive = AsPassive()) passive->m_triggerType = row.trigger;
}

bool PrototypeSkill::hasSkillCondition() const { return m_info != nullptr && !m_info->m_conditions.empty(); }

// A definition code of 0 or below counts as not set and gives way to the fallback.
int PrototypeSkill::GetEffectID(int fallback) const {
  return m_info != nullptr && m_info->m_effect > 0 ? m_info->m_effect : fallback;
}

int PrototypeSkill::GetEffectActiveID(int fallback) const {
  return m_info != nullptr && m_info->m_effectActive > 0 ? m_info->m_effectActive : fallback;
}

void PrototypeSkill::playActiveEffect(int fallback) { PostToOwner(GetEffectActiveID(fallback), nullptr); }

void PrototypeSkill::PostToOwner(int code, Card* source) {
  // Code 0 means there is no effect to show, so nothing is posted for it.
  if (code > 0 && m_owner != nullptr) GameEventEffect::Post(code, source, {m_owner});
}

bool PrototypeSkill::checkSuccess(int percent, CardBattle* battle) {
  // The comparison includes equality. Against a value of 0..100, 100 always succeeds, 30 succeeds
  // on the 31 values 0..30, 0 still succeeds on a 0, and a negative percent never does.
  return percent >= battle->GetRandomValue(100);
}

bool PrototypeSkill::checkskillCondition() {
  // A skill without a definition has no conditions to fail.
  if (m_info == nullptr) return true;
  CardList found;
  for (const CardSkillCondition& condition : m_info->m_conditions) {
    // Returns before any event is posted, so a later condition that fails also suppresses the
    // report of cards found by earlier ones.
    if (!condition.CheckCondition(m_owner, found)) return false;
  }
  // Conditions that hold without naming cards pass silently.
  if (found.empty()) return true;
  // Reported in field order, whatever order the conditions found them in.
  CardList inFieldOrder;
  for (Card* card : m_owner->m_owner->GetAllCardsInField()) {
    // Walking the field instead of the found list also reports a card once when several conditions
    // named it, and drops cards that are not on the owner's field.
    if (std::find(found.begin(), found.end(), card) != found.end()) inFieldOrder.push_back(card);
  }
  GameEventEffect::Post(E_EVENT_CONDITION_OWNER, nullptr, {m_owner});
  GameEventEffect::Post(E_EVENT_CONDITION_CARDS, m_owner, inFieldOrder);
  return true;
}

CardBattle* PrototypeSkill::Battle() const {
  return m_owner != nullptr && m_owner->m_owner != nullptr ? m_owner->m_owner->m_battle : nullptr;
}

CardBattlePlayer* PrototypeSkill::OwnSide() const { return m_owner != nullptr ? m_owner->m_owner : nullptr; }

CardBattlePlayer* PrototypeSkill::EnemySide() const {
  CardBattlePlayer* own = OwnSide();
  return own != nullptr ? own->GetEnemyPlayer() : nullptr;
}

Card* PrototypeSkill::OppositeCard() const {
  CardBattlePlayer* own = OwnSide();
  return own != nullptr ? own->FindOppositeCard(m_owner) : nullptr;
}

// Reached only when fewer parameters than m_minParams are present. That minimum is above 0 only
// after TakeClass, which also sets m_class, so the pointer can be used here. The constant false
// becomes the result of CheckParamCount.
bool PrototypeSkill::LogShortParams() const {
  if (m_class->paramError != nullptr) GameCommon::GameLog("%s", m_class->paramError);
  return false;
}

// Without a battle the test fails and no random value is read; Roll likewise gives 0.
bool PrototypeSkill::Chance(int percent) {
  CardBattle* battle = Battle();
  return battle != nullptr && checkSuccess(percent, battle);
}

int PrototypeSkill::Roll(int range) {
  CardBattle* battle = Battle();
  return battle != nullptr ? battle->GetRandomValue(range) : 0;
}

int PrototypeSkill::EffectCode(int slot) const {
  bool inRange = m_class != nullptr && slot >= 0 && slot < SkillPrototypeInfo::kEffectSlots;
  // A slot out of range, or a skill without a row, falls back to 0, but a code set by the
  // definition still wins. For row 68 slot 1 gives 57, unless the definition sets an effect such
  // as 90, which then replaces the code of all three slots.
  return GetEffectID(inRange ? m_class->effects[slot] : 0);
}

int PrototypeSkill::ActiveCode(int slot) const {
  bool inRange = m_class != nullptr && slot >= 0 && slot < SkillPrototypeInfo::kActiveEffectSlots;
  return GetEffectActiveID(inRange ? m_class->activeEffects[slot] : 0);
}

void PrototypeSkill::PlayActive(int slot) { PostToOwner(ActiveCode(slot), nullptr); }

void PrototypeSkill::PostActive(Card* source, int slot) { PostToOwner(ActiveCode(slot), source); }

void PrototypeSkill::RaiseOwnAttack(Card* source, int amount, int slot) {
  // Unlike PostToOwner this posts whatever code results, including 0, and needs an owner. The
  // event goes out before the attack changes.
  GameEventEffect::Post(EffectCode(slot), source, {m_owner});
  m_owner->AttackChange(amount);
}

}  // namespace cardbattle
