#include "cardbattle/skill/SkillPrototypeTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/skill/ActiveSkill.h"
#include "cardbattle/skill/PassiveProtectSkill.h"
#include "cardbattle/skill/PassiveSkillAura.h"
#include "cardbattle/skill/SkillFactory.h"
#include "cardbattle/strategy/StrategyFactory.h"
#include "support/BattleTables.h"
#include "support/LogCapture.h"
#include "support/SkillBench.h"

using namespace cardbattle;
using testsupport::SkillBench;

namespace {

TEST(SkillPrototypeTableTest, EveryClassIsMadeAsItsRowSays) {
  int actives = 0;
  int passives = 0;
  // Starting below zero lets a first row numbered 0 pass. The strict comparison rejects duplicate
  // numbers as well as rows out of order.
  int previous = -1;
  for (const SkillPrototypeInfo* row = SkillPrototypeTable::begin(); row != SkillPrototypeTable::end();
       ++row) {
    SCOPED_TRACE("prototype " + std::to_string(row->prototype));
    EXPECT_GT(row->prototype, previous) << "ordered by prototype";
    previous = row->prototype;
    // Addresses are compared, so Find has to return the table's own row, not an equal copy.
    EXPECT_EQ(SkillPrototypeTable::Find(row->prototype), row);
    std::unique_ptr<PrototypeSkill> skill(SkillFactory::Create(row->prototype));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->ClassInfo(), row);
    // The stored number may differ from the one the row is found by, so it has its own column:
    // prototype 6 makes an object that carries 2.
    EXPECT_EQ(skill->m_prototype, row->stored);
    EXPECT_EQ(skill->m_order, row->order);
    EXPECT_EQ(skill->m_isMagic, row->magic);
    // The number alone tells the two families apart: below 200 is active, 200 and above is
    // passive.
    EXPECT_EQ(skill->IsActiveSkill(), row->prototype < 200);
    EXPECT_EQ(skill->AsActive() != nullptr, row->base == SkillPrototypeInfo::E_ACTIVE);
    EXPECT_EQ(skill->AsProtect() != nullptr, row->base == SkillPrototypeInfo::E_PROTECT);
    EXPECT_EQ(skill->AsAura() != nullptr, row->base == SkillPrototypeInfo::E_AURA);
    // The trigger has meaning for passives only, so an active row must leave it at 0.
    if (PassiveSkill* passive = skill->AsPassive()) {
      EXPECT_EQ(passive->m_triggerType, row->trigger);
      ++passives;
    } else {
      EXPECT_EQ(row->trigger, 0);
      ++actives;
    }
    // The short-list test below searches the log for this text, which is why a row with a minimum
    // must have one.
    EXPECT_EQ(row->minParams > 0, row->paramError != nullptr)
        << "a class that needs parameters names its line";
  }
  // Together the counts fix the table at 87 rows, so adding or removing a class means changing one
  // of them.
  EXPECT_EQ(actives, 48);
  EXPECT_EQ(passives, 39);
  // Numbers in a gap of the table yield null from both the lookup and the factory.
  EXPECT_EQ(SkillPrototypeTable::Find(16), nullptr);
  EXPECT_EQ(SkillFactory::Create(199), nullptr);
  EXPECT_EQ(SkillPrototypeTable::Find(6)->stored, 2) << "the damage-all class stores the multi-damage number";
  EXPECT_EQ(SkillPrototypeTable::Find(301)->stored, 300) << "the HP aura stores the attack aura's number";
}

