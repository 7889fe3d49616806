#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "cardbattle/skill/PrototypeSkill.h"

namespace cardbattle {

// A card's skills in run order, with the set of trigger types they hold: a card's hook asks for one passive
// trigger type many times a battle, and most cards have no skill of that type, which the set tells in one
// test. The set grows with every skill added and is worked out again when skills leave, so it never lacks a
// type that a skill of the list has. The list may be reordered in place through its iterators (as sorting
// does); skills are added and removed only through its own calls.
class SkillList {
 public:
  using iterator = std::vector<PrototypeSkill*>::iterator;
  using const_iterator = std::vector<PrototypeSkill*>::const_iterator;

  SkillList() = default;
  SkillList& operator=(std::initializer_list<PrototypeSkill*> skills) {
    m_skills.assign(skills.begin(), skills.end());
    Recount();
    return *this;
  }

  size_t size() const { return m_skills.size(); }
  bool empty() const { return m_skills.empty(); }
  PrototypeSkill* operator[](size_t index) const { return m_skills[index]; }
  PrototypeSkill* front() const { return m_skills.front(); }
  iterator begin() { return m_skills.begin(); }
  iterator end() { return m_skills.end(); }
  const_iterator begin() const { return m_skills.begin(); }
  const_iterator end() const { return m_skills.end(); }

  void push_back(PrototypeSkill* skill) {
    m_skills.push_back(skill);
    m_triggers |= TriggerBit(skill->m_triggerType);
  }
  void clear() {
    m_skills.clear();
    m_triggers = 0;
  }
  // Removes the skills for which `leaves` is true (called once per skill, in order); the others keep their
  // order.
  template <class Leaves>
  void RemoveIf(Leaves leaves) {
    size_t kept = 0;
    for (size_t i = 0; i < m_skills.size(); ++i) {
      PrototypeSkill* skill = m_skills[i];
      if (!leaves(skill)) m_skills[kept++] = skill;
    }
    m_skills.resize(kept);
    Recount();
  }

  // Whether a skill of the list may have this trigger type: false only when none has.
  bool MayHaveTrigger(int triggerType) const { return (m_triggers & TriggerBit(triggerType)) != 0; }

 private:
  // Types outside the set's room stand for every type.
  static uint32_t TriggerBit(int triggerType) {
    return triggerType >= 0 && triggerType < 32 ? uint32_t{1} << triggerType : ~uint32_t{0};
  }
  void Recount() {
    m_triggers = 0;
    for (const PrototypeSkill* skill : m_skills) m_triggers |= TriggerBit(skill->m_triggerType);
  }

  std::vector<PrototypeSkill*> m_skills;
  uint32_t m_triggers = 0;
};

}  // namespace cardbattle
