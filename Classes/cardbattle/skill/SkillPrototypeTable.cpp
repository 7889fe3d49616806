/*
 * Keeps the fixed rules of all skill classes in one constant table and finds a row by prototype
 * number. SkillFactory registers the make function of each row by walking from begin to end, and a
 * skill that is handed its row through TakeClass copies the numbers and keeps a pointer to the row
 * for its effect codes and log line. A new class therefore needs its header included here and one
 * row at the right place. The rows are built from constants and live as long as the program, so
 * those pointers stay valid and the table is ready before dynamic initializers run.
 */
#include "cardbattle/skill/SkillPrototypeTable.h"

#include <algorithm>

#include "cardbattle/skill/SkillFactory.h"
#include "cardbattle/skill/active/ActiveSkillAddShield.h"
#include "cardbattle/skill/active/ActiveSkillAlienate.h"
#include "cardbattle/skill/active/ActiveSkillAttackDown.h"
#include "cardbattle/skill/active/ActiveSkillAttackDownAll.h"
#include "cardbattle/skill/active/ActiveSkillAttackWall.h"
#include "cardbattle/skill/active/ActiveSkillBerserk.h"
#include "cardbattle/skill/active/ActiveSkillBomb.h"
#include "cardbattle/skill/active/ActiveSkillCdIncrease.h"
#include "cardbattle/skill/active/ActiveSkillCdReduce.h"
#include "cardbattle/skill/active/ActiveSkillChainLighting.h"
#include "cardbattle/skill/active/ActiveSkillCombo.h"
#include "cardbattle/skill/active/ActiveSkillCopyAttribute.h"
#include "cardbattle/skill/active/ActiveSkillCopySkill.h"
#include "cardbattle/skill/active/ActiveSkillCritical.h"
#include "cardbattle/skill/active/ActiveSkillCriticalByHp.h"
#include "cardbattle/skill/active/ActiveSkillCriticalWhenDebuff.h"
#include "cardbattle/skill/active/ActiveSkillDamageAll.h"
#include "cardbattle/skill/active/ActiveSkillExcutWeakThanSelf.h"
#include "cardbattle/skill/active/ActiveSkillExcute.h"
#include "cardbattle/skill/active/ActiveSkillFire.h"
#include "cardbattle/skill/active/ActiveSkillHealAll.h"
#include "cardbattle/skill/active/ActiveSkillHealSelf.h"
#include "cardbattle/skill/active/ActiveSkillLuckPower.h"
#include "cardbattle/skill/active/ActiveSkillMultiDamage.h"
#include "cardbattle/skill/active/ActiveSkillMultiDamageEx.h"
#include "cardbattle/skill/active/ActiveSkillMultiHealEx.h"
#include "cardbattle/skill/active/ActiveSkillNoAttack.h"
#include "cardbattle/skill/active/ActiveSkillNoMagic.h"
#include "cardbattle/skill/active/ActiveSkillNoPassive.h"
#include "cardbattle/skill/active/ActiveSkillPoison.h"
#include "cardbattle/skill/active/ActiveSkillPowerupEnemyTomb.h"
#include "cardbattle/skill/active/ActiveSkillPowerupSelf.h"
#include "cardbattle/skill/active/ActiveSkillPowerupSelfTomb.h"
#include "cardbattle/skill/active/ActiveSkillPowerupUnity.h"
#include "cardbattle/skill/active/ActiveSkillRecover.h"
#include "cardbattle/skill/active/ActiveSkillRepair.h"
#include "cardbattle/skill/active/ActiveSkillReviveToDeck.h"
#include "cardbattle/skill/active/ActiveSkillSendBack.h"
#include "cardbattle/skill/active/ActiveSkillShot.h"
#include "cardbattle/skill/active/ActiveSkillShotAndDrain.h"
#include "cardbattle/skill/active/ActiveSkillSiege.h"
#include "cardbattle/skill/active/ActiveSkillSingleDamage.h"
#include "cardbattle/skill/active/ActiveSkillSingleHeal.h"
#include "cardbattle/skill/active/ActiveSkillStealth.h"
#include "cardbattle/skill/active/ActiveSkillStun.h"
#include "cardbattle/skill/active/ActiveSkillSuppress.h"
#include "cardbattle/skill/active/ActiveSkillTerror.h"
#include "cardbattle/skill/active/ActiveSkillUnluckPower.h"
#include "cardbattle/skill/passive/PassiveSkillAntiAffliction.h"
#include "cardbattle/skill/passive/PassiveSkillAntiMagic.h"
#include "cardbattle/skill/passive/PassiveSkillAttackCurse.h"
#include "cardbattle/skill/passive/PassiveSkillAttackDrainHP.h"
#include "cardbattle/skill/passive/PassiveSkillAttackDrainHpToWall.h"
#include "cardbattle/skill/passive/PassiveSkillAttackIgnoreShield.h"
#include "cardbattle/skill/passive/PassiveSkillAttackMustHit.h"
#include "cardbattle/skill/passive/PassiveSkillAttackPierce.h"
#include "cardbattle/skill/passive/PassiveSkillAttackPoison.h"
#include "cardbattle/skill/passive/PassiveSkillAttackPowerupSelf.h"
#include "cardbattle/skill/passive/PassiveSkillAttackWound.h"
#include "cardbattle/skill/passive/PassiveSkillAuraAttackEffect.h"
#include "cardbattle/skill/passive/PassiveSkillAuraAttackUp.h"
#include "cardbattle/skill/passive/PassiveSkillAuraHpUp.h"
#include "cardbattle/skill/passive/PassiveSkillAuraWallProtect.h"
#include "cardbattle/skill/passive/PassiveSkillCover.h"
#include "cardbattle/skill/passive/PassiveSkillCoverLink.h"
#include "cardbattle/skill/passive/PassiveSkillDamageWhenDie.h"
#include "cardbattle/skill/passive/PassiveSkillDamagedPowerupSelf.h"
#include "cardbattle/skill/passive/PassiveSkillDodge.h"
#include "cardbattle/skill/passive/PassiveSkillDoubleAttack.h"
#include "cardbattle/skill/passive/PassiveSkillFakeDie.h"
#include "cardbattle/skill/passive/PassiveSkillHealAfterAttack.h"
#include "cardbattle/skill/passive/PassiveSkillHelp.h"
#include "cardbattle/skill/passive/PassiveSkillMagicDamageAbsorb.h"
#include "cardbattle/skill/passive/PassiveSkillMagicDodge.h"
#include "cardbattle/skill/passive/PassiveSkillMagicReflect.h"
#include "cardbattle/skill/passive/PassiveSkillNormalDamageAbsorb.h"
#include "cardbattle/skill/passive/PassiveSkillPercentDefence.h"
#include "cardbattle/skill/passive/PassiveSkillPowerupDie.h"
#include "cardbattle/skill/passive/PassiveSkillReduceMagicDamageFix.h"
#include "cardbattle/skill/passive/PassiveSkillReduceNormalDamage.h"
#include "cardbattle/skill/passive/PassiveSkillReduceNormalDamageFix.h"
#include "cardbattle/skill/passive/PassiveSkillReduceNormalDamageLimit.h"
#include "cardbattle/skill/passive/PassiveSkillRevengeCounter.h"
#include "cardbattle/skill/passive/PassiveSkillRevengeReflect.h"
#include "cardbattle/skill/passive/PassiveSkillRevive.h"
#include "cardbattle/skill/passive/PassiveSkillSplashAttack.h"
#include "cardbattle/skill/passive/PassiveSkillWallCover.h"

