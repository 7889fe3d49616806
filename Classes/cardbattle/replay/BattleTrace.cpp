/*
 * Turns each event, random read and skill run into one text line and hands it to the sink at once,
 * so the lines keep the order of the battle. Programs compare the text, so even a changed space
 * counts as a difference.
 */
#include "cardbattle/replay/BattleTrace.h"

#include <algorithm>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/skill/PrototypeSkill.h"
#include "cardbattle/skill/SkillPrototypeInfo.h"

namespace cardbattle {

BattleTrace::BattleTrace(CardBattle& battle, LineSink sink, bool skillRuns)
    : BattleListener(battle, skillRuns), m_sink(std::move(sink)) {}

// The card must not be null; CardName handles that case before calling. A card missing from its
// owner's list gets the list's size as index.
std::string BattleTrace::CardPlace(const Card* card) {
  const CardBattlePlayer* side = card->m_owner;
  if (side == nullptr) return "?";
  auto found = std::find(side->m_allCards.begin(), side->m_allCards.end(), card);
  return std::to_string(side->m_side) + "." + std::to_string(found - side->m_allCards.begin());
}

std::string BattleTrace::CardName(const Card* card) {
  if (card == nullptr) return "-";
  return CardPlace(card) + "#" + std::to_string(card->m_cardId);
}

// The brackets appear for effect events even without targets, as "[]"; other events have only code
// and value, such as "E 5 v=-1".
void BattleTrace::operator()(GameEvent* event) {
  std::string line = "E " + std::to_string(event->m_type);
  if (auto* effect = dynamic_cast<GameEventEffect*>(event)) {
    line += " " + CardName(effect->m_source) + " [";
    bool first = true;
    for (const Card* target : effect->m_targets) {
      line += (first ? "" : " ") + CardName(target);
      first = false;
    }
    line += "]";
  }
  line += " v=" + std::to_string(event->m_value);
  m_sink(line);
}

// Position 7, byte 137, range 100 and result 37 give "R 7 137 %100=37"; a raw read stops after the
// byte.
void BattleTrace::OnRead(const CardBattle::RandomRead& read) {
  std::string line = "R " + std::to_string(read.position) + " " + std::to_string(read.value);
  if (read.mapped) line += " %" + std::to_string(read.range) + "=" + std::to_string(read.result);
  m_sink(line);
}

int BattleTrace::SkillClass(const PrototypeSkill& skill) {
  // The class's own number: two classes store another's.
  return skill.ClassInfo() != nullptr ? skill.ClassInfo()->prototype : skill.m_prototype;
}

void BattleTrace::OnSkillRun(const PrototypeSkill& skill) {
  // A skill without data is written with id 0.
  int id = skill.m_info != nullptr ? skill.m_info->m_id : 0;
  m_sink("S " + CardName(skill.m_owner) + " " + std::to_string(id) + " p" +
         std::to_string(SkillClass(skill)));
}

}  // namespace cardbattle
