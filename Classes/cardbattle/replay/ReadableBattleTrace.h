#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cardbattle/replay/BattleListener.h"

namespace cardbattle {

class Card;

// The trace of a battle for people (`replay --trace`; docs/battle.md shows an example): one line per event
// with its code and name, its source and targets by name and place, and what changed until the next event (HP
// and attack of cards, deaths, walls); one line per skill run and per random-table read. A card reads "Ember
// Rider 1.0 field 2": its name, side.index among the side's cards, and where it is.
//
//   ReadableBattleTrace trace(battle, print);
//   ReplayRunner::Run(battle);
//   trace.Flush();  // the last event (the destructor flushes too)
class ReadableBattleTrace : public BattleListener {
 public:
  using LineSink = std::function<void(const std::string& line)>;

  ReadableBattleTrace(CardBattle& battle, LineSink sink);
  ~ReadableBattleTrace() override;

  void operator()(GameEvent* event) override;
  // Writes the event still waiting for its changes and the lines that followed it.
  void Flush();

  static std::string Describe(const Card* card);

 private:
  struct CardState {
    const Card* card;
    int hp;
    int attack;
    int state;
  };

  void OnRead(const CardBattle::RandomRead& read) override;
  void OnSkillRun(const PrototypeSkill& skill) override;
  void Snapshot();
  std::string Changes() const;
  void Emit(const std::string& line);

  LineSink m_sink;
  bool m_pending = false;
  std::string m_eventLine;
  std::vector<std::string> m_after;  // reads and skill runs since the pending event
  std::vector<CardState> m_cards;
  int m_wall[2] = {0, 0};
};

}  // namespace cardbattle
