/*
 * Ticks afflictions on cards of a small bench battle and compares the posted events, as a text
 * trace, with the state left on the cards. The first test runs an affliction object directly,
 * while the others go through the card that received it.
 */
#include "cardbattle/affliction/CardAffliction.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/SkillBench.h"

using namespace cardbattle;
using testsupport::SkillBench;

namespace {

// One tick of each kind on a Footman (HP 300) in the field: what it posts, whether it expires, what it leaves.
TEST(CardAfflictionTest, EachKindTicksAsItsClass) {
  // Fire and poison take their value from the HP (300 - 30 = 270) and keep it for the next tick.
  // The bomb only counts down, 302 to 301, and posts nothing yet. The kinds that expire do so on
  // their first tick with the value unchanged.
  const struct {
    int kind;
    int value;
    const char* trace;
    bool expires;
    int hp;
    int valueAfter;
  } cases[] = {
      {CardAffliction::E_FIRE, 30, "E 41 - [1.0#1] v=-1\n", false, 270, 30},
      {CardAffliction::E_POISON, 20, "E 44 - [1.0#1] v=-1\n", false, 280, 20},
      {CardAffliction::E_BOMB, 302, "", false, 300, 301},
      {CardAffliction::E_NO_ATTACK, 1, "", true, 300, 1},
      {CardAffliction::E_NO_MAGIC, 1, "", true, 300, 1},
      {CardAffliction::E_STUN, 1, "", true, 300, 1},
      {CardAffliction::E_WOUND, 50, "", false, 300, 50},
      {CardAffliction::E_CURSE, 1, "", false, 300, 1},
      {CardAffliction::E_NO_PASSIVE, 1, "", true, 300, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // A new bench for each kind, so that damage from one row does not reach the next.
    SkillBench bench({1}, {2}, {});
    // The caller owns what createAffliction returns.
    std::unique_ptr<CardAffliction> affliction(CardAffliction::createAffliction(c.kind, c.value, bench.Own(0)));
    ASSERT_NE(affliction, nullptr);
    EXPECT_EQ(affliction->m_kind, c.kind);
    EXPECT_EQ(affliction->m_card, bench.Own(0));
    bool expired = false;
    std::string trace = bench.Run([&] { expired = affliction->exec(bench.battle()); });
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(expired, c.expires);
    EXPECT_EQ(bench.Own(0)->m_hp, c.hp);
    EXPECT_EQ(affliction->m_value, c.valueAfter);
  }
  // A kind outside the nine above gives null, so callers have to check the result.
  EXPECT_EQ(CardAffliction::createAffliction(-1, 1, nullptr), nullptr);
  EXPECT_EQ(CardAffliction::createAffliction(9, 1, nullptr), nullptr);
}

// 302: two ticks down, then 3 magic damage to the card and its field neighbours; a neighbour's anti-magic
// refuses its share.
TEST(CardAfflictionTest, BombExplodesThroughMagicDefences) {
  SkillBench bench({1, 1, 1}, {2}, {});
  bench.Give(bench.Own(2), 230, {});
  bench.Own(1)->ReceiveAffliction(CardAffliction::E_BOMB, 302);
  std::string trace = bench.Run([&] {
    for (int tick = 0; tick < 3; ++tick) {
      // The cursor selects which affliction the card ticks, and it is set anew before each of the
      // three ticks.
      bench.Own(1)->m_afflictionCursor = CardAffliction::E_BOMB;
      bench.Own(1)->execEffectAffliction(bench.battle());
    }
  });
  EXPECT_EQ(trace,
            "E 41 - [1.1#1 1.0#1 1.2#1] v=-1\n"
            "E 33 1.2#1 [1.2#1] v=-1\n");
  // The bomb's carrier and its left neighbour each lose 3 of 300. The right one appears among the
  // targets in the trace but keeps its HP, since its skill answers with the second event.
  EXPECT_EQ(SkillBench::State(bench.Own(0)), "hp=297/300 atk=100");
  EXPECT_EQ(SkillBench::State(bench.Own(1)), "hp=297/300 atk=100");
  EXPECT_EQ(SkillBench::State(bench.Own(2)), "hp=300/300 atk=100");
}

TEST(CardAfflictionTest, TheDeadKeepOnlyCurses) {
  SkillBench bench({1}, {2}, {});
  bench.Kill(bench.Own(0));
  // m_allCards still holds the card after its death.
  Card* dead = bench.own()->m_allCards[0];
  dead->ReceiveAffliction(CardAffliction::E_STUN, 1);
  dead->ReceiveAffliction(CardAffliction::E_CURSE, 1);
  // The stun is refused and the curse is kept. The HP reads full although the card is dead, so HP
  // alone does not tell the two states apart.
  EXPECT_EQ(SkillBench::State(dead), "hp=300/300 atk=100 dead curse=1");
}

}  // namespace
