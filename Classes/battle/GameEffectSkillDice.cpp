/*
 * Shows a rolling die and swaps it for the face thrown. init puts both sprites on the same spot
 * with equal delays, so one fades out as the other fades in, and a Faces row tells the two kinds
 * of die apart.
 */
#include "battle/GameEffectSkillDice.h"

#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

namespace {
const zivo::Vec2 kDiceAt(320, 480);
}  // namespace

const GameEffectSkillDice::Faces GameEffectSkillDice::kDoom{
    "skl_dicDom", "Effect/Dice/skl_dicDomNum_%02d.png", "Dice Doom Number Error"};
const GameEffectSkillDice::Faces GameEffectSkillDice::kLucky{
    "skl_dicLky", "Effect/Dice/skl_dicLkyNum_%02d.png", "Dice Lucky Number Error"};

GameEffectSkillDice* GameEffectSkillDice::create(zivo::Node* target, int number, const Faces& faces) {
  auto* effect = new GameEffectSkillDice();
  return zivo::finishCreate(effect, effect->init(target, number, faces));
}

bool GameEffectSkillDice::init(zivo::Node* target, int number, const Faces& faces) {
  if (!initWithTarget(target)) return false;
  m_param = number;
  setLifeTime(kLifeTime);
  const float roll = BattleSpeedTimeAdjust(kRollSeconds);
  const float swap = BattleSpeedTimeAdjust(kSwapSeconds);
  if (zivo::Sprite* die = createAnimationEffectByPlist(faces.sheet, 16, 0.1f, false, true)) {
    die->setName("rollingDie");
    die->setPosition(kDiceAt);
    addChild(die);
    die->runAction(zivo::Sequence::create(zivo::DelayTime::create(roll), zivo::FadeOut::create(swap)));
  }
  // The die already rolls and will fade out, so a bad number, such as the factory's default of -1,
  // leaves nothing to see after the roll. Returning true lets the effect live out its time.
  if (number < 1 || number > 6) {
    GameCommon::GameLog("%s", faces.errorLine);
    return true;
  }
  // The number is padded to two digits: 3 on the Doom die loads skl_dicDomNum_03.png.
  if (zivo::Sprite* face = zivo::Sprite::create(CGTextFormatter::Format(faces.faceFormat, number))) {
    face->setName("dieFace");
    // Starts transparent, or it would cover the die during the roll.
    face->setOpacity(0);
    face->setPosition(kDiceAt);
    addChild(face);
    face->runAction(zivo::Sequence::create(zivo::DelayTime::create(roll), zivo::FadeIn::create(swap)));
  }
  return true;
}
