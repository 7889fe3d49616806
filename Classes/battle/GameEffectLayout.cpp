/*
 * Builds effects whose picture is a scene-editor layout, each described by one row of constants.
 * Find turns a class name into its row, and create builds a plain effect from it. Subclasses call
 * initWithLayout themselves and then work on the animation it stored. The cast-effect id reaches
 * the layout through the player model, so it is set before the layout is read.
 */
#include "battle/GameEffectLayout.h"

#include <iterator>
#include <string>

#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "ui/ccb/CGCCBLayouts.h"

namespace {
// The cooperation rows below copy this value when they are initialised, so it must stay defined
// above them.
const zivo::Vec2 kCooperationRoot(205, 290);
// The flying cooperation effect is itself scaled by 0.5 in GameEffectManager, so its layout ends
// at 2 x 0.5 = 1 times its own size.
constexpr float kCooperationScale = 2;
}  // namespace

// clang-format off
const GameEffectLayoutInfo GameEffectLayout::kCastEffects[kCastEffectCount] = {
    {"GameEffectCastEffect",          3.0f, "ccbPic/ccbPic/eft_btlCst.ccbi", {0, 0}, 1, 500},
    {"GameEffectCastEffectXiaoQiao",  3.0f, "ccbPic/ccbPic/eft_btlCst.ccbi", {0, 0}, 1, 501},
    {"GameEffectCastEffectWangYi",    3.0f, "ccbPic/ccbPic/eft_btlCst.ccbi", {0, 0}, 1, 502},
    {"GameEffectCastEffectGuojia",    3.0f, "ccbPic/ccbPic/eft_btlCst.ccbi", {0, 0}, 1, 504},
    {"GameEffectCastEffectZhouyu",    3.0f, "ccbPic/ccbPic/eft_btlCst.ccbi", {0, 0}, 1, 505},
    {"GameEffectCastEffectGuanYu",    3.0f, "ccbPic/ccbPic/eft_btlCst.ccbi", {0, 0}, 1, 506},
    {"GameEffectCastEffectZhangLiao", 3.0f, "ccbPic/ccbPic/eft_btlCst.ccbi", {0, 0}, 1, 507},
};
const GameEffectLayoutInfo GameEffectLayout::kCooperation{"GameEffectCoopreteEffect", 1.5f, "ccbPic/ccbPic/eft_temSkl1.ccbi", kCooperationRoot, kCooperationScale, 0};
const GameEffectLayoutInfo GameEffectLayout::kCooperationText{"GameEffectCoopreteTextEffect", 1.0f, "ccbPic/ccbPic/eft_temSklTxt.ccbi", kCooperationRoot, kCooperationScale, 0};
const GameEffectLayoutInfo GameEffectLayout::kCooperationCaster{"GameEffectCoopreteCasterEffect", 2.5f, "ccbPic/ccbPic/eft_temSkl2.ccbi", kCooperationRoot, kCooperationScale, 0};
// clang-format on

const GameEffectLayoutInfo* GameEffectLayout::Find(const std::string& name) {
  for (const GameEffectLayoutInfo& info : kCastEffects) {
    if (name == info.name) return &info;
  }
  for (const GameEffectLayoutInfo* info : {&kCooperation, &kCooperationText, &kCooperationCaster}) {
    if (name == info->name) return info;
  }
  return nullptr;
}

GameEffectLayout* GameEffectLayout::create(zivo::Node* target, const GameEffectLayoutInfo& info) {
  auto* effect = new GameEffectLayout();
  return zivo::finishCreate(effect, effect->initWithLayout(target, info));
}

bool GameEffectLayout::initWithLayout(zivo::Node* target, const GameEffectLayoutInfo& info) {
  if (!initWithTarget(target)) return false;
  setLifeTime(info.lifetime);
  // Must come before ReadLayout, because the layout takes its portrait and name from this id. A
  // row with 0 leaves the id of an earlier cast in place.
  if (info.castEffectId != 0) CGPlayerClientInfoManager::Instance()->m_castEffectId = info.castEffectId;
  const CGCCBLayoutInfo* row = CGCCBLayouts::Find(info.layout);
  // A layout without a row in CGCCBLayouts is still read, with an empty list of custom names.
  CGCCBLayouts::Read read =
      CGCCBLayouts::ReadLayout(info.layout, this, row ? row->names : std::vector<CGCCBRegistration>{});
  if (read.root == nullptr) return true;  // the reader logged why; the effect still runs its lifetime
  m_root = read.root;
  m_animation = read.animation;
  m_root->setPosition(info.rootPosition);
  m_root->setScale(info.rootScale);
  addChild(m_root);
  return true;
}
