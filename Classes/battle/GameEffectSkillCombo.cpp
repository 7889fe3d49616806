/*
 * Shows the combo picture and a series of rising red numbers. One parameter packs both the number
 * and how many copies to show; init splits it, and AddNumbers gives each label its own action
 * sequence, so the whole timing is fixed at creation.
 */
#include "battle/GameEffectSkillCombo.h"

#include <algorithm>
#include <string>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kNumberSpacing = 0.3f;
constexpr float kNumberFadeIn = 0.01f;
constexpr float kNumberRise = 50;
constexpr float kNumberRiseSeconds = 0.3f;
constexpr float kNumberFadeOut = 0.2f;
}  // namespace

GameEffectSkillCombo* GameEffectSkillCombo::create(zivo::Node* target, int param) {
  auto* effect = new GameEffectSkillCombo();
  return zivo::finishCreate(effect, effect->init(target, param));
}

bool GameEffectSkillCombo::init(zivo::Node* target, int param) {
  if (!initWithTarget(target)) return false;
  m_param = param;
  setLifeTime(kLifeTime);
  if (zivo::Sprite* animation = createAnimationEffectByPlist("skl_combo", 25, 0.1f, false, true)) {
    animation->setPosition(30, 0);
    animation->setScale(2);
    addChild(animation);
  }
  // 1203 shows the number 12 three times, 1209 shows it five times because of the cap, and 1200
  // shows none.
  if (param > 0) AddNumbers(param % 100, param / 100);
  return true;
}

void GameEffectSkillCombo::AddNumbers(int count, int number) {
  for (int i = 0; i < std::min(count, kMaxNumbers); ++i) {
    zivo::LabelBMFont* label = zivo::LabelBMFont::create(std::to_string(number), kNumberFont);
    if (label == nullptr) return;
    label->setName("comboNumber");
    label->setOpacity(0);
    label->setColor(zivo::Color3B(255, 0, 0));
    addChild(label);
    // Before the speed adjustment the third label (i = 2) waits 0.6 s. The fifth ends at about 1.2
    // + 0.01 + 0.3 + 0.2 = 1.71 s, within the lifetime of 2.5 s.
    label->runAction(zivo::Sequence::create(
        zivo::DelayTime::create(BattleSpeedTimeAdjust(kNumberSpacing * i)),
        zivo::FadeIn::create(kNumberFadeIn),
        zivo::MoveBy::create(BattleSpeedTimeAdjust(kNumberRiseSeconds), zivo::Vec2(0, kNumberRise)),
        zivo::FadeOut::create(BattleSpeedTimeAdjust(kNumberFadeOut))));
  }
}
