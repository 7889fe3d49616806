/*
 * Writes a battle as text for people, holding each event back until its consequences are known. An
 * event stores its line and a snapshot of both sides; the next event, or Flush, compares the
 * battle with that snapshot and appends the differences. Reads and skill runs that happen in
 * between wait in a queue, so they come out after the event they followed. The battle must still
 * exist at the last flush, since the comparison reads its cards.
 */
#include "cardbattle/replay/ReadableBattleTrace.h"

#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/replay/BattleTrace.h"
#include "cardbattle/skill/PrototypeSkill.h"

namespace cardbattle {

namespace {

const char* Zone(int state) {
  switch (state) {
    case Card::E_IN_DECK:
      return "deck";
    case Card::E_IN_HAND:
      return "hand";
    case Card::E_ON_FIELD:
      return "field";
    // Any state other than the three above counts as dead.
    default:
      return "dead";
  }
}

// Only a positive number needs a sign added: to_string already writes the minus, and zero stays
// plain.
std::string Signed(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

// Change("hp", 100, 70) gives "hp 100->70 (-30)".
std::string Change(const char* what, int before, int after) {
  return std::string(what) + " " + std::to_string(before) + "->" + std::to_string(after) + " (" +
         Signed(after - before) + ")";
}

}  // namespace

ReadableBattleTrace::ReadableBattleTrace(CardBattle& battle, LineSink sink)
    : BattleListener(battle, true), m_sink(std::move(sink)) {}

// Without this the last event and its queued lines would be lost, as no further event comes to
// push them out.
ReadableBattleTrace::~ReadableBattleTrace() { Flush(); }

std::string ReadableBattleTrace::Describe(const Card* card) {
  if (card == nullptr) return "-";
  std::string text =
      std::string(card->m_name) + " " + BattleTrace::CardPlace(card) + " " + Zone(card->m_state);
  if (card->m_state == Card::E_ON_FIELD) text += " " + std::to_string(card->m_position);
  return text;
}

void ReadableBattleTrace::operator()(GameEvent* event) {
  // The previous event has to be finished first, because the code below replaces both its line and
  // the snapshot its changes are measured against.
  Flush();
  std::string line = "E " + std::to_string(event->m_type) + " " + BattleEventCodeName(event->m_type) + ":";
  if (event->m_type == E_EVENT_TURN_START) {
    line += " turn " + std::to_string(m_battle.m_turn);
    if (m_battle.m_attacker != nullptr)
      line += ", side " + std::to_string(m_battle.m_attacker->m_side) + " attacks";
  }
  // Cards are described now, so the line shows where they stood at the event, before the changes
  // that follow it.
  if (auto* effect = dynamic_cast<GameEventEffect*>(event)) {
    if (effect->m_source != nullptr) line += " " + Describe(effect->m_source);
    if (!effect->m_targets.empty()) {
      line += " ->";
      bool first = true;
      for (const Card* target : effect->m_targets) {
        line += (first ? " " : ", ") + Describe(target);
        first = false;
      }
    }
  }
  // A value of -1 is taken as none and left out.
  if (event->m_value != -1) line += " value " + std::to_string(event->m_value);
  m_eventLine = line;
  m_pending = true;
  Snapshot();
}

// Clearing the pending flag makes a second call do nothing, so calling this before the destructor
// does not repeat the event.
void ReadableBattleTrace::Flush() {
  if (!m_pending) return;
  m_pending = false;
  std::string changes = Changes();
  m_sink(changes.empty() ? m_eventLine : m_eventLine + " | " + changes);
  for (const std::string& line : m_after) m_sink(line);
  m_after.clear();
}

void ReadableBattleTrace::Emit(const std::string& line) {
  // Before the first event, and after a flush, there is nothing to wait for and the line goes
  // straight out.
  if (m_pending) {
    m_after.push_back(line);
  } else {
    m_sink(line);
  }
}

void ReadableBattleTrace::OnRead(const CardBattle::RandomRead& read) {
  std::string line = "R " + std::to_string(read.position) + ": byte " + std::to_string(read.value);
  if (read.mapped) line += ", " + std::to_string(read.result) + " of " + std::to_string(read.range);
  Emit(line);
}

void ReadableBattleTrace::OnSkillRun(const PrototypeSkill& skill) {
  std::string line = "S " + Describe(skill.m_owner) + ": skill";
  if (skill.m_info != nullptr) {
    line += " " + std::to_string(skill.m_info->m_id);
    if (!skill.m_info->m_name.empty()) line += " \"" + skill.m_info->m_name + "\"";
  }
  Emit(line + " (class " + std::to_string(BattleTrace::SkillClass(skill)) + ")");
}

// Records HP, attack and state of the cards on both sides, and each side's own HP as its wall. A
// missing side gets wall 0.
void ReadableBattleTrace::Snapshot() {
  m_cards.clear();
  CardBattlePlayer* sides[2] = {m_battle.m_player1, m_battle.m_player2};
  for (int i = 0; i < 2; ++i) {
    m_wall[i] = sides[i] != nullptr ? sides[i]->m_hp : 0;
    if (sides[i] == nullptr) continue;
    for (const Card* card : sides[i]->m_allCards)
      m_cards.push_back({card, card->m_hp, card->m_attack, card->m_state});
  }
}

// Walks the cards the sides hold now, so a card that has left both lists is not mentioned. The
// result is empty when nothing differs.
std::string ReadableBattleTrace::Changes() const {
  std::vector<std::string> parts;
  CardBattlePlayer* sides[2] = {m_battle.m_player1, m_battle.m_player2};
  for (CardBattlePlayer* side : sides) {
    if (side == nullptr) continue;
    for (const Card* card : side->m_allCards) {
      const CardState* before = nullptr;
      // Cards are matched by address across both sides, so one that changed sides is not taken for
      // a new one. The stored pointer is only compared, never followed.
      for (const CardState& state : m_cards) {
        if (state.card == card) before = &state;
      }
      std::string name = std::string(card->m_name) + " " + BattleTrace::CardPlace(card);
      if (before == nullptr) {
        parts.push_back(name + " joins, " + Zone(card->m_state) + ", hp " + std::to_string(card->m_hp));
        continue;
      }
      std::string part;
      // Each piece starts with a space so that it can follow the name directly: "Ember Rider 1.0
      // hp 100->0 (-100) dies".
      if (card->m_hp != before->hp) part += " " + Change("hp", before->hp, card->m_hp);
      if (card->m_attack != before->attack) part += " " + Change("attack", before->attack, card->m_attack);
      if (card->m_state != before->state) {
        part +=
            card->m_state == Card::E_DEAD ? std::string(" dies") : std::string(" to ") + Zone(card->m_state);
      }
      if (!part.empty()) parts.push_back(name + part);
    }
  }
  // Wall 1 belongs to m_player1 and wall 2 to m_player2, and they come after all card changes.
  for (int i = 0; i < 2; ++i) {
    if (sides[i] != nullptr && sides[i]->m_hp != m_wall[i]) {
      parts.push_back("wall " + std::to_string(i + 1) + " " + Change("hp", m_wall[i], sides[i]->m_hp));
    }
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace cardbattle
