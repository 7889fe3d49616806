#pragma once

#include <functional>
#include <string>

#include "cardbattle/replay/BattleListener.h"

namespace cardbattle {

class Card;

// Writes one line per battle event and per random-table read of a battle, in a form for programs to compare
// (the golden battles); ReadableBattleTrace is the form for people:
//   E <code> <source> [<target> ...] v=<value>      a card is "<side>.<index among the side's cards>#<card
//   id>", "-" for none R <position> <byte>                              a raw read R <position> <byte>
//   %<range>=<result>            a mapped read (GetRandomValue) S <card> <skill id> p<prototype> a skill runs
//   (with `skillRuns`)
// The trace installs itself as the event sink and the battle's listeners while it lives.
class BattleTrace : public BattleListener {
 public:
  using LineSink = std::function<void(const std::string& line)>;

  BattleTrace(CardBattle& battle, LineSink sink, bool skillRuns = true);

  void operator()(GameEvent* event) override;

  // "<side>.<index among the side's cards>#<card id>", "-" for none.
  static std::string CardName(const Card* card);
  // "<side>.<index among the side's cards>", "?" for a card of no side.
  static std::string CardPlace(const Card* card);
  // The prototype number of the skill's class.
  static int SkillClass(const PrototypeSkill& skill);

 private:
  void OnRead(const CardBattle::RandomRead& read) override;
  void OnSkillRun(const PrototypeSkill& skill) override;

  LineSink m_sink;
};

}  // namespace cardbattle
