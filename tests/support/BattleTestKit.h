#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/Delegate.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/battle/GameEventPost.h"
#include "cardbattle/skill/ActiveSkill.h"
#include "cardbattle/skill/PassiveProtectSkill.h"
#include "cardbattle/skill/PassiveSkill.h"
#include "cardbattle/skill/SkillFactory.h"

namespace testsupport {

// One event as the battle posted it.
struct RecordedEvent {
  int type;
  cardbattle::Card* source;
  std::vector<cardbattle::Card*> targets;
  int value;
};

// The battle-event sink of a test: installed while it lives, it keeps every event.
class EventRecorder : public cardbattle::Delegate {
 public:
  EventRecorder() : m_previous(GameCommon::pEvent) { GameCommon::pEvent = this; }
  ~EventRecorder() override { GameCommon::pEvent = m_previous; }
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  void operator()(cardbattle::GameEvent* event) override {
    auto* effect = dynamic_cast<cardbattle::GameEventEffect*>(event);
    RecordedEvent recorded{event->m_type, effect ? effect->m_source : nullptr, {}, event->m_value};
    if (effect) recorded.targets.assign(effect->m_targets.begin(), effect->m_targets.end());
    m_events.push_back(recorded);
  }
  std::vector<int> types() const {
    std::vector<int> codes;
    for (const RecordedEvent& event : m_events) codes.push_back(event.type);
    return codes;
  }
  int count(int type) const {
    return static_cast<int>(std::count_if(m_events.begin(), m_events.end(),
                                          [type](const RecordedEvent& event) { return event.type == type; }));
  }
  void clear() { m_events.clear(); }

  std::vector<RecordedEvent> m_events;

 private:
  cardbattle::Delegate* m_previous;
};

// A passive whose decision and action a test writes. By default onTrigger succeeds.
class ScriptedPassive : public cardbattle::PassiveSkill {
 public:
  ScriptedPassive(int prototype, int triggerType, int order = 0) {
    m_prototype = prototype;
    m_triggerType = triggerType;
    m_order = order;
  }
  void onTrigger(cardbattle::Card* card) override {
    PassiveSkill::onTrigger(card);
    ++m_triggers;
    m_success = m_succeeds;
    if (m_onTrigger) m_onTrigger(*this, card);
  }
  void exec(cardbattle::CardBattle* battle) override {
    PassiveSkill::exec(battle);
    ++m_execs;
    if (m_onExec) m_onExec(*this, battle);
  }

  bool m_succeeds = true;
  int m_triggers = 0;
  int m_execs = 0;
  std::function<void(ScriptedPassive&, cardbattle::Card*)> m_onTrigger;
  std::function<void(ScriptedPassive&, cardbattle::CardBattle*)> m_onExec;
};

// A protect passive (trigger type 2 or 12) that replaces the damage by `m_calc(damage)`.
class ScriptedProtect : public cardbattle::PassiveProtectSkill {
 public:
  ScriptedProtect(int prototype, int triggerType, std::function<int(int)> calc) : m_calc(std::move(calc)) {
    m_prototype = prototype;
    m_triggerType = triggerType;
  }
  void onTrigger(cardbattle::Card* card) override {
    PassiveProtectSkill::onTrigger(card);
    m_success = m_succeeds;
  }
  int calcDamage(int damage) override { return m_calc(damage); }
  void exec(cardbattle::CardBattle* battle) override {
    PassiveProtectSkill::exec(battle);
    ++m_execs;
  }

  bool m_succeeds = true;
  int m_execs = 0;
  std::function<int(int)> m_calc;
};

// An active skill whose action a test writes.
class ScriptedActive : public cardbattle::ActiveSkill {
 public:
  explicit ScriptedActive(int prototype, int order = 0, bool magic = false) {
    m_prototype = prototype;
    m_order = order;
    m_isMagic = magic;
  }
  void exec(cardbattle::CardBattle* battle) override {
    ++m_execs;
    if (m_onExec) m_onExec(*this, battle);
  }

  int m_execs = 0;
  std::function<void(ScriptedActive&, cardbattle::CardBattle*)> m_onExec;
};

// Stands a test's own class in for a prototype while it lives, then puts the game's class back.
class ScopedSkillMaker {
 public:
  ScopedSkillMaker(int prototype, cardbattle::SkillFactory::Maker maker)
      : m_prototype(prototype), m_previous(cardbattle::SkillFactory::Register(prototype, maker)) {}
  ~ScopedSkillMaker() {
    if (m_previous != nullptr) {
      cardbattle::SkillFactory::Register(m_prototype, m_previous);
    } else {
      cardbattle::SkillFactory::Unregister(m_prototype);
    }
  }
  ScopedSkillMaker(const ScopedSkillMaker&) = delete;
  ScopedSkillMaker& operator=(const ScopedSkillMaker&) = delete;

 private:
  int m_prototype;
  cardbattle::SkillFactory::Maker m_previous;
};

// Gives a card a skill as its definition would: owned by the card, in run order (ties keep their order).
template <class Skill>
Skill* Attach(cardbattle::Card* card, Skill* skill) {
  skill->m_owner = card;
  card->m_skills.push_back(skill);
  std::stable_sort(card->m_skills.begin(), card->m_skills.end(),
                   [](const cardbattle::PrototypeSkill* a, const cardbattle::PrototypeSkill* b) {
                     return a->m_order < b->m_order;
                   });
  return skill;
}

inline std::vector<cardbattle::CardInfo> Cards(std::vector<int> ids, int level = 1, int stars = 0) {
  std::vector<cardbattle::CardInfo> cards;
  for (int id : ids) {
    cardbattle::CardInfo card;
    card.m_CardID = id;
    card.m_Level = level;
    card.m_Stars = stars;
    cards.push_back(card);
  }
  return cards;
}

// A battle set up as the battle screen does, not yet started.
inline std::unique_ptr<cardbattle::CardBattle> MakeBattle(std::vector<int> own, std::vector<int> enemy,
                                                          std::vector<unsigned char> table, int hp1 = 1000,
                                                          int hp2 = 1000) {
  auto battle = std::make_unique<cardbattle::CardBattle>();
  battle->InitPlayers(Cards(std::move(own)), Cards(std::move(enemy)), -1, -1, -1);
  battle->m_player1->InitPlayerHP(hp1);
  battle->m_player2->InitPlayerHP(hp2);
  battle->m_randInfo.m_values = std::move(table);
  return battle;
}

// Puts the side's deck cards straight onto its field (in deck order), as a summon would, without announcing them.
inline void PutOnField(cardbattle::CardBattlePlayer* side, int count) {
  for (int i = 0; i < count && !side->m_deck.empty(); ++i) {
    cardbattle::Card* card = side->m_deck.front();
    side->m_deck.pop_front();
    card->ResetAttribute();
    card->m_state = cardbattle::Card::E_ON_FIELD;
    card->m_position = static_cast<int>(side->m_field.size());
    side->m_field.push_back(card);
  }
}

}  // namespace testsupport