namespace cardbattle {

namespace {

// Active rows use prototypes below 200 and trigger 0. The stored number must stay below 200 as
// well, because IsActiveSkill tests that number and not the base column. Row 6 shows the effect:
// it stores 2, so its object is still active but reports the same prototype as one made from row
// 2, while its minimum of 2 parameters and its class remain its own.
constexpr SkillPrototypeInfo::Base kActive = SkillPrototypeInfo::E_ACTIVE;
// Passive rows start at 200, and the trigger column decides which card hook finds the skill. Rows
// 333, 334 and 340 have trigger 0, the value of E_TRIGGER_NONE, so a search for one of the real
// trigger types passes them by. Where the minimum is 0 the log line is null: a parameter list can
// never be shorter than that, so the line is never asked for.
constexpr SkillPrototypeInfo::Base kPassive = SkillPrototypeInfo::E_PASSIVE;
// Rows of this base are passives too, so their numbers also have to be 200 or more. They do not
// share one trigger: 200, 206 and 207 use 2, 233 uses 12 and 240 uses 11. The three rows with
// trigger 2 differ in their order key, which is 0 for 207, 100 for 200 and 200 for 206, so
// changing one of these keys can change how the reductions combine on a card that has several.
constexpr SkillPrototypeInfo::Base kProtect = SkillPrototypeInfo::E_PROTECT;
// The aura rows 300, 301, 302 and 310 are the ones with trigger 8, the field trigger, and no other
// row uses it. Row 301 stores 300, so objects of rows 300 and 301 carry the same m_prototype; code
// that must tell the attack aura from the HP aura needs ClassInfo or the class itself.
constexpr SkillPrototypeInfo::Base kAura = SkillPrototypeInfo::E_AURA;

// One row per skill class, ordered by prototype: the prototype number of the definitions, the number the
// object stores, its base class, magic flag, order key, trigger type (passives), the fewest parameters it
// runs with and the line logged with fewer, the fallback codes of Effect and of EffectA by slot, and its
// class.
// clang-format off
const SkillPrototypeInfo kSkillPrototypes[] = {
//  prototype  stored  base      magic  order  trigger  params  line logged with fewer params                Effect        EffectA   class
    {1,         1,      kActive,  true,  0,     0,       4,      "Skill SingleDamage Param Error",            {16, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillSingleDamage>},
    {2,         2,      kActive,  true,  0,     0,       4,      "Skill MultiDamage Param Error",             {17, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillMultiDamage>},
    {3,         3,      kActive,  true,  0,     0,       6,      "Skill Fire Param Error",                    {41, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillFire>},
    {4,         4,      kActive,  true,  0,     0,       4,      "Skill stun Param Error",                    {19, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillStun>},
    {5,         5,      kActive,  true,  0,     0,       3,      "Skill no attack Param Error",               {20, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillNoAttack>},
    {6,         2,      kActive,  true,  0,     0,       2,      "Skill DamageAll Param Error",               {17, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillDamageAll>},
    {7,         7,      kActive,  true,  0,     0,       3,      "Skill AttackDown Param Error",              {24, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillAttackDown>},
    {8,         8,      kActive,  true,  0,     0,       1,      "Skill AttackDownAll Param Error",           {24, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillAttackDownAll>},
    {9,         9,      kActive,  true,  0,     0,       3,      "Skill NoMagic Param Error",                 {21, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillNoMagic>},
    {10,        10,     kActive,  true,  0,     0,       1,      "Skill Alienate Param Error",                {0, 0, 0},    {100, 0}, &SkillFactory::Make<ActiveSkillAlienate>},
    {11,        11,     kActive,  true,  0,     0,       1,      "Skill SendBack Param Error",                {0, 0, 0},    {111, 0}, &SkillFactory::Make<ActiveSkillSendBack>},
    {12,        12,     kActive,  true,  0,     0,       3,      "Skill Shot Param Error",                    {30, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillShot>},
    {13,        13,     kActive,  true,  0,     0,       6,      "Skill poison Param Error",                  {44, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillPoison>},
    {14,        14,     kActive,  true,  0,     0,       1,      "Skill excute Param Error",                  {42, 0, 0},   {105, 0}, &SkillFactory::Make<ActiveSkillExcute>},
    {15,        15,     kActive,  true,  0,     0,       5,      "Skill Terror Param Error",                  {41, 0, 0},   {13, 0},  &SkillFactory::Make<ActiveSkillTerror>},
    {40,        40,     kActive,  false, 100,   0,       2,      "Skill Citical Param Error",                 {23, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillCritical>},
    {41,        41,     kActive,  false, 100,   0,       2,      "Skill Siege Param Error",                   {23, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillSiege>},
    {42,        42,     kActive,  false, 0,     0,       3,      "Skill suppress Param Error",                {23, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillSuppress>},
    {43,        43,     kActive,  true,  0,     0,       3,      "Skill powerup self Param Error",            {43, 48, 0},  {0, 0},   &SkillFactory::Make<ActiveSkillPowerupSelf>},
    {50,        50,     kActive,  true,  0,     0,       3,      "Skill Heal Param Error",                    {26, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillSingleHeal>},
    {51,        51,     kActive,  true,  0,     0,       3,      "Skill Heal ALL Param Error",                {26, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillHealAll>},
    {52,        52,     kActive,  true,  0,     0,       2,      "Skill Heal Self Param Error",               {26, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillHealSelf>},
    {53,        53,     kActive,  true,  0,     0,       1,      "Skill reviveToDeck Param Error",            {27, 0, 0},   {115, 0}, &SkillFactory::Make<ActiveSkillReviveToDeck>},
    {54,        54,     kActive,  true,  0,     0,       2,      "Skill recover Param Error",                 {45, 0, 0},   {116, 0}, &SkillFactory::Make<ActiveSkillRecover>},
    {55,        55,     kActive,  true,  0,     0,       1,      "Skill Repair Param Error",                  {2, 0, 0},    {0, 0},   &SkillFactory::Make<ActiveSkillRepair>},
    {56,        56,     kActive,  true,  0,     0,       2,      "Skill AttackWall Param Error",              {0, 0, 0},    {0, 0},   &SkillFactory::Make<ActiveSkillAttackWall>},
    {57,        57,     kActive,  false, 100,   0,       0,      nullptr,                                     {23, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillBerserk>},
    {58,        58,     kActive,  true,  0,     0,       1,      "Skill powerup self tomb Param Error",       {48, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillPowerupSelfTomb>},
    {59,        59,     kActive,  false, 100,   0,       2,      "Skill CiticalByHp Param Error",             {23, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillCriticalByHp>},
    {60,        60,     kActive,  true,  0,     0,       5,      "Skill MultiDamageEx Param Error",           {17, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillMultiDamageEx>},
    {61,        61,     kActive,  true,  0,     0,       4,      "Skill HealEx Param Error",                  {26, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillMultiHealEx>},
    {62,        62,     kActive,  true,  0,     0,       3,      "Skill CdReduce Param Error",                {120, 14, 0}, {0, 0},   &SkillFactory::Make<ActiveSkillCdReduce>},
    {63,        63,     kActive,  true,  0,     0,       3,      "Skill CdIncrease Param Error",              {121, 0, 0},  {0, 0},   &SkillFactory::Make<ActiveSkillCdIncrease>},
    {64,        64,     kActive,  true,  0,     0,       2,      "Skill CopyAttribute Param Error",           {62, 0, 0},   {122, 0}, &SkillFactory::Make<ActiveSkillCopyAttribute>},
    {65,        65,     kActive,  true,  0,     0,       1,      "Skill copySkill Param Error",               {60, 0, 0},   {123, 0}, &SkillFactory::Make<ActiveSkillCopySkill>},
    {68,        68,     kActive,  true,  0,     0,       4,      "Skill ChainLighting Param Error",           {56, 57, 58}, {126, 0}, &SkillFactory::Make<ActiveSkillChainLighting>},
    {69,        69,     kActive,  true,  0,     0,       3,      "Skill NoPassive Param Error",               {59, 0, 0},   {127, 0}, &SkillFactory::Make<ActiveSkillNoPassive>},
    {71,        71,     kActive,  true,  0,     0,       4,      "Skill Combo Param Error",                   {66, 0, 0},   {128, 0}, &SkillFactory::Make<ActiveSkillCombo>},
    {73,        73,     kActive,  true,  0,     0,       4,      "Skill ShotAndDrain Param Error",            {30, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillShotAndDrain>},
    {74,        74,     kActive,  true,  0,     0,       4,      "Skill Bomb Param Error",                    {59, 0, 0},   {130, 0}, &SkillFactory::Make<ActiveSkillBomb>},
    {75,        75,     kActive,  true,  0,     0,       3,      "Skill luck power Param Error",              {48, 0, 0},   {131, 0}, &SkillFactory::Make<ActiveSkillLuckPower>},
    {76,        76,     kActive,  true,  0,     0,       3,      "Skill unluck power Param Error",            {24, 0, 0},   {132, 0}, &SkillFactory::Make<ActiveSkillUnluckPower>},
    {77,        77,     kActive,  true,  0,     0,       2,      "Skill Stealth Param Error",                 {12, 0, 0},   {133, 0}, &SkillFactory::Make<ActiveSkillStealth>},
    {79,        79,     kActive,  true,  0,     0,       4,      "Skill unity Param Error",                   {48, 0, 0},   {43, 0},  &SkillFactory::Make<ActiveSkillPowerupUnity>},
    {80,        80,     kActive,  true,  0,     0,       4,      "Skill addShield Param Error",               {68, 0, 0},   {125, 0}, &SkillFactory::Make<ActiveSkillAddShield>},
    {81,        81,     kActive,  false, 0,     0,       1,      "Skill CriticalWhenDebuff Param Error",      {23, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillCriticalWhenDebuff>},
    {83,        83,     kActive,  false, 0,     0,       1,      "Skill PowerupEnemyTomb Param Error",        {48, 0, 0},   {0, 0},   &SkillFactory::Make<ActiveSkillPowerupEnemyTomb>},
    {91,        91,     kActive,  false, 0,     0,       1,      "Skill excute Param Error",                  {42, 0, 0},   {105, 0}, &SkillFactory::Make<ActiveSkillExcutWeakThanSelf>},
    {200,       200,    kProtect, false, 100,   2,       0,      nullptr,                                     {28, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillReduceNormalDamage>},
    {202,       202,    kPassive, false, 0,     10,      1,      "Skill Revive Param Error",                  {27, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillRevive>},
    {203,       203,    kPassive, false, -100,  1,       1,      "Skill Dodge Param Error",                   {0, 0, 0},    {103, 0}, &SkillFactory::Make<PassiveSkillDodge>},
    {204,       204,    kPassive, false, 100,   3,       2,      "Skill RevengeCounter Param Error",          {11, 0, 0},   {101, 0}, &SkillFactory::Make<PassiveSkillRevengeCounter>},
    {205,       205,    kPassive, false, 100,   3,       3,      "Skill RevengeReflect Param Error",          {49, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillRevengeReflect>},
    {206,       206,    kProtect, false, 200,   2,       2,      "Skill ReduceNormalDamageFix Param Error",   {28, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillReduceNormalDamageFix>},
    {207,       207,    kProtect, false, 0,     2,       2,      "Skill ReduceNormalDamageLimit Param Error", {28, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillReduceNormalDamageLimit>},
    {208,       208,    kPassive, false, 0,     3,       1,      "Skill DamagedPowerupSelf Param Error",      {48, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillDamagedPowerupSelf>},
    {220,       220,    kPassive, false, 0,     3,       2,      "skill cover param error",                   {0, 0, 0},    {118, 0}, &SkillFactory::Make<PassiveSkillCover>},
    {221,       221,    kPassive, false, 0,     3,       2,      "skill coverLink param error",               {0, 0, 0},    {102, 0}, &SkillFactory::Make<PassiveSkillCoverLink>},
    {230,       230,    kPassive, false, 0,     11,      0,      nullptr,                                     {33, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillAntiMagic>},
    {231,       231,    kPassive, false, -100,  11,      1,      "Skill MagicDodge Param Error",              {106, 0, 0},  {0, 0},   &SkillFactory::Make<PassiveSkillMagicDodge>},
    {232,       232,    kPassive, false, 0,     13,      3,      "Skill MagicReflect Param Error",            {37, 13, 0},  {0, 0},   &SkillFactory::Make<PassiveSkillMagicReflect>},
    {233,       233,    kProtect, false, 200,   12,      0,      nullptr,                                     {36, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillReduceMagicDamageFix>},
    {240,       240,    kProtect, false, 200,   11,      0,      nullptr,                                     {119, 0, 0},  {0, 0},   &SkillFactory::Make<PassiveSkillAntiAffliction>},
    {250,       250,    kPassive, false, 0,     4,       1,      "Skill AttackDrainHP Param Error",           {31, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillAttackDrainHP>},
    {251,       251,    kPassive, false, 0,     4,       1,      "Skill AttackPierce Param Error",            {1, 0, 0},    {0, 0},   &SkillFactory::Make<PassiveSkillAttackPierce>},
    {252,       252,    kPassive, false, 0,     5,       1,      "Skill AttackPowerupSelf Param Error",       {48, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillAttackPowerupSelf>},
    {253,       253,    kPassive, false, 0,     4,       1,      "Skill AttackPoison Param Error",            {44, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillAttackPoison>},
    {260,       260,    kPassive, false, 0,     6,       1,      "Skill DoubleAttack Param Error",            {0, 0, 0},    {104, 0}, &SkillFactory::Make<PassiveSkillDoubleAttack>},
    {261,       261,    kPassive, false, -100,  6,       2,      "Skill HealAfterAttack Param Error",         {31, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillHealAfterAttack>},
    {270,       270,    kPassive, false, 0,     7,       2,      "Skill SplashAttack Param Error",            {47, 0, 0},   {112, 0}, &SkillFactory::Make<PassiveSkillSplashAttack>},
    {300,       300,    kAura,    false, 0,     8,       3,      "skill AuraAttackup param error",            {23, 13, 0},  {0, 0},   &SkillFactory::Make<PassiveSkillAuraAttackUp>},
    {301,       300,    kAura,    false, 0,     8,       3,      "skill AuraHPup param error",                {43, 13, 0},  {0, 0},   &SkillFactory::Make<PassiveSkillAuraHpUp>},
    {302,       302,    kAura,    false, 0,     8,       4,      "skill  Attack Effect Aura param error",     {0, 0, 0},    {0, 0},   &SkillFactory::Make<PassiveSkillAuraAttackEffect>},
    {310,       310,    kAura,    false, 0,     8,       1,      "Skill AuraWallProtect Param Error",         {0, 0, 0},    {0, 0},   &SkillFactory::Make<PassiveSkillAuraWallProtect>},
    {330,       330,    kPassive, false, 0,     1,       2,      "Skill NormalDamageAbsorb Param Error",      {50, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillNormalDamageAbsorb>},
    {331,       331,    kPassive, false, 0,     11,      2,      "Skill MagicDamageAbsorb Param Error",       {50, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillMagicDamageAbsorb>},
    {332,       332,    kPassive, false, 0,     4,       1,      "Skill AttackWound Param Error",             {52, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillAttackWound>},
    {333,       333,    kPassive, false, 0,     0,       0,      nullptr,                                     {0, 0, 0},    {0, 0},   &SkillFactory::Make<PassiveSkillAttackMustHit>},
    {334,       334,    kPassive, false, 0,     0,       0,      nullptr,                                     {0, 0, 0},    {0, 0},   &SkillFactory::Make<PassiveSkillAttackIgnoreShield>},
    {336,       336,    kPassive, false, 0,     4,       0,      nullptr,                                     {53, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillAttackCurse>},
    {337,       337,    kPassive, false, -100,  9,       3,      "Skill DamageWhenDie Param Error",           {54, 0, 0},   {0, 0},   &SkillFactory::Make<PassiveSkillDamageWhenDie>},
    {338,       338,    kPassive, false, -500,  9,       0,      nullptr,                                     {0, 0, 0},    {124, 0}, &SkillFactory::Make<PassiveSkillFakeDie>},
    {339,       339,    kPassive, false, 0,     9,       0,      nullptr,                                     {0, 0, 0},    {0, 0},   &SkillFactory::Make<PassiveSkillHelp>},
    {340,       340,    kPassive, false, 0,     0,       0,      nullptr,                                     {0, 0, 0},    {0, 0},   &SkillFactory::Make<PassiveSkillPercentDefence>},
    {341,       341,    kPassive, false, 0,     14,      3,      "Skill PowerupDie Param Error",              {70, 0, 0},   {134, 0}, &SkillFactory::Make<PassiveSkillPowerupDie>},
    {342,       342,    kPassive, false, 0,     15,      1,      "Skill WallCover Param Error",               {13, 0, 0},   {129, 0}, &SkillFactory::Make<PassiveSkillWallCover>},
    {343,       343,    kPassive, false, 0,     4,       2,      "Skill AttackWallDrainHp Param Error",       {2, 0, 0},    {0, 0},   &SkillFactory::Make<PassiveSkillAttackDrainHpToWall>},
};
// clang-format on

}  // namespace

// The first row has the lowest prototype. Walking from here to end visits the rows in ascending
// prototype order, which is also the order in which the factory registers them.
const SkillPrototypeInfo* SkillPrototypeTable::begin() { return std::begin(kSkillPrototypes); }

// Points one past the last row, so it may be compared with but not read. Both bounds come from the
// array itself, so an added row is covered without a count to update.
const SkillPrototypeInfo* SkillPrototypeTable::end() { return std::end(kSkillPrototypes); }

// Takes the number used in the definitions, not the one an object stores. Looking up an object's
// m_prototype can land on another class: a skill made from row 301 stores 300, and Find(300)
// returns the attack aura's row. For an existing object ClassInfo gives the right row. The result
// is null for a number without a row, so callers have to check it.
const SkillPrototypeInfo* SkillPrototypeTable::Find(int prototype) {
  // The binary search needs the rows in ascending prototype order. A row added out of order
  // compiles without complaint, but it or its neighbours may no longer be found here, although the
  // factory, which walks the whole table, would still register them. The comparison takes the row
  // first and the wanted number second, as lower_bound passes them.
  const SkillPrototypeInfo* row =
      std::lower_bound(begin(), end(), prototype,
                       [](const SkillPrototypeInfo& info, int wanted) { return info.prototype < wanted; });
  // The search yields the first row that is not below the wanted number, which need not be a
  // match. Find(16) stops at row 40 and Find(0) at row 1, and both return null because the numbers
  // differ. Find(400) runs to the end, so the end test has to come first to keep the row past the
  // table from being read. Find(301) stops at its own row and returns it.
  return row != end() && row->prototype == prototype ? row : nullptr;
}

}  // namespace cardbattle