// The tables are the one source of a class's numbers: each row makes its own class, whose object carries the
// row's numbers, and every definition of the sample pack names a prototype that a row makes.
TEST(SkillPrototypeTableTest, TheTablesNumbersAreTheClassesOwn) {
  std::set<std::type_index> skillClasses;
  for (const SkillPrototypeInfo* row = SkillPrototypeTable::begin(); row != SkillPrototypeTable::end();
       ++row) {
    SCOPED_TRACE("skill prototype " + std::to_string(row->prototype));
    std::unique_ptr<PrototypeSkill> skill(SkillFactory::Create(row->prototype));
    ASSERT_NE(skill, nullptr);
    // Dereferencing gives the object's dynamic type, so two rows that make the same class fail
    // here even if their numbers differ.
    EXPECT_TRUE(skillClasses.insert(typeid(*skill)).second) << "one row per class";
    EXPECT_EQ(skill->ClassInfo(), row);
    EXPECT_EQ(skill->m_prototype, row->stored);
  }
  std::set<std::type_index> strategyClasses;
  int previous = -1;
  for (const StrategyPrototypeInfo* row = StrategyPrototypeTable::begin();
       row != StrategyPrototypeTable::end(); ++row) {
    SCOPED_TRACE("strategy prototype " + std::to_string(row->prototype));
    EXPECT_GT(row->prototype, previous) << "ordered by prototype";
    previous = row->prototype;
    EXPECT_EQ(StrategyPrototypeTable::Find(row->prototype), row);
    std::unique_ptr<PrototypeStrategy> strategy(StrategyFactory::Create(row->prototype));
    ASSERT_NE(strategy, nullptr);
    EXPECT_TRUE(strategyClasses.insert(typeid(*strategy)).second) << "one row per class";
    EXPECT_EQ(strategy->ClassInfo(), row);
    EXPECT_EQ(strategy->m_kind, row->kind);
  }
  EXPECT_EQ(StrategyPrototypeTable::size(), 14u);
  EXPECT_EQ(StrategyPrototypeTable::Find(20)->kind, 0) << "the add-skill strategy keeps kind 0";

  // The definitions must be loaded before the lookups by id below.
  testsupport::LoadSampleTables();
  int skills = 0;
  int strategies = 0;
  // Ids may have gaps, so null definitions are skipped. Skills and strategies are looked up
  // independently, and one id may count for both.
  for (int id = 0; id <= CardSkill::kMaxId; ++id) {
    if (const CardSkill* definition = CardSkill::GetCardSkill(id)) {
      ++skills;
      EXPECT_NE(SkillPrototypeTable::Find(definition->m_prototype), nullptr) << "skill " << id;
    }
    if (const CardBattleStrategy* definition = CardBattleStrategy::GetCardBattleStrategy(id)) {
      ++strategies;
      EXPECT_NE(StrategyPrototypeTable::Find(definition->m_prototype), nullptr) << "strategy " << id;
    }
  }
  // Without these two checks an empty pack would pass, since the loop would have compared nothing.
  EXPECT_GT(skills, 0);
  EXPECT_GT(strategies, 0);
}

// A stand-in replaces a table class until it is taken back.
TEST(SkillPrototypeTableTest, AStandInReplacesTheTablesClassUntilItIsTakenBack) {
  struct StandIn : ActiveSkill {};
  SkillFactory::Maker previous =
      SkillFactory::Register(4, [] { return static_cast<PrototypeSkill*>(new StandIn()); });
  EXPECT_EQ(previous, nullptr) << "the table's class is no stand-in";
  std::unique_ptr<PrototypeSkill> standIn(SkillFactory::Create(4));
  EXPECT_NE(dynamic_cast<StandIn*>(standIn.get()), nullptr);
  // The class has no table row of its own, and being made under number 4 does not give it one.
  EXPECT_EQ(standIn->ClassInfo(), nullptr);
  SkillFactory::Unregister(4);
  std::unique_ptr<PrototypeSkill> own(SkillFactory::Create(4));
  EXPECT_EQ(own->ClassInfo(), SkillPrototypeTable::Find(4));
}

