#pragma once

#include <functional>
#include <string>

#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/Delegate.h"

namespace cardbattle {

class Card;
class PrototypeSkill;

// Writes one line per battle event and per random-table read of a battle:
//   E <code> <source> [<target> ...] v=<value>      a card is "<side>.<index among the side's cards>#<card id>", "-" for none
//   R <position> <byte>                              a raw read
//   R <position> <byte> %<range>=<result>            a mapped read (GetRandomValue)
//   S <card> <skill id> p<prototype>                 a skill runs (with `skillRuns`)
// The trace installs itself as the event sink and the battle's listeners while it lives.
class BattleTrace : public Delegate {
 public:
  using LineSink = std::function<void(const std::string& line)>;

  BattleTrace(CardBattle& battle, LineSink sink, bool skillRuns = true);
  ~BattleTrace() override;
  BattleTrace(const BattleTrace&) = delete;
  BattleTrace& operator=(const BattleTrace&) = delete;

  void operator()(GameEvent* event) override;

  // "<side>.<index among the side's cards>#<card id>", "-" for none.
  static std::string CardName(const Card* card);

 private:
  void OnRead(const CardBattle::RandomRead& read);
  void OnSkillRun(const PrototypeSkill& skill);

  CardBattle& m_battle;
  LineSink m_sink;
  Delegate* m_previousSink;
};

}  // namespace cardbattle
