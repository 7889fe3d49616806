/*
 * Maps the class name of a picture-only battle effect to the constants that describe it: lifetime,
 * picture, scale, offset and the few ways it departs from the plain case. Small constexpr builders
 * turn a short notation into picture descriptions, and the table rows are written with them. Find
 * looks a row up by name over the same range that begin and end expose. The table is const, so the
 * pointers handed out stay valid and their contents do not change.
 */
#include "battle/GameEffectClassTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Short names for the two kinds of duration, so that a row fits on one line. The kind chosen for a
// lifetime is independent of the picture's speedScaled flag, which the builders below set.
constexpr auto S = GameEffectTime::Scaled;
// In the strategy rows this goes with SheetAtFixedPace, so lifetime and frames keep the same
// relation at whatever battle speed: 7 frames of 0.1 s fill 0.7 of the 2 seconds.
constexpr auto Fixed = GameEffectTime::Fixed;
using Info = GameEffectClassInfo;
using Picture = GameEffectPicture;

// A sheet played once at the battle speed, and its variants.
constexpr Picture Sheet(const char* name, int frames, float delay) {
  // Values are matched to the members of GameEffectPicture by position. The last two, loop and
  // speedScaled, are both bool, so swapping them would compile and silently change the playback. A
  // row's lifetime is written separately, not computed from these numbers: NormalAttack runs 13 x
  // 0.05 = 0.65 s in a lifetime of 0.7 s, so a change of frames or delay calls for a look at the
  // lifetime too.
  return Picture{Picture::E_SHEET, name, frames, delay, false, true};
}
// Differs from Sheet only in the loop flag. One pass of skl_fls_1 takes 18 x 0.05 = 0.9 s, the
// same figure as the lifetime in its row.
constexpr Picture SheetLooping(const char* name, int frames, float delay) {
  return Picture{Picture::E_SHEET, name, frames, delay, true, true};
}
// Clears speedScaled, so the delay counts as written whatever the battle speed. The picture plays
// once unless the caller asks for a loop, as kStrategyLight does.
constexpr Picture SheetAtFixedPace(const char* name, int frames, float delay, bool loop = false) {
  return Picture{Picture::E_SHEET, name, frames, delay, loop, false};
}
// Here the name is a folder of numbered files instead of a sheet, but the frame arithmetic is the
// same: Wall takes 35 x 0.04 = 1.4 s, exactly its lifetime.
constexpr Picture Files(const char* folder, int frames, float delay) {
  return Picture{Picture::E_FILES, folder, frames, delay, false, true};
}
// Only source and image are set. frames and delayPerFrame stay 0, so code that uses a picture has
// to branch on source before it relies on either of them.
constexpr Picture Caption(const char* image) { return Picture{Picture::E_CAPTION, image}; }
// Leaves source at E_NONE and name at null, so source must be checked before name is used. The
// row's lifetime still counts: GameEffectNone and GameEffectDelay differ only in theirs, S(0.001f)
// against S(0.5f).
constexpr Picture Nothing() { return Picture{}; }

// Frame 14 of the spine attack is held for five frame times.
constexpr int kSpineRepeats[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 1};
// Written out in full because Sheet takes no repeats. The shown-times add up to 13 + 5 + 1 = 19,
// so the picture takes 19 x 0.12 = 2.28 s and fits the lifetime of S(2.3f); the 15 frames alone
// would give 1.8 s. repeatCount follows the array's size, but the frame count is typed by hand and
// has to be kept equal to it. The picture holds a pointer to the array, not a copy.
constexpr Picture kSpine{Picture::E_SHEET,
                         "skl_spine",
                         15,
                         0.12f,
                         false,
                         true,
                         kSpineRepeats,
                         static_cast<int>(std::size(kSpineRepeats))};
// Shared by the three strategy rows as their second picture. One pass lasts 6 x 0.1 = 0.6 s while
// the effect lives 2 s, so without the loop it would run out early.
constexpr Picture kStrategyLight = SheetAtFixedPace("BingFaLight", 6, 0.1f, true);