// Whatever the class, one parameter short of its list: nothing changes on the field and its line is logged
// where its rules check the count. Nothing is read or posted, except where the rules read or post before (or
// without) that check.
TEST(SkillPrototypeTableTest, AShortParameterListChangesNothingAndReadsOnlyWhatTheRulesReadBeforeTheCheck) {
  // A prototype without an entry must leave an empty trace and log its line; an entry replaces
  // both expectations.
  struct Exception {
    int prototype;
    const char* trace;
    bool logs;
  };
  const Exception exceptions[] = {
      {202, "", false},                          // the count is checked only once the owner is dead
      {205, "R 0 1 %100=0\n", true},             // the roll needs two parameters, acting three
      {206, "E 28 1.1#1 [1.1#1] v=-1\n", true},  // exec posts whatever the decision
      {207, "E 28 1.1#1 [1.1#1] v=-1\n", true},
      {343, "", false},  // a short list fails before the check that logs
  };
  for (const SkillPrototypeInfo* row = SkillPrototypeTable::begin(); row != SkillPrototypeTable::end();
       ++row) {
    // A class with no minimum cannot be one parameter short, and the subtraction below would turn
    // 0 into a huge vector size.
    if (row->minParams == 0) continue;
    SCOPED_TRACE("prototype " + std::to_string(row->prototype));
    const Exception* exception = nullptr;
    for (const Exception& e : exceptions) {
      if (e.prototype == row->prototype) exception = &e;
    }
    // The field is given a hurt own card, a dead one, cards in hand and a poisoned enemy, so that
    // a skill acting by mistake has something to change.
    SkillBench bench({1, 1, 1, 2}, {2, 2, 2, 1}, {1, 1, 1, 1}, 3, 3);
    bench.ToHand(bench.own(), {2});
    bench.ToHand(bench.enemy(), {2});
    bench.Kill(bench.Own(2));
    bench.Own(0)->m_hp = 100;
    bench.Enemy(0)->ReceiveAffliction(CardAffliction::E_POISON, 5);
    std::vector<int> params(static_cast<size_t>(row->minParams - 1), 1);
    PrototypeSkill* skill = bench.Give(bench.Own(1), row->prototype, params);
    ASSERT_NE(skill, nullptr);
    // The snapshot is taken after the skill is given, so only what running it changes can make the
    // comparison fail.
    std::string before = SkillBench::State(bench.Own(0)) + SkillBench::State(bench.Own(1)) +
                         SkillBench::State(bench.Enemy(0)) + SkillBench::State(bench.Enemy(1));

    testsupport::LogCapture log;
    std::string trace = bench.Run([&] {
      if (PassiveSkill* passive = skill->AsPassive()) {
        bench.battle()->TriggerPassiveSkill(passive, bench.Enemy(1));
        if (PassiveSkillAura* aura = skill->AsAura()) {
          aura->onTriggerNewMember(bench.Own(0));
          // Every aura reached here is asked about the position, but only 302 is required to
          // answer no.
          EXPECT_FALSE(aura->checkPositionInAura(bench.Own(0)) && row->prototype == 302);
        }
      } else {
        bench.battle()->RunSkill(skill);
      }
    });
    // This works in both directions: for 202 and 343 the line must be absent from the log.
    EXPECT_EQ(log.contains(row->paramError), exception == nullptr || exception->logs) << row->paramError;
    EXPECT_EQ(trace, exception ? exception->trace : "");
    EXPECT_EQ(SkillBench::State(bench.Own(0)) + SkillBench::State(bench.Own(1)) +
                  SkillBench::State(bench.Enemy(0)) + SkillBench::State(bench.Enemy(1)),
              before);
  }
}

// Codes of -1 and 0 both count as unset. An unset effect falls back to 17, while an unset play
// effect posts no event at all; a set one, such as 88, adds its event ahead of the main one.
TEST(SkillPrototypeTableTest, TheDefinitionsEffectCodesReplaceTheFallbacks) {
  struct Case {
    int effect;
    int effectActive;
    const char* events;
  };
  // Multi damage: play A(0), then E(17).
  const Case cases[] = {
      {-1, -1, "E 17 1.0#1 [2.0#2] v=-1\n"},
      {0, 0, "E 17 1.0#1 [2.0#2] v=-1\n"},
      {77, -1, "E 77 1.0#1 [2.0#2] v=-1\n"},
      {-1, 88, "E 88 - [1.0#1] v=-1\nE 17 1.0#1 [2.0#2] v=-1\n"},
  };
  for (const Case& c : cases) {
    SkillBench bench({1}, {2}, {1, 1});
    bench.Give(bench.Own(0), 2, {10, 0, 1, 100}, c.effect, c.effectActive);
    std::string trace = bench.Run([&] { bench.Exec(bench.Own(0)); });
    std::string events;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
      // Byte reads are dropped, so the expectations list events only and do not depend on how many
      // bytes the skill takes.
      if (line[0] == 'E') events += line + "\n";
    }
    EXPECT_EQ(events, c.events) << c.effect << " " << c.effectActive;
  }
}

}  // namespace
