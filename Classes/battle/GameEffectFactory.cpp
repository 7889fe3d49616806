/*
 * Turns an effect class name into a new effect by asking three tables in a fixed order: the makers
 * here, the picture-only rows, then the layout rows. The first table that knows the name decides
 * how the effect is built. Has asks the same tables, and Names collects its list from them. The
 * name is put on the effect after it is built, so the builders need not know it.
 */
#include "battle/GameEffectFactory.h"

#include <algorithm>
#include <iterator>

#include "battle/GameEffectActive.h"
#include "battle/GameEffectBoomerang.h"
#include "battle/GameEffectCardDie.h"
#include "battle/GameEffectClassTable.h"
#include "battle/GameEffectCoopreteCasterEffect.h"
#include "battle/GameEffectLayout.h"
#include "battle/GameEffectSkillCombo.h"
#include "battle/GameEffectSkillDice.h"
#include "battle/GameEffectStandard.h"
#include "common/GameCommon.h"

namespace {

// All makers share one signature, so a class without a parameter ignores the int. The lambdas must
// stay without captures, or they would not convert to this plain function pointer.
struct Maker {
  const char* name;
  GameEffect* (*make)(zivo::Node* target, int param);
};

// The classes with a behaviour of their own.
// clang-format off
const Maker kMakers[] = {
    {"GameEffectActive",         [](zivo::Node* target, int) -> GameEffect* { return GameEffectActive::create(target); }},
    {"GameEffectCardDie",        [](zivo::Node* target, int) -> GameEffect* { return GameEffectCardDie::create(target); }},
    {"GameEffectSkillCombo",     [](zivo::Node* target, int param) -> GameEffect* { return GameEffectSkillCombo::create(target, param); }},
    {"GameEffectBoomerang",      [](zivo::Node* target, int param) -> GameEffect* { return GameEffectBoomerang::create(target, param); }},
    {"GameEffectSkillDiceDoom",  [](zivo::Node* target, int param) -> GameEffect* { return GameEffectSkillDice::create(target, param, GameEffectSkillDice::kDoom); }},
    {"GameEffectSkillDiceLucky", [](zivo::Node* target, int param) -> GameEffect* { return GameEffectSkillDice::create(target, param, GameEffectSkillDice::kLucky); }},
    {"GameEffectCoopreteCasterEffect", [](zivo::Node* target, int) -> GameEffect* { return GameEffectCoopreteCasterEffect::create(target); }},
};
// clang-format on

const Maker* FindMaker(const std::string& name) {
  const Maker* maker =
      std::find_if(std::begin(kMakers), std::end(kMakers), [&](const Maker& m) { return name == m.name; });
  return maker != std::end(kMakers) ? maker : nullptr;
}

}  // namespace

GameEffect* GameEffectFactory::Create(const std::string& name, zivo::Node* target, int param) {
  GameEffect* effect = nullptr;
  // The makers must be asked first: GameEffectCoopreteCasterEffect also has a layout row, and
  // through that row it would become a plain layout effect that shows at once.
  if (const Maker* maker = FindMaker(name)) {
    effect = maker->make(target, param);
  } else if (const GameEffectClassInfo* row = GameEffectClassTable::Find(name)) {
    // The request's parameter is not passed on here, so the effect keeps the default of create.
    effect = GameEffectStandard::create(target, row);
  } else if (const GameEffectLayoutInfo* layout = GameEffectLayout::Find(name)) {
    effect = GameEffectLayout::create(target, *layout);
  } else {
    GameCommon::GameLog("unknown effect class %s", name.c_str());
    return nullptr;
  }
  if (effect != nullptr) effect->setName(name);
  return effect;
}

bool GameEffectFactory::Has(const std::string& name) {
  return FindMaker(name) != nullptr || GameEffectClassTable::Find(name) != nullptr ||
         GameEffectLayout::Find(name) != nullptr;
}

std::vector<std::string> GameEffectFactory::Names() {
  std::vector<std::string> names;
  for (const Maker& maker : kMakers) names.emplace_back(maker.name);
  for (const GameEffectClassInfo* row = GameEffectClassTable::begin(); row != GameEffectClassTable::end();
       ++row)
    names.emplace_back(row->name);
  for (const GameEffectLayoutInfo& info : GameEffectLayout::kCastEffects) names.emplace_back(info.name);
  // kCooperationCaster is left out because kMakers has already given its name; adding it would
  // list that class twice.
  names.emplace_back(GameEffectLayout::kCooperation.name);
  names.emplace_back(GameEffectLayout::kCooperationText.name);
  return names;
}