// GameEffectChainLightingSon_R uses this with the same sheet as GameEffectChainLightingSon_L and
// the x offset negated, -62 for 62. The two rows are a pair, so change their offsets together.
constexpr Info::Turn kMirror = Info::E_TURN_MIRROR;
// Goes with a negated y offset in the _reverse rows: GameEffectSkillAsura sits at -100 and its
// reverse at 100, with sheet, timing and scale unchanged.
constexpr Info::Turn kUpsideDown = Info::E_TURN_UPSIDE_DOWN;
// The default, spelled out because a row is filled by position and cannot skip a field.
// GameEffectSkillRevive has nothing to turn but must state this to reach raisesTarget.
constexpr Info::Turn kFlat = Info::E_TURN_NONE;
// Chosen by the three rows with Cd in their names. firstStep holds a single value, so this
// replaces the refresh of values and does not add to it.
constexpr Info::FirstStep kPrepareTurns = Info::E_UPDATE_PREPARE_TURNS;
constexpr Info::FirstStep kValues = Info::E_REFRESH_VALUES;

// One row per class: lifetime, picture (sheet or files: frames x seconds per frame), scale, offset from the
// target's centre, and where a class differs, its turn, first-step hook, raise and second picture.
// clang-format off
const Info kClasses[] = {
//   class                                     lifetime     picture                                       scale  offset       other
    {"GameEffectNormalAttack",                 S(0.7f),     Sheet("NormalAttack", 13, 0.05f),             2,     {}},
    {"GameEffectStrategyRare2",                Fixed(2),    SheetAtFixedPace("BingFa", 7, 0.1f),          1,     {},          kFlat, kValues, false, kStrategyLight},
    {"GameEffectStrategyRare1",                Fixed(2),    SheetAtFixedPace("BingFa2", 7, 0.1f),         1,     {},          kFlat, kValues, false, kStrategyLight},
    {"GameEffectStrategyRare0",                Fixed(2),    SheetAtFixedPace("BingFa3", 7, 0.1f),         1,     {},          kFlat, kValues, false, kStrategyLight},
    {"GameEffectSkillAttackPlayer",            S(0.8f),     SheetAtFixedPace("lapidation", 8, 0.1f),      2.5f,  {}},
    {"GameEffectNone",                         S(0.001f),   Nothing(),                                    1,     {}},
    {"GameEffectDelay",                        S(0.5f),     Nothing(),                                    1,     {}},
    {"GameEffectSkillSingleDamage",            S(0.6f),     Sheet("Lighting", 5, 0.1f),                   2,     {}},
    {"GameEffectStun",                         S(0.7f),     Sheet("Stun", 12, 0.05f),                     1.5f,  {}},
    {"GameEffectNoAttack",                     S(0.6f),     Sheet("NoAttack", 9, 0.06f),                  2,     {10, 10}},
    {"GameEffectNoMagic",                      S(0.6f),     Sheet("NoMagic", 9, 0.06f),                   2,     {}},
    {"GameEffectSkillAttackUp",                S(0.8f),     Sheet("AttackUp", 16, 0.05f),                 2,     {}},
    {"GameEffectSkillAttackDown",              S(0.7f),     Sheet("Weaken", 12, 0.05f),                   2,     {}},
    {"GameEffectSkillDoubleAttack",            S(0.7f),     Sheet("DoubleAttack", 11, 0.06f),             2,     {}},
    {"GameEffectSkillHeal",                    S(1.1f),     Sheet("Heal", 22, 0.05f),                     4,     {0, 50}},
    {"GameEffectReduceNormalDamage",           S(0.7f),     Sheet("Shield", 14, 0.05f),                   2,     {}},
    {"GameEffectSkillRevive",                  S(0.9f),     Sheet("Revive", 18, 0.05f),                   1.5f,  {0, 30},     kFlat, kValues, true},
    {"GameEffectSkillCover",                   S(0.9f),     Files("Cover", 17, 0.05f),                    2,     {}},
    {"GameEffectSkillShot",                    S(1.1f),     Sheet("Shot", 22, 0.05f),                     1.3f,  {130, 20}},
    {"GameEffectSkillDrainHP",                 S(0.7f),     Sheet("DrainHp", 12, 0.05f),                  2,     {35, 50}},
    {"GameEffectSkillAlienate",                S(0.9f),     Sheet("Alienate", 17, 0.05f),                 4,     {}},
    {"GameEffectSkillAntiAffliction",          S(1.2f),     Sheet("AntiAffliction", 26, 0.04f),           2,     {}},
    {"GameEffectSkillMagicDodge",              S(0.9f),     Files("MagicDodge", 17, 0.05f),               4,     {}},
    {"GameEffectSkillReduceMagicDamage",       S(0.8f),     Sheet("MagicShield", 13, 0.05f),              2,     {10, -30}},
    {"GameEffectSkillReflect",                 S(0.6f),     Sheet("MirrorShield", 11, 0.05f),             4,     {}},
    {"GameEffectSkillWall",                    S(1.4f),     Files("Wall", 35, 0.04f),                     4,     {}},
    {"GameEffectSkillReduceNormalDamageLimit", S(0.9f),     Sheet("Shields", 17, 0.05f),                  4,     {}},
    {"GameEffectSkillBurn",                    S(0.7f),     Sheet("Burn", 12, 0.05f),                     2,     {}},
    {"GameEffectSkillExcute",                  S(0.8f),     Sheet("Excute", 15, 0.05f),                   2,     {}},
    {"GameEffectSkillHpUp",                    S(1.1f),     Sheet("HpUp", 27, 0.04f),                     2,     {0, 50}},
    {"GameEffectSkillPoison",                  S(0.8f),     Sheet("Poison", 19, 0.04f),                   2,     {10, 10}},
    {"GameEffectSkillRecover",                 S(0.8f),     Sheet("Recover", 19, 0.04f),                  2,     {}},
    {"GameEffectSkillStone",                   S(0.7f),     Sheet("Stone", 8, 0.08f),                     2,     {}},
    {"GameEffectSkillSplashAttack",            S(0.7f),     Sheet("SplashAttack", 15, 0.05f),             1.4f,  {}},
    {"GameEffectSkillAttackUp2",               S(0.9f),     Sheet("AttackUp2", 18, 0.05f),                2,     {}},
    {"GameEffectSkillNormalReflect",           S(0.8f),     Sheet("NormalReflect", 16, 0.05f),            2,     {}},
    {"GameEffectSkillAbsorbNormal",            S(0.7f),     Sheet("ADTA", 12, 0.05f),                     2,     {}},
    {"GameEffectSkillAbsorbMagic",             S(0.7f),     Sheet("MDTA", 12, 0.05f),                     2,     {}},
    {"GameEffectSkillWound",                   S(1.0f),     Sheet("HPSDot", 20, 0.05f),                   2,     {}},
    {"GameEffectSkillBoom",                    S(0.9f),     Sheet("boom", 6, 0.15f),                      2,     {}},
    {"GameEffectSkillCdChange",                S(0.9f),     Sheet("AttackUp2", 18, 0.05f),                2,     {},          kFlat, kPrepareTurns},
    {"GameEffectStaticBoomerangCast",          S(0.4f),     Sheet("skl_bmr_1", 4, 0.1f),                  2,     {}},
    {"GameEffectChainLightingMother",          S(0.9f),     SheetLooping("skl_fls_1", 18, 0.05f),         2,     {0, 222}},
    {"GameEffectChainLightingSon_L",           S(0.8f),     Sheet("skl_fls_2", 16, 0.05f),                2,     {62, -2}},
    {"GameEffectChainLightingSon_R",           S(0.8f),     Sheet("skl_fls_2", 16, 0.05f),                2,     {-62, -2},   kMirror},
    {"GameEffectSkillNoPassive",               S(0.5f),     Sheet("NoSkill", 9, 0.05f),                   2,     {}},
    {"GameEffectSkillCopySkill",               S(1.2f),     Sheet("skl_lkn", 12, 0.1f),                   2,     {}},
    {"GameEffectSkillStorm",                   S(0.8f),     Sheet("skl_stm", 16, 0.05f),                  2,     {}},
    {"GameEffectSkillCopyAttribute",           S(1.2f),     Sheet("skl_lknBlu", 12, 0.1f),                2,     {}},
    {"GameEffectSkillInferno",                 S(0.9f),     Sheet("skl_firPlr", 18, 0.05f),               2,     {10, 25}},
    {"GameEffectSkillCleave",                  S(1.7f),     Sheet("skl_cleave", 14, 0.12f),               2,     {50, 0}},
    {"GameEffectSkillAsura",                   S(1.4f),     Sheet("skl_asura", 19, 0.07f),                2,     {0, -100}},
    {"GameEffectSkillAsura_reverse",           S(1.4f),     Sheet("skl_asura", 19, 0.07f),                2,     {0, 100},    kUpsideDown},
    {"GameEffectSkillAddShield",               S(1.1f),     Sheet("skl_shield_1", 11, 0.1f),              2,     {0, 0}},
    {"GameEffectSkillReap",                    S(1.0f),     Sheet("skl_reap", 19, 0.05f),                 2,     {0, 100}},
    {"GameEffectSkillBola",                    S(1.1f),     Sheet("skl_bola", 11, 0.1f),                  2,     {0, -100}},
    {"GameEffectSkillBola_reverse",            S(1.1f),     Sheet("skl_bola", 11, 0.1f),                  2,     {0, 100},    kUpsideDown},
    {"GameEffectSpecialFlower_1",              S(0.55f),    Sheet("skl_flr_1", 11, 0.05f),                2,     {-40, 120}},
    {"GameEffectSpecialFlower_2",              S(1.5f),     Sheet("skl_flr_2", 15, 0.1f),                 2,     {}},
    {"GameEffectCastEffectFlower_2",           S(2.2f),     Sheet("skl_flr_2", 22, 0.1f),                 1.3f,  {310, 370}},
    {"GameEffectSkillSpine",                   S(2.3f),     kSpine,                                       2,     {0, -30}},
    {"GameEffectSkillCurse",                   S(0.7f),     Sheet("curse", 14, 0.05f),                    2,     {}},
    // Base lifetime only: a fixed second and no picture.
    {"GameEffectMiss",                         Fixed(1),    Nothing(),                                    1,     {}},
    {"GameEffectFire",                         Fixed(1),    Nothing(),                                    1,     {}},
    {"GameEffectSkillCounter",                 Fixed(1),    Nothing(),                                    1,     {}},
    {"GameEffectSkillPoisonBlade",             Fixed(1),    Nothing(),                                    1,     {}},
    // Passive-skill captions: the image waits, rises and fades (GameEffect::createFadeEffect).
    {"GameEffectStaticAlienate",               S(1),        Caption("Effect/Static/Alienate.png"),        2,     {}},
    {"GameEffectStaticCounter",                S(1),        Caption("Effect/Static/Counter.png"),         2,     {}},
    {"GameEffectStaticCoverLink",              S(1),        Caption("Effect/Static/CoverLink.png"),       2,     {}},
    {"GameEffectStaticDodge",                  S(1),        Caption("Effect/Static/Dodge.png"),           2,     {}},
    {"GameEffectStaticDoubleAttack",           S(1),        Caption("Effect/Static/DoubleAttack.png"),    2,     {}},
    {"GameEffectStaticExcute",                 S(1),        Caption("Effect/Static/Excute.png"),          2,     {}},
    {"GameEffectStaticMagicDodge",             S(1),        Caption("Effect/Static/MagicDodge.png"),      2,     {}},
    {"GameEffectStaticSendBack",               S(1),        Caption("Effect/Static/SendBack.png"),        2,     {}},
    {"GameEffectStaticSplashAttack",           S(1),        Caption("Effect/Static/SplashAttack.png"),    2,     {}},
    {"GameEffectStaticRevive",                 S(1),        Caption("Effect/Static/Revive.png"),          2,     {}},
    {"GameEffectStaticRecover",                S(1),        Caption("Effect/Static/Recover.png"),         2,     {}},
    {"GameEffectStaticRecoverAll",             S(1),        Caption("Effect/Static/RecoverAll.png"),      2,     {}},
    {"GameEffectStaticCover",                  S(1),        Caption("Effect/Static/Cover.png"),           2,     {}},
    {"GameEffectStaticResist",                 S(1),        Caption("Effect/Static/skl_rst.png"),         2,     {}},
    {"GameEffectStaticCdReduce",               S(1),        Caption("Effect/Static/skl_speed.png"),       2,     {},          kFlat, kPrepareTurns},
    {"GameEffectStaticCdIncrease",             S(1),        Caption("Effect/Static/skl_stroll.png"),      2,     {},          kFlat, kPrepareTurns},
    {"GameEffectStaticCopyAttribute",          S(1),        Caption("Effect/Static/skl_likeness.png"),    2,     {}},
    {"GameEffectStaticCopySkill",              S(1),        Caption("Effect/Static/skl_copy.png"),        2,     {}},
    {"GameEffectStaticFakeDie",                S(1),        Caption("Effect/Static/skl_feigndeath.png"),  2,     {}},
    {"GameEffectStaticHelp",                   S(1),        Caption("Effect/Static/skl_shield.png"),      2,     {}},
    {"GameEffectStaticChainLighting",          S(1),        Caption("Effect/Static/skl_interlink.png"),   2,     {}},
    {"GameEffectStaticNoPassive",              S(1),        Caption("Effect/Static/skl_seal.png"),        2,     {}},
    {"GameEffectStaticErupt",                  S(1),        Caption("Effect/Static/Erupt.png"),           2,     {}},
    {"GameEffectStaticGuard",                  S(1),        Caption("Effect/Static/Guard.png"),           2,     {}},
    {"GameEffectStaticTiming",                 S(1),        Caption("Effect/Static/Timing.png"),          2,     {}},
    {"GameEffectStaticLucky",                  S(1),        Caption("Effect/Static/Lucky.png"),           2,     {}},
    {"GameEffectStaticDoom",                   S(1),        Caption("Effect/Static/Doom.png"),            2,     {}},
    {"GameEffectStaticSneak",                  S(1),        Caption("Effect/Static/Sneak.png"),           2,     {}},
    {"GameEffectStaticReap",                   S(1),        Caption("Effect/Static/Reap.png"),            2,     {}},
};
// clang-format on

}  // namespace

// Rows come in the order written above, not sorted by name. They have static storage, so the
// caller does not own them and must not delete them.
const GameEffectClassInfo* GameEffectClassTable::begin() { return std::begin(kClasses); }

// One past the last row: compare with it, never read it. It comes from the array's own size, so a
// new row needs no count updated.
const GameEffectClassInfo* GameEffectClassTable::end() { return std::end(kClasses); }

// The name is the key and must match exactly, including case, so renaming a row means renaming it
// wherever it is asked for. An unknown name gives null, which the caller has to check.
const GameEffectClassInfo* GameEffectClassTable::Find(const std::string& name) {
  // A linear scan that stops at the first match, so a second row with the same name would never be
  // found. The text is compared, not the pointers, which requires a non-null name in each row.
  const GameEffectClassInfo* row =
      std::find_if(begin(), end(), [&](const GameEffectClassInfo& info) { return name == info.name; });
  // A miss comes back from find_if as end(), which is no row; null keeps callers from reading past
  // the table.
  return row != end() ? row : nullptr;
}
