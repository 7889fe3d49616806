/*
 * Runs one SkillList through a chain of changes and after each compares MayHaveTrigger with a
 * plain search of the skills it then holds. The list holds raw pointers, while the skills belong
 * to a separate vector that outlives the checks. Steps share the list and build on each other, so
 * their order matters.
 */
#include "cardbattle/battle/SkillList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "support/BattleTestKit.h"

using namespace cardbattle;
using namespace testsupport;

namespace {

// The set of trigger types must answer as a walk of the skills would, after every way the list changes: a
// type it lacks would make a card's hook pass over a skill that should trigger.
TEST(SkillListTest, TheTriggerTypesAreThoseOfTheSkillsAfterEveryChange) {
  // Owns the skills. Growing this vector moves the unique_ptrs but not the skills they point to,
  // so the raw pointers taken below stay valid.
  std::vector<std::unique_ptr<PrototypeSkill>> made;
  auto passive = [&](int triggerType) {
    made.push_back(std::make_unique<ScriptedPassive>(250, triggerType));
    return made.back().get();
  };
  auto active = [&]() {
    made.push_back(std::make_unique<ScriptedActive>(1));
    return made.back().get();
  };
  PrototypeSkill* attacked = passive(PassiveSkill::E_TRIGGER_ATTACKED);
  PrototypeSkill* lethal = passive(PassiveSkill::E_TRIGGER_LETHAL);
  PrototypeSkill* lethalToo = passive(PassiveSkill::E_TRIGGER_LETHAL);
  PrototypeSkill* wall = passive(PassiveSkill::E_TRIGGER_WALL_DAMAGED);
  PrototypeSkill* plain = active();
  PrototypeSkill* outOfRoom = passive(40);

  SkillList list;
  struct Step {
    const char* name;
    std::function<void()> change;
  } steps[] = {
      {"empty", [] {}},
      {"added", [&] { list.push_back(attacked); }},
      {"added more",
       [&] {
         list.push_back(lethal);
         list.push_back(plain);
         list.push_back(lethalToo);
       }},
      {"one of two of a type removed",
       [&] { list.RemoveIf([&](PrototypeSkill* s) { return s == lethal; }); }},
      {"the last of a type removed",
       [&] { list.RemoveIf([&](PrototypeSkill* s) { return s == lethalToo; }); }},
      {"reordered",
       [&] {
         list.push_back(wall);
         // Swaps the pointers through the list's own iterators. The skills held are the same
         // afterwards, so every answer must be too.
         std::reverse(list.begin(), list.end());
       }},
      {"assigned",
       [&] {
         list = {wall, plain};
       }},
      {"nothing removed", [&] { list.RemoveIf([](PrototypeSkill*) { return false; }); }},
      {"a type outside the room", [&] { list.push_back(outOfRoom); }},
      {"that one removed", [&] { list.RemoveIf([&](PrototypeSkill* s) { return s == outOfRoom; }); }},
      {"cleared", [&] { list.clear(); }},
  };
  for (const Step& step : steps) {
    step.change();
    for (int type = 0; type < 32; ++type) {
      bool present = std::any_of(list.begin(), list.end(),
                                 [&](const PrototypeSkill* skill) { return skill->m_triggerType == type; });
      // Type 40 lies beyond the 0 to 31 probed here. While such a skill is in the list,
      // MayHaveTrigger must say true for every probed type, and exact answers must return once it
      // is removed.
      bool outside = std::any_of(list.begin(), list.end(),
                                 [](const PrototypeSkill* skill) { return skill->m_triggerType == 40; });
      EXPECT_EQ(list.MayHaveTrigger(type), present || outside) << step.name << ", type " << type;
    }
  }
}

}  // namespace
