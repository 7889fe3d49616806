/*
 * Checks how skill definitions are read into the static table and how a skill's condition text
 * becomes a list of types and values. Bad entries are logged and dropped without failing the load.
 * Both the XML path and a direct call of initCondition are covered.
 */
#include "cardbattle/data/CardSkill.h"

#include <gtest/gtest.h>

#include "support/BattleTables.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

using cardbattle::CardSkill;

namespace {

TEST(CardSkillTest, LoadsDefinitions) {
  testsupport::LogCapture log;
  ASSERT_TRUE(CardSkill::LoadXml(testsupport::fixturePath("cardbattle/skills.xml")));
  EXPECT_TRUE(log.contains("load xml: skill id: 99999 error"));
  EXPECT_TRUE(log.contains("load xml: skill id: -4 error"));
  EXPECT_TRUE(log.contains("read card skill param fail"));

  const CardSkill* strike = CardSkill::GetCardSkill(11);
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(strike->m_name, "Strike") << "the first definition of an id stays";
  EXPECT_EQ(strike->m_prototype, 1);
  EXPECT_EQ(strike->m_params, (std::vector<int>{10, 5, 1, 100}));
  EXPECT_EQ(strike->m_effect, -1);
  EXPECT_FALSE(strike->m_summon);

  const CardSkill* guard = CardSkill::GetCardSkill(31);
  EXPECT_EQ(guard->m_effect, 77);
  EXPECT_EQ(guard->m_effectActive, 0);
  EXPECT_EQ(CardSkill::GetCardSkill(41)->m_params, std::vector<int>{40}) << "a child without Value is skipped";
  EXPECT_TRUE(CardSkill::GetCardSkill(51)->m_summon);

  log.clear();
  EXPECT_EQ(CardSkill::GetCardSkill(12), nullptr);
  EXPECT_TRUE(log.contains("CardSkill ID:\"12\" not exist"));
}

TEST(CardSkillTest, Conditions) {
  // Loads the table itself, so the test does not depend on another one having run before it.
  CardSkill::LoadXml(testsupport::fixturePath("cardbattle/skills.xml"));
  const CardSkill* rally = CardSkill::GetCardSkill(51);
  ASSERT_EQ(rally->m_conditions.size(), 2u);
  EXPECT_EQ(rally->m_conditions[0].m_type, 0);
  EXPECT_EQ(rally->m_conditions[0].m_value, 1203);
  EXPECT_EQ(rally->m_conditions[1].m_type, 3);
  EXPECT_EQ(rally->m_conditions[1].m_value, 3);
  EXPECT_TRUE(CardSkill::GetCardSkill(61)->m_conditions.empty()) << "letter z is refused";

  CardSkill skill;
  testsupport::LogCapture log;
  // Each part is judged alone: c2 is kept as type 2 although the parts on both sides of it are
  // refused, with one log line for each of those.
  skill.initCondition("b0,c2,x");
  ASSERT_EQ(skill.m_conditions.size(), 1u);
  EXPECT_EQ(skill.m_conditions[0].m_type, 2);
  EXPECT_EQ(log.lines().size(), 2u) << "value 0 and the letter x are refused";
  // A null text is accepted and counts as no conditions. The entry left by the call before
  // disappears, so each call replaces the list.
  skill.initCondition(nullptr);
  EXPECT_TRUE(skill.m_conditions.empty());
}

}  // namespace
