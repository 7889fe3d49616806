#pragma once

#include "cardbattle/battle/BattleQueue.h"
#include "cardbattle/skill/PrototypeSkill.h"

namespace cardbattle {

// Base of the passive skills (prototypes from 200): a card hook triggers them by trigger type; onTrigger
// decides at once (the hook may read m_success and m_value right after), exec acts later from the battle's
// passive queue (at once for trigger type 2) and sets m_finished when the skill is done.
class PassiveSkill : public PrototypeSkill {
 public:
  enum TriggerType {
    E_TRIGGER_NONE = 0,
    E_TRIGGER_ATTACKED = 1,
    E_TRIGGER_NORMAL_PROTECT = 2,
    E_TRIGGER_NORMAL_DAMAGED = 3,
    E_TRIGGER_ATTACK_DAMAGED = 4,
    E_TRIGGER_ATTACK_LANDED = 5,
    E_TRIGGER_ATTACK_OVER = 6,
    E_TRIGGER_REPLACE_ATTACK = 7,
    E_TRIGGER_FIELD = 8,
    E_TRIGGER_LETHAL = 9,
    E_TRIGGER_DIED = 10,
    E_TRIGGER_MAGIC_TARGETED = 11,
    E_TRIGGER_MAGIC_PROTECT = 12,
    E_TRIGGER_MAGIC_DAMAGED = 13,
    E_TRIGGER_OTHER_DIED = 14,
    E_TRIGGER_WALL_DAMAGED = 15,
  };

  PassiveSkill() { m_passive = this; }
  void exec(CardBattle*) override { m_finished = true; }
  virtual void onTrigger(Card* card) {
    m_pending.clear();
    m_triggerCard = card;
  }

  Card* m_triggerCard = nullptr;
  int m_value = 0;
  BattleQueue<int> m_damages;
  bool m_success = false;
  bool m_finished = false;
  BattleQueue<Card*> m_pending;

 protected:
  // The base onTrigger, then the class's parameters, for the classes whose decision needs them: with too few
  // the class's line is logged and the skill fails without reading anything.
  bool AcceptTrigger(Card* card);
  // The base exec; whether there is an owner to act for. A class whose action needs its parameters checks
  // them itself (CheckParamCount) where its rules say, so that a short list changes no read or event the
  // rules would make.
  bool BeginExec(CardBattle* battle);
  // Appends a card to the pending list (nothing for null).
  void Collect(Card* card);
  // The oldest damage the attack hooks queued, removed from the list; m_value when the list is empty.
  int TakeFirstDamage();
};

}  // namespace cardbattle
