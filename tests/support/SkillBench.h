#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cardbattle/affliction/CardAffliction.h"
#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/replay/BattleTrace.h"
#include "cardbattle/skill/PrototypeSkill.h"
#include "cardbattle/skill/SkillFactory.h"
#include "support/BattleTables.h"
#include "support/BattleTestKit.h"

namespace testsupport {

// A started battle (side 1 to move, half-turn 3) with cards of the fixture table put straight onto both fields,
// skills given from definitions written in the test, and the trace of what a run posts and reads:
//   SkillBench bench({1, 1}, {2, 2}, {30, 7, 100});
//   bench.Give(bench.Own(0), 1, {10, 5, 1, 100});
//   std::string trace = bench.Run([&] { bench.Exec(bench.Own(0)); });
// The trace has BattleTrace's lines ("E <code> <source> [<targets>] v=<value>", "R <position> <byte> ...").
class SkillBench {
 public:
  SkillBench(std::vector<int> own, std::vector<int> enemy, std::vector<unsigned char> table, int ownOnField = -1,
             int enemyOnField = -1) {
    LoadBattleTables();
    m_battle = MakeBattle(std::move(own), std::move(enemy), std::move(table));
    m_battle->Start();
    m_battle->m_turn = 3;
    PutOnField(m_battle->m_player1, ownOnField < 0 ? static_cast<int>(m_battle->m_player1->m_deck.size()) : ownOnField);
    PutOnField(m_battle->m_player2,
               enemyOnField < 0 ? static_cast<int>(m_battle->m_player2->m_deck.size()) : enemyOnField);
  }

  cardbattle::CardBattle* battle() { return m_battle.get(); }
  cardbattle::CardBattlePlayer* own() { return m_battle->m_player1; }
  cardbattle::CardBattlePlayer* enemy() { return m_battle->m_player2; }
  cardbattle::Card* Own(int i) { return own()->m_field[static_cast<size_t>(i)]; }
  cardbattle::Card* Enemy(int i) { return enemy()->m_field[static_cast<size_t>(i)]; }

  // Moves the side's next deck cards to its hand, with the given waits.
  void ToHand(cardbattle::CardBattlePlayer* side, std::vector<int> waits) {
    for (int wait : waits) {
      cardbattle::Card* card = side->m_deck.front();
      side->m_deck.pop_front();
      card->ResetAttribute();
      card->m_state = cardbattle::Card::E_IN_HAND;
      card->m_wait = wait;
      side->m_hand.push_back(card);
    }
  }
  // Kills a field card and announces its death, as a lethal hit would.
  void Kill(cardbattle::Card* card) {
    card->m_owner->DieCard(card);
    Drain();
  }

  // A skill of the class of `prototype` made from a definition with these parameters, given to the card.
  cardbattle::PrototypeSkill* Give(cardbattle::Card* card, int prototype, std::vector<int> params, int effect = -1,
                                   int effectActive = -1, const char* condition = nullptr) {
    auto definition = std::make_unique<cardbattle::CardSkill>();
    definition->m_id = 90000 + static_cast<int>(m_definitions.size());
    definition->m_prototype = prototype;
    definition->m_params = std::move(params);
    definition->m_effect = effect;
    definition->m_effectActive = effectActive;
    definition->initCondition(condition);
    cardbattle::PrototypeSkill* skill = cardbattle::SkillFactory::Create(prototype);
    if (skill == nullptr) return nullptr;
    skill->m_info = definition.get();
    skill->m_params = definition->m_params;
    skill->m_isSummon = definition->m_summon;
    m_definitions.push_back(std::move(definition));
    Attach(card, skill);
    return skill;
  }
  // Runs the card's first skill, as its skill step would.
  void Exec(cardbattle::Card* card) { card->m_skills.front()->exec(m_battle.get()); }

