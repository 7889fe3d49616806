/*
 * Checks the table that maps an effect type to an effect class, a sound and a placement, first as
 * plain data and then through the player that reads it. One test looks up a row for the collected
 * battle codes, and another walks the rows for order and for class names the factory knows. Two
 * more send requests through PlayEffect and inspect the nodes and sounds that come out. The last
 * one builds the classes the factory lists and reads the captured log, where missing art is
 * reported.
 */
#include "battle/GameEffectCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "battle/GameEffectFactory.h"
#include "cardbattle/battle/BattleEventCode.h"
#include "cardbattle/skill/SkillPrototypeTable.h"
#include "support/LogCapture.h"
#include "support/ReadTextFile.h"
#include "support/TestPaths.h"
#include "tests/battle/EffectTest.h"

namespace {

using zivo::Vec2;

class GameEffectCatalogueTest : public effecttest::EffectTest {};

// The codes the rules engine posts: its fixed codes, the fallback codes of every skill class, the codes the
// game's skill table sets, and every code of the golden battles (which run every skill and strategy class).
std::set<int> PostedCodes() {
  using namespace cardbattle;
  // A set, because the sources overlap and the size check in the test must count distinct codes.
  std::set<int> codes = {E_EVENT_WALL_HIT,
                         E_EVENT_STRATEGY_RARITY_2,
                         E_EVENT_TURN_START,
                         E_EVENT_STRATEGY_COOLDOWN,
                         E_EVENT_STRATEGY_RARITY_1,
                         E_EVENT_STRATEGY_RARITY_0,
                         E_EVENT_WALL_ATTACK_SKILL,
                         E_EVENT_ATTACK_CARD,
                         E_EVENT_REFRESH_CARDS,
                         E_EVENT_REFRESH_ATTRIBUTES,
                         E_EVENT_CARD_MOVED,
                         E_EVENT_DAMAGE_ALL,
                         E_EVENT_NO_ATTACK_ALL,
                         E_EVENT_NO_MAGIC_ALL,
                         E_EVENT_ATTACK_UP,
                         E_EVENT_ATTACK_DOWN_ALL,
                         E_EVENT_HEAL_ALL,
                         E_EVENT_DRAIN_HEAL,
                         E_EVENT_FIRE_TICK,
                         E_EVENT_EXECUTE_ALL,
                         E_EVENT_POISON,
                         E_EVENT_RECOVER,
                         E_EVENT_CHAIN_HOP,
                         E_EVENT_CHAIN_START,
                         E_EVENT_CONDITION_CARDS,
                         E_EVENT_CONDITION_OWNER,
                         E_EVENT_HEAL_ALL_OWNER,
                         E_EVENT_HEAL_ALL_CARDS,
                         E_EVENT_DICE_DOWN,
                         E_EVENT_DICE_UP};
  for (const SkillPrototypeInfo* row = SkillPrototypeTable::begin(); row != SkillPrototypeTable::end();
       ++row) {
    // Values go in unfiltered, negative ones included; the test that uses the set drops what lies
    // outside 0..599.
    for (int code : row->effects) codes.insert(code);
    for (int code : row->activeEffects) codes.insert(code);
  }
  const std::string skills = testsupport::ReadTextFile(testsupport::resourcePath("CardSkill.xml"));
  // The pattern has no left anchor, so an attribute whose name merely ends in Effect or EffectA
  // matches too. The closing quote must follow the digits, so a value holding anything but one
  // integer is passed over.
  const std::regex attribute("Effect[A]?=\"(-?[0-9]+)\"");
  // The default-constructed iterator marks the end. The iterator points into the text, so skills
  // has to be a named string that outlives the loop.
  for (std::sregex_iterator it(skills.begin(), skills.end(), attribute), end; it != end; ++it)
    codes.insert(std::stoi((*it)[1]));
  for (const auto& file :
       std::filesystem::directory_iterator(testsupport::fixturePath("cardbattle/battles"))) {
    if (file.path().extension() != ".trace") continue;
    std::ifstream trace(file.path());
    std::string line;
    while (std::getline(trace, line)) {
      // rfind with start 0 tests for the prefix only. stoi stops at the first character after the
      // number, so further fields on the line do no harm, but a line without a number there would
      // throw.
      if (line.rfind("E ", 0) == 0) codes.insert(std::stoi(line.substr(2)));
    }
  }
  return codes;
}

TEST_F(GameEffectCatalogueTest, EveryPostedCodeThatShowsAnEffectHasARow) {
  // The battle screen shows these itself (new turn: the halo; cooldown: the sand clock) and turns 2 (a wall
  // repair) into 26 on the player panel; it drops codes outside 0..599.
  std::set<int> codes = PostedCodes();
  // The fixed list gives at most 30 codes, so passing 60 proves that the data files and tables
  // contributed. Without this, unread sources would leave the loop below little to check.
  ASSERT_GT(codes.size(), 60u);
  for (int code : codes) {
    if (code < 0 || code > 599 || code == cardbattle::E_EVENT_TURN_START ||
        code == cardbattle::E_EVENT_STRATEGY_COOLDOWN)
      continue;
    // Type 2 has no row of its own, as the next test asserts, so looking it up unchanged would
    // fail.
    const int shown = code == 2 ? 26 : code;
    EXPECT_NE(GameEffectCatalogue::Find(shown), nullptr) << "code " << code;
  }
}

TEST_F(GameEffectCatalogueTest, RowsAreOrderedAndNameClassesTheFactoryMakes) {
  // Starting at -1 lets the first row begin at 0. Each row must start above the end of the one
  // before: after a row ending at 14 the next may start at 15 or later, so gaps are allowed but
  // overlaps are not.
  int last = -1;
  for (const GameEffectCatalogueRow* row = GameEffectCatalogue::begin(); row != GameEffectCatalogue::end();
       ++row) {
    EXPECT_GT(row->firstType, last);
    EXPECT_LE(row->firstType, row->lastType);
    last = row->lastType;
    if (row->effect != nullptr) {
      EXPECT_TRUE(GameEffectFactory::Has(row->effect)) << row->effect;
    }
    if (row->lowerEffect != nullptr) {
      EXPECT_TRUE(GameEffectFactory::Has(row->lowerEffect)) << row->lowerEffect;
    }
    // Holds in both directions: a row lacks a class exactly when its placement is the flight to
    // the caster. A new row of that placement must leave effect null, and any other row must name
    // a class.
    EXPECT_EQ(row->effect == nullptr, row->placement == GameEffectCatalogueRow::E_FLY_TO_CASTER);
  }
  // Types in gaps between rows, plus the values just outside the range at both ends. 549 and 552,
  // for example, enclose 551, which has a row and is played as a dice effect further down.
  for (int type : {2,   3,   5,   6,   10,  15,  18,  22,  34,  38,  72,  99,  107, 110,
                   113, 114, 136, 299, 302, 399, 402, 499, 508, 549, 552, 600, -1})
    EXPECT_EQ(GameEffectCatalogue::Find(type), nullptr) << type;
  EXPECT_STREQ(GameEffectCatalogue::Find(14)->effect, "GameEffectDelay");
  EXPECT_STREQ(GameEffectCatalogue::Find(53)->effect, "GameEffectSkillWound");
}

TEST_F(GameEffectCatalogueTest, OneEffectAndOneSoundPerTarget) {
  // The null entry must be skipped without stopping the loop over targets: four entries give three
  // effects and three sounds.
  std::vector<zivo::Node*> targets = {Spot(Vec2(100, 600)), nullptr, Spot(Vec2(300, 600)),
                                      Spot(Vec2(500, 600))};
  Player()->PlayEffect(nullptr, targets, 0, -1);
  for (zivo::Node* target : targets) {
    if (target) {
      EXPECT_EQ(EffectNames(target), std::vector<std::string>{"GameEffectNormalAttack"});
    }
  }
  EXPECT_EQ(Sounds(), std::vector<std::string>(3, "PhyAtt.wav"));
  // The first request still holds the player, so without Clear the next one would be queued and
  // the sound check would pass without testing anything.
  Player()->Clear();
  Player()->PlayEffect(nullptr, {targets[0]}, 105, -1);
  // The sound list grows over the whole test, so an unchanged 3 means that type 105 added none.
  EXPECT_EQ(Sounds().size(), 3u) << "a row without a sound plays none";
}

TEST_F(GameEffectCatalogueTest, RulesOfParticularTypes) {
  zivo::Node* layer = zivo::Node::create();
  scene->addChild(layer, 50);
  // withLayer says whether the player has an effect layer at all, onLayer where the effect must
  // end up. refresh and shownParam are what the created effect must report.
  struct Case {
    const char* what;
    int type;
    int param;
    float targetY;
    bool withLayer;
    const char* effect;
    bool onLayer;
    bool refresh;
    int shownParam;
  };
  // The first two cases pin the turning point of the effects placed above: a target at y 501 gets
  // the plain class, one at 500 already the reversed one. For types 66 and 69 the parameter
  // decides instead: combo 0 does not refresh the card while -5 does, and a boomerang goes on the
  // layer with 1 but stays on the target with -1.
  const Case cases[] = {
      {"Asura over a high target", 65, -1, 501, true, "GameEffectSkillAsura", true, true, -1},
      {"Asura over a low target turns over", 65, -1, 500, true, "GameEffectSkillAsura_reverse", true, true,
       -1},
      {"Bola likewise", 71, -1, 400, true, "GameEffectSkillBola_reverse", true, true, -1},
      {"above without a layer", 65, -1, 600, false, "GameEffectSkillAsura", false, true, -1},
      {"combo 0 keeps the values", 66, 0, 400, true, "GameEffectSkillCombo", false, false, 0},
      {"combo -5 refreshes", 66, -5, 400, true, "GameEffectSkillCombo", false, true, -5},
      {"boomerang return stays on the target", 69, -1, 400, true, "GameEffectBoomerang", false, true, -1},
      {"boomerang throw goes on the layer", 69, 1, 400, true, "GameEffectBoomerang", true, true, 1},
      {"copy skill does not refresh", 60, -1, 400, true, "GameEffectSkillCopySkill", false, false, -1},
      {"dice keep their number", 551, 4, 400, true, "GameEffectSkillDiceLucky", false, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player()->Clear();
    // Has to be set before PlayEffect, since the request plays at once and picks its parent then.
    Player()->SetAboveEffectNode(c.withLayer ? layer : nullptr);
    zivo::Node* target = Spot(Vec2(320, c.targetY));
    // The layer is shared by the cases, unlike the target, so effects of the previous case must go
    // or the count of one below would fail.
    layer->removeAllChildren();
    Player()->PlayEffect(nullptr, {target}, c.type, c.param);
    std::vector<GameEffect*> effects = Effects(c.onLayer ? layer : target);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->getName(), c.effect);
    EXPECT_EQ(effects[0]->getRefreshCard(), c.refresh);
    EXPECT_EQ(effects[0]->getParam(), c.shownParam);
  }
}

TEST_F(GameEffectCatalogueTest, EveryEffectClassPlaysFromThePlaceholderArt) {
  // Must exist before the first effect is created, or messages logged during creation would be
  // lost.
  testsupport::LogCapture log;
  for (const std::string& name : GameEffectFactory::Names()) {
    SCOPED_TRACE(name);
    zivo::Node* target = Spot(Vec2(320, 480));
    GameEffect* effect = GameEffectFactory::Create(name, target, 3);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getName(), name);
    target->addChild(effect);
  }
  // Creation alone is not enough: the first step runs the hook of each effect, which may load more
  // art.
  step(3);
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find("not exists"), std::string::npos) << line;
    EXPECT_EQ(line.find("unknown effect"), std::string::npos) << line;
  }
  // An unknown name yields null and a log line, so callers have to check the result. It comes
  // after the scan above, which would otherwise trip over this very message.
  EXPECT_EQ(GameEffectFactory::Create("GameEffectNothingLikeIt", nullptr), nullptr);
  EXPECT_TRUE(log.contains("unknown effect class GameEffectNothingLikeIt"));
}

}  // namespace
