/*
 * Connects an object to a battle's events and reads for its lifetime. Each listener restores the
 * sink it found, so nested ones must end in reverse order, and the battle must outlive them.
 */
#include "cardbattle/replay/BattleListener.h"

#include "cardbattle/battle/GameEventPost.h"

namespace cardbattle {

BattleListener::BattleListener(CardBattle& battle, bool skillRuns)
    : m_battle(battle), m_previousSink(GameCommon::pEvent) {
  GameCommon::pEvent = this;
  m_battle.SetRandomReadListener([this](const CardBattle::RandomRead& read) { OnRead(read); });
  if (skillRuns) m_battle.SetSkillRunListener([this](const PrototypeSkill& skill) { OnSkillRun(skill); });
}

BattleListener::~BattleListener() {
  // The callbacks capture this object, so they must be removed before it is gone.
  m_battle.SetRandomReadListener(nullptr);
  m_battle.SetSkillRunListener(nullptr);
  GameCommon::pEvent = m_previousSink;
}

}  // namespace cardbattle