  // Steps the battle until its queues are empty.
  void Drain() {
    while (!m_battle->m_passiveQueue.empty() || !m_battle->m_damageTemps.empty() ||
           !m_battle->m_movingCards.empty() || !m_battle->m_summonQueue.empty()) {
      m_battle->ExecTurn();
    }
  }
  // What `action` and the queue steps it causes post and read, one line each.
  std::string Run(const std::function<void()>& action) {
    std::string text;
    {
      cardbattle::BattleTrace trace(*m_battle, [&text](const std::string& line) { text += line + "\n"; }, false);
      action();
      Drain();
    }
    return text;
  }

  static std::string Name(const cardbattle::Card* card) { return cardbattle::BattleTrace::CardName(card); }
  // A card by "<side>.<index among the side's cards>", a wall by "wall1" / "wall2" (as "<hp>/<max>"), a wall's
  // damage rate by "rate1" / "rate2".
  std::string StateOf(const std::string& name) {
    if (name.rfind("wall", 0) == 0) {
      cardbattle::CardBattlePlayer* side = name == "wall1" ? own() : enemy();
      return std::to_string(side->m_hp) + "/" + std::to_string(side->m_maxHp);
    }
    if (name.rfind("rate", 0) == 0) return std::to_string((name == "rate1" ? own() : enemy())->m_damageRate);
    cardbattle::CardBattlePlayer* side = name[0] == '1' ? own() : enemy();
    size_t index = std::stoul(name.substr(2));
    if (index >= side->m_allCards.size()) return "no card " + name;
    return State(side->m_allCards[index]);
  }
  // "hp=<hp>/<max> atk=<attack>" and whatever else is not at rest: bonus, shield, stealth, wait, afflictions,
  // a place other than the field.
  static std::string State(const cardbattle::Card* card) {
    static const char* const kAfflictions[] = {"fire",  "poison", "bomb",  "noattack", "nomagic",
                                               "stun",  "wound",  "curse", "nopassive"};
    static const char* const kPlaces[] = {"deck", "hand", "field", "dead"};
    std::ostringstream out;
    out << "hp=" << card->m_hp << "/" << card->m_maxHp << " atk=" << card->m_attack;
    if (card->m_attackBonus != 0) out << " bonus=" << card->m_attackBonus;
    if (card->m_shield != 0) out << " shield=" << card->m_shield;
    if (card->m_stealth != 0) out << " stealth=" << card->m_stealth;
    if (card->m_state != cardbattle::Card::E_ON_FIELD) out << " " << kPlaces[card->m_state];
    if (card->m_state == cardbattle::Card::E_IN_HAND) out << " wait=" << card->m_wait;
    for (int kind = 0; kind < cardbattle::CardAffliction::E_KIND_COUNT; ++kind) {
      if (card->m_afflictions[kind] != nullptr) out << " " << kAfflictions[kind] << "=" << card->GetAffliction(kind);
    }
    return out.str();
  }

 private:
  std::unique_ptr<cardbattle::CardBattle> m_battle;
  std::vector<std::unique_ptr<cardbattle::CardSkill>> m_definitions;
};

// One case of a family of skills: the cards of both fields, the table, what is given and done, and what must
// come of it.
struct SkillCase {
  const char* name;
  std::vector<int> own;
  std::vector<int> enemy;
  std::vector<unsigned char> table;
  // Gives the skills and prepares the cards.
  std::function<void(SkillBench&)> setup;
  // Empty: the first skill of own field card 0 runs.
  std::function<void(SkillBench&)> action;
  // Every event and table read, in order.
  std::string trace;
  // Expected SkillBench::StateOf by name.
  std::vector<std::pair<std::string, std::string>> states;
};

// Parameterised tests print a case by its name.
inline void PrintTo(const SkillCase& c, std::ostream* out) { *out << c.name; }

inline void RunSkillCase(const SkillCase& c) {
  SCOPED_TRACE(c.name);
  SkillBench bench(c.own, c.enemy, c.table);
  if (c.setup) c.setup(bench);
  std::string trace = bench.Run([&] {
    if (c.action) {
      c.action(bench);
    } else {
      bench.Exec(bench.Own(0));
    }
  });
  EXPECT_EQ(trace, c.trace);
  for (const auto& state : c.states) EXPECT_EQ(bench.StateOf(state.first), state.second) << state.first;
}

}  // namespace testsupport
