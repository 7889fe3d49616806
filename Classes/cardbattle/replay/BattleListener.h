#pragma once

#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/Delegate.h"

namespace cardbattle {

class PrototypeSkill;

// Hears every event, random-table read and (with `skillRuns`) skill run of a battle while it lives: it
// installs itself as the event sink and the battle's listeners, and puts the previous sink back when it goes.
class BattleListener : public Delegate {
 public:
  BattleListener(CardBattle& battle, bool skillRuns);
  ~BattleListener() override;
  BattleListener(const BattleListener&) = delete;
  BattleListener& operator=(const BattleListener&) = delete;

 protected:
  virtual void OnRead(const CardBattle::RandomRead& read) = 0;
  virtual void OnSkillRun(const PrototypeSkill& skill) = 0;

  CardBattle& m_battle;

 private:
  Delegate* m_previousSink;
};

}  // namespace cardbattle
