/*
 * Maps a battle effect's type number to a constant row and builds the effect that the row names. A
 * caller gets a row from Find, or walks them all from begin to end, and passes it to Build, which
 * chooses between the normal effect and the one for lower targets and leaves construction to
 * GameEffectFactory. Build hands on just the name, the target and the parameter, so sound, times,
 * placement and refresh stay in the row for the caller to apply. The table is constant and holds
 * no state between calls.
 */
#include "battle/GameEffectCatalogue.h"

#include <algorithm>
#include <iterator>

#include "battle/GameEffectFactory.h"
#include "engine/scene/Node.h"

namespace {

using Row = GameEffectCatalogueRow;
// A short name that keeps the table's columns narrow. Scaled times may be negative, which shortens
// the hold: type 56 has a wait of -0.35 and type 400 an extra of -0.4.
constexpr auto S = GameEffectTime::Scaled;
// Used for waits that are given as fixed times: 1.5 for types 4, 7 and 8, and 1.2 for types 500 to
// 502 and 504 to 507. Type 503 sits among them but has a scaled 2.0, so the block cannot be
// changed as one.
constexpr auto Fixed = GameEffectTime::Fixed;
// Zero fills a time column that changes nothing. As a fixed time it is the same for both columns,
// so one constant serves wait and extra.
constexpr GameEffectTime kNone = Fixed(0);
// Marks a row without a sound of its own, such as the delay row for types 13 and 14. It has to
// differ from the numbers in Sound below, since both go into the same column.
constexpr int kNoSound = Row::kNoSound;
// The usual placement. GameEffect sets its position to half the target's content size, which is
// the target's centre when the effect is the target's child.
constexpr Row::Placement kTarget = Row::E_ON_TARGET;
// Used by types 57, 58, 65, 67, 71 and 401. The position set by initWithTarget is in the target's
// own space, so an effect that is not the target's child needs its position set again.
constexpr Row::Placement kAbove = Row::E_ABOVE;
// Used by the boomerang alone, type 69, whose placement hangs on the parameter: -1 is the short
// return on the card, while 1 and other values are throws that go on the effect layer.
constexpr Row::Placement kAboveWithParam = Row::E_ABOVE_WITH_PARAM;
// Used by type 300 alone. That row names no effect, so Build returns null for it, and a caller has
// to deal with this placement without an effect object.
constexpr Row::Placement kFlyToCaster = Row::E_FLY_TO_CASTER;
// Agrees with GameEffect's own default, where the first step updates the card's values.
constexpr Row::Refresh kYes = Row::E_REFRESH;
// An effect starts with its refresh on and Build does not read this column, so the choice has to
// reach the effect through setRefreshCard before its first step.
constexpr Row::Refresh kNo = Row::E_NO_REFRESH;
// Leaves the choice to the parameter, and type 66 is the one row that uses it. A parameter of -1,
// the value GameEffect starts with, counts as negative; 0 does not.
constexpr Row::Refresh kWhenNegative = Row::E_REFRESH_WHEN_PARAM_NEGATIVE;

// Sounds of CGSoundManager's table.
enum Sound {
  // The values are numbers in the sound manager's table, so they are written out and must not
  // shift when a name is added. The enum stays unscoped so that one column can take these names as
  // well as the plain int kNoSound.
  kCopperWall = 1,
  // Shared by types 0, 11 and 47, so another number here changes all three.
  kPhyAtt = 2,
  kPhyDodge = 3,
  // Shared by types 28, 40 and 68 and by the boomerang, type 69.
  kPhyShield = 4,
  // Played for types 9 and 46, which build different effects.
  kRockFall = 5,
  // The numbering jumps from 5 to 7. Closing the gap would move this and the later names to other
  // sounds.
  kWeaken = 7,
  // Covers the row for types 16 and 17 and the three chain rows, 56 to 58.
  kLighting = 8,
  // Shared by types 41, 54 and 63.
  kFire = 9,
  kStun = 10,
  kNoAttack = 11,
  // Shared by types 21 and 59.
  kNoMagic = 12,
  // Shared by type 32 and its static counterpart, type 100.
  kAlienate = 13,
  // Type 121 uses it as well as type 111, so it is not tied to sending back alone.
  kSendBack = 14,
  kShot = 15,
  // Used by type 44 and by the row that covers both 52 and 53.
  kPoison = 16,
  // Shared by types 42, 64 to 67 and 71. Apart from 42, these rows also add an extra time, from
  // 0.3 to 1.7.
  kExcute = 17,
  // The most widely shared sound, used well beyond attack boosts: types 23, 48, 55 and 61, many
  // static effects from 101 to 134, and type 301. A different sound for one of them belongs in its
  // row, not here.
  kAttackUp = 18,
  // Used by type 26 and also by type 401, which is placed above.
  kHeal = 19,
  // Shared by types 27, 115, 124 and 125.
  kRevive = 20,
  kRecover = 21,
  kCover = 22,
  // Shared by types 33, 35, 106 and 119.
  kMagicDodge = 23,
  kMagicShield = 24,
  // Also the sound of the copy effects, types 60 and 62, besides 31, 50, 51 and 70.
  kDrainHP = 25,
  kDoubleAttack = 26,
  kPhyReflect = 27,
  // Type 1 plays this while type 25 plays kDoubleAttack, though both build
  // GameEffectSkillDoubleAttack: the sound follows the type, not the effect class.
  kPierceWall = 28,
  kHpUp = 29,
  kMirrorShield = 30,
};

// Ordered by type. Wait: the change of the hold for every target; extra: added once with the base hold.
// clang-format off
const Row kRows[] = {
//   types       effect (and the one for lower targets)                             sound          wait          extra         placed           refresh
    {0,   0,     "GameEffectNormalAttack", nullptr,                                 kPhyAtt,       kNone,        kNone,        kTarget,         kYes},
    {1,   1,     "GameEffectSkillDoubleAttack", nullptr,                            kPierceWall,   kNone,        kNone,        kTarget,         kYes},
    {4,   4,     "GameEffectStrategyRare2", nullptr,                                kNoSound,      Fixed(1.5f),  kNone,        kTarget,         kYes},
    {7,   7,     "GameEffectStrategyRare1", nullptr,                                kNoSound,      Fixed(1.5f),  kNone,        kTarget,         kYes},
    {8,   8,     "GameEffectStrategyRare0", nullptr,                                kNoSound,      Fixed(1.5f),  kNone,        kTarget,         kYes},
    {9,   9,     "GameEffectSkillAttackPlayer", nullptr,                            kRockFall,     kNone,        kNone,        kTarget,         kYes},
    {11,  11,    "GameEffectNormalAttack", nullptr,                                 kPhyAtt,       kNone,        kNone,        kTarget,         kYes},
    {12,  12,    "GameEffectNone", nullptr,                                         kNoSound,      kNone,        kNone,        kTarget,         kYes},
    {13,  14,    "GameEffectDelay", nullptr,                                        kNoSound,      kNone,        kNone,        kTarget,         kYes},
    {16,  17,    "GameEffectSkillSingleDamage", nullptr,                            kLighting,     kNone,        kNone,        kTarget,         kYes},
    {19,  19,    "GameEffectStun", nullptr,                                         kStun,         kNone,        kNone,        kTarget,         kYes},
    {20,  20,    "GameEffectNoAttack", nullptr,                                     kNoAttack,     kNone,        kNone,        kTarget,         kYes},
    {21,  21,    "GameEffectNoMagic", nullptr,                                      kNoMagic,      kNone,        kNone,        kTarget,         kYes},
    {23,  23,    "GameEffectSkillAttackUp", nullptr,                                kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {24,  24,    "GameEffectSkillAttackDown", nullptr,                              kWeaken,       kNone,        kNone,        kTarget,         kYes},
    {25,  25,    "GameEffectSkillDoubleAttack", nullptr,                            kDoubleAttack, kNone,        kNone,        kTarget,         kYes},
    {26,  26,    "GameEffectSkillHeal", nullptr,                                    kHeal,         kNone,        kNone,        kTarget,         kYes},
    {27,  27,    "GameEffectSkillRevive", nullptr,                                  kRevive,       kNone,        kNone,        kTarget,         kYes},
    {28,  28,    "GameEffectReduceNormalDamage", nullptr,                           kPhyShield,    kNone,        kNone,        kTarget,         kYes},
    {29,  29,    "GameEffectSkillCover", nullptr,                                   kCover,        kNone,        kNone,        kTarget,         kYes},
    {30,  30,    "GameEffectSkillShot", nullptr,                                    kShot,         kNone,        kNone,        kTarget,         kYes},
    {31,  31,    "GameEffectSkillDrainHP", nullptr,                                 kDrainHP,      kNone,        kNone,        kTarget,         kYes},
    {32,  32,    "GameEffectSkillAlienate", nullptr,                                kAlienate,     kNone,        kNone,        kTarget,         kYes},
    {33,  33,    "GameEffectSkillAntiAffliction", nullptr,                          kMagicDodge,   kNone,        kNone,        kTarget,         kYes},
    {35,  35,    "GameEffectSkillMagicDodge", nullptr,                              kMagicDodge,   kNone,        kNone,        kTarget,         kYes},
    {36,  36,    "GameEffectSkillReduceMagicDamage", nullptr,                       kMagicShield,  kNone,        kNone,        kTarget,         kYes},
    {37,  37,    "GameEffectSkillReflect", nullptr,                                 kMirrorShield, kNone,        kNone,        kTarget,         kYes},
    {39,  39,    "GameEffectSkillWall", nullptr,                                    kCopperWall,   kNone,        kNone,        kTarget,         kYes},
    {40,  40,    "GameEffectSkillReduceNormalDamageLimit", nullptr,                 kPhyShield,    kNone,        kNone,        kTarget,         kYes},
    {41,  41,    "GameEffectSkillBurn", nullptr,                                    kFire,         kNone,        kNone,        kTarget,         kYes},
    {42,  42,    "GameEffectSkillExcute", nullptr,                                  kExcute,       kNone,        kNone,        kTarget,         kYes},
    {43,  43,    "GameEffectSkillHpUp", nullptr,                                    kHpUp,         kNone,        kNone,        kTarget,         kYes},
    {44,  44,    "GameEffectSkillPoison", nullptr,                                  kPoison,       kNone,        kNone,        kTarget,         kYes},
    {45,  45,    "GameEffectSkillRecover", nullptr,                                 kRecover,      kNone,        kNone,        kTarget,         kYes},
    {46,  46,    "GameEffectSkillStone", nullptr,                                   kRockFall,     kNone,        kNone,        kTarget,         kYes},
    {47,  47,    "GameEffectSkillSplashAttack", nullptr,                            kPhyAtt,       kNone,        kNone,        kTarget,         kYes},
    {48,  48,    "GameEffectSkillAttackUp2", nullptr,                               kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {49,  49,    "GameEffectSkillNormalReflect", nullptr,                           kPhyReflect,   kNone,        kNone,        kTarget,         kYes},
    {50,  50,    "GameEffectSkillAbsorbNormal", nullptr,                            kDrainHP,      kNone,        kNone,        kTarget,         kYes},
    {51,  51,    "GameEffectSkillAbsorbMagic", nullptr,                             kDrainHP,      kNone,        kNone,        kTarget,         kYes},
    {52,  53,    "GameEffectSkillWound", nullptr,                                   kPoison,       kNone,        kNone,        kTarget,         kYes},
    {54,  54,    "GameEffectSkillBoom", nullptr,                                    kFire,         kNone,        kNone,        kTarget,         kYes},
    {55,  55,    "GameEffectSkillCdChange", nullptr,                                kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {56,  56,    "GameEffectChainLightingMother", nullptr,                          kLighting,     S(-0.35f),    kNone,        kTarget,         kYes},
    {57,  57,    "GameEffectChainLightingSon_L", nullptr,                           kLighting,     S(-0.45f),    kNone,        kAbove,          kYes},
    {58,  58,    "GameEffectChainLightingSon_R", nullptr,                           kLighting,     S(-0.45f),    kNone,        kAbove,          kYes},
    {59,  59,    "GameEffectSkillNoPassive", nullptr,                               kNoMagic,      kNone,        kNone,        kTarget,         kYes},
    {60,  60,    "GameEffectSkillCopySkill", nullptr,                               kDrainHP,      kNone,        S(0.4f),      kTarget,         kNo},
    {61,  61,    "GameEffectSkillStorm", nullptr,                                   kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {62,  62,    "GameEffectSkillCopyAttribute", nullptr,                           kDrainHP,      kNone,        S(0.4f),      kTarget,         kNo},
    {63,  63,    "GameEffectSkillInferno", nullptr,                                 kFire,         kNone,        kNone,        kTarget,         kYes},
    {64,  64,    "GameEffectSkillCleave", nullptr,                                  kExcute,       kNone,        S(1.0f),      kTarget,         kYes},
    {65,  65,    "GameEffectSkillAsura", "GameEffectSkillAsura_reverse",            kExcute,       kNone,        S(0.7f),      kAbove,          kYes},
    {66,  66,    "GameEffectSkillCombo", nullptr,                                   kExcute,       kNone,        S(1.5f),      kTarget,         kWhenNegative},
    {67,  67,    "GameEffectSkillSpine", nullptr,                                   kExcute,       kNone,        S(1.7f),      kAbove,          kYes},
    {68,  68,    "GameEffectSkillAddShield", nullptr,                               kPhyShield,    kNone,        S(0.4f),      kTarget,         kYes},
    {69,  69,    "GameEffectBoomerang", nullptr,                                    kPhyShield,    kNone,        S(0.5f),      kAboveWithParam, kYes},
    {70,  70,    "GameEffectSkillReap", nullptr,                                    kDrainHP,      kNone,        kNone,        kTarget,         kYes},
    {71,  71,    "GameEffectSkillBola", "GameEffectSkillBola_reverse",              kExcute,       kNone,        S(0.3f),      kAbove,          kYes},
    {100, 100,   "GameEffectStaticAlienate", nullptr,                               kAlienate,     kNone,        kNone,        kTarget,         kYes},
    {101, 101,   "GameEffectStaticCounter", nullptr,                                kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {102, 102,   "GameEffectStaticCoverLink", nullptr,                              kCover,        kNone,        kNone,        kTarget,         kYes},
    {103, 103,   "GameEffectStaticDodge", nullptr,                                  kPhyDodge,     kNone,        kNone,        kTarget,         kYes},
    {104, 104,   "GameEffectStaticDoubleAttack", nullptr,                           kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {105, 105,   "GameEffectStaticExcute", nullptr,                                 kNoSound,      kNone,        kNone,        kTarget,         kYes},
    {106, 106,   "GameEffectStaticMagicDodge", nullptr,                             kMagicDodge,   kNone,        kNone,        kTarget,         kYes},
    {111, 111,   "GameEffectStaticSendBack", nullptr,                               kSendBack,     kNone,        kNone,        kTarget,         kYes},
    {112, 112,   "GameEffectStaticSplashAttack", nullptr,                           kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {115, 115,   "GameEffectStaticRevive", nullptr,                                 kRevive,       S(0.05f),     kNone,        kTarget,         kYes},
    {116, 116,   "GameEffectStaticRecover", nullptr,                                kNoSound,      kNone,        kNone,        kTarget,         kYes},
    {117, 117,   "GameEffectStaticRecoverAll", nullptr,                             kNoSound,      kNone,        kNone,        kTarget,         kYes},
    {118, 118,   "GameEffectStaticCover", nullptr,                                  kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {119, 119,   "GameEffectStaticResist", nullptr,                                 kMagicDodge,   kNone,        kNone,        kTarget,         kYes},
    {120, 120,   "GameEffectStaticCdReduce", nullptr,                               kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {121, 121,   "GameEffectStaticCdIncrease", nullptr,                             kSendBack,     kNone,        kNone,        kTarget,         kYes},
    {122, 122,   "GameEffectStaticCopyAttribute", nullptr,                          kAttackUp,     kNone,        kNone,        kTarget,         kNo},
    {123, 123,   "GameEffectStaticCopySkill", nullptr,                              kAttackUp,     kNone,        kNone,        kTarget,         kNo},
    {124, 124,   "GameEffectStaticFakeDie", nullptr,                                kRevive,       kNone,        kNone,        kTarget,         kYes},
    {125, 125,   "GameEffectStaticHelp", nullptr,                                   kRevive,       kNone,        kNone,        kTarget,         kYes},
    {126, 126,   "GameEffectStaticChainLighting", nullptr,                          kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {127, 127,   "GameEffectStaticNoPassive", nullptr,                              kAttackUp,     kNone,        kNone,        kTarget,         kYes},
    {128, 128,   "GameEffectStaticErupt", nullptr,                                  kAttackUp,     kNone,        kNone,        kTarget,         kNo},
    {129, 129,   "GameEffectStaticGuard", nullptr,                                  kAttackUp,     kNone,        kNone,        kTarget,         kNo},
    {130, 130,   "GameEffectStaticTiming", nullptr,                                 kAttackUp,     kNone,        kNone,        kTarget,         kNo},
    {131, 131,   "GameEffectStaticLucky", nullptr,                                  kAttackUp,     kNone,        kNone,        kTarget,         kNo},
    {132, 132,   "GameEffectStaticDoom", nullptr,                                   kAttackUp,     kNone,        kNone,        kTarget,         kNo},
    {133, 133,   "GameEffectStaticSneak", nullptr,                                  kAttackUp,     kNone,        kNone,        kTarget,         kNo},
    {134, 134,   "GameEffectStaticReap", nullptr,                                   kAttackUp,     kNone,        kNone,        kTarget,         kNo},
    {135, 135,   "GameEffectStaticBoomerangCast", nullptr,                          kNoSound,      kNone,        S(-0.35f),    kTarget,         kNo},
    {300, 300,   nullptr, nullptr,                                                  kNoSound,      kNone,        kNone,        kFlyToCaster,    kNo},
    {301, 301,   "GameEffectCoopreteTextEffect", nullptr,                           kAttackUp,     kNone,        kNone,        kTarget,         kNo},
    {400, 400,   "GameEffectSpecialFlower_1", nullptr,                              kNoSound,      kNone,        S(-0.4f),     kTarget,         kNo},
    {401, 401,   "GameEffectSpecialFlower_2", nullptr,                              kHeal,         kNone,        S(0.4f),      kAbove,          kNo},
    {500, 500,   "GameEffectCastEffect", nullptr,                                   kNoSound,      Fixed(1.2f),  kNone,        kTarget,         kNo},
    {501, 501,   "GameEffectCastEffectXiaoQiao", nullptr,                           kNoSound,      Fixed(1.2f),  kNone,        kTarget,         kNo},
    {502, 502,   "GameEffectCastEffectWangYi", nullptr,                             kNoSound,      Fixed(1.2f),  kNone,        kTarget,         kNo},
    {503, 503,   "GameEffectCastEffectFlower_2", nullptr,                           kNoSound,      S(2.0f),      kNone,        kTarget,         kNo},
    {504, 504,   "GameEffectCastEffectGuojia", nullptr,                             kNoSound,      Fixed(1.2f),  kNone,        kTarget,         kNo},
    {505, 505,   "GameEffectCastEffectZhouyu", nullptr,                             kNoSound,      Fixed(1.2f),  kNone,        kTarget,         kNo},
    {506, 506,   "GameEffectCastEffectGuanYu", nullptr,                             kNoSound,      Fixed(1.2f),  kNone,        kTarget,         kNo},
    {507, 507,   "GameEffectCastEffectZhangLiao", nullptr,                          kNoSound,      Fixed(1.2f),  kNone,        kTarget,         kNo},
    {550, 550,   "GameEffectSkillDiceDoom", nullptr,                                kNoSound,      kNone,        S(2.0f),      kTarget,         kNo},
    {551, 551,   "GameEffectSkillDiceLucky", nullptr,                               kNoSound,      kNone,        S(2.0f),      kTarget,         kNo},
};
// clang-format on

}  // namespace

// The rows have static storage, so pointers to them stay valid for the whole run and must not be
// freed.
const GameEffectCatalogueRow* GameEffectCatalogue::begin() { return std::begin(kRows); }

// Points one past the last row, so it must not be dereferenced; Find uses it as its mark for no
// match.
const GameEffectCatalogueRow* GameEffectCatalogue::end() { return std::end(kRows); }

// Returns null for a type in no row, and Build takes a reference, so the result has to be tested
// before it is passed on. A type in a shared row gets that row: 13 and 14 give the same pointer.
const GameEffectCatalogueRow* GameEffectCatalogue::Find(int type) {
  // A binary search for the first row whose last type is not below the wanted one. It relies on
  // the rows being in ascending order without overlaps; a row added out of place could make its
  // own type or others impossible to find.
  const Row* row =
      std::lower_bound(begin(), end(), type, [](const Row& r, int wanted) { return r.lastType < wanted; });
  // The search checks just the upper end of a range, so the lower end is tested here. Type 17
  // stops at the row 16 to 17 and matches. Type 15 stops at the same row, but 16 is above 15, so
  // the result is null. Type 600 runs to the end, which is tested first because that position
  // holds no row.
  return row != end() && row->firstType <= type ? row : nullptr;
}

// The parameter goes to the factory unchanged, and it plays no part in the choice between the two
// effect names.
GameEffect* GameEffectCatalogue::Build(const GameEffectCatalogueRow& row, zivo::Node* target, int param) {
  // Type 300 ends here. Null is therefore a normal result for a valid row and does not mean that
  // the type is unknown.
  if (row.effect == nullptr) return nullptr;
  // Three conditions must hold for the lower variant: the row has one, as types 65 and 71 do,
  // there is a target, and its y is at or below the limit. A target exactly on the limit counts as
  // lower. The null test comes before the position is read, and without a target the normal effect
  // is used.
  const bool lower =
      row.lowerEffect != nullptr && target != nullptr && target->getPositionY() <= kLowerTargetMaxY;
  // The factory finds the effect by its name as text, so a name in the table has to match the
  // factory's spelling exactly, and the compiler will not notice a mistyped one.
  return GameEffectFactory::Create(lower ? row.lowerEffect : row.effect, target, param);
}
