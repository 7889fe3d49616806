/*
 * Paces battle effects with a single countdown. A request that arrives while the countdown runs is
 * stored; otherwise its effects are built from the type's catalogue row, hung on their targets or
 * on a shared layer, and its hold is added to m_waitTime. exec runs the countdown down and then
 * feeds the oldest stored request back through PlayEffect, which starts the next hold. The preload
 * functions build effects without a target, so that later ones find their frames in the caches.
 */
#include "battle/GameEffectManager.h"

#include <algorithm>
#include <iterator>

#include "battle/GameEffect.h"
#include "battle/GameEffectActive.h"
#include "battle/GameEffectCatalogue.h"
#include "battle/GameEffectFactory.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/sound/CGSoundManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture2D.h"
#include "ui/widget/CGFrameAnimation.h"
#include "ui/widget/CardSprite.h"

namespace {

// Textures loaded while effects are built take half the memory; the format before is restored after.
class PixelFormatScope {
 public:
  // The default format is one global setting, so it is saved here and put back by the destructor
  // on every way out of the block.
  explicit PixelFormatScope(zivo::Texture2D::PixelFormat format)
      : m_previous(zivo::Texture2D::getDefaultAlphaPixelFormat()) {
    zivo::Texture2D::setDefaultAlphaPixelFormat(format);
  }
  ~PixelFormatScope() { zivo::Texture2D::setDefaultAlphaPixelFormat(m_previous); }
  // A copy would restore the format a second time, at the end of its own life.
  PixelFormatScope(const PixelFormatScope&) = delete;
  PixelFormatScope& operator=(const PixelFormatScope&) = delete;

 private:
  zivo::Texture2D::PixelFormat m_previous;
};

// Types can share an effect, as 0 and 11 do; it is then built once for each of them.
struct Preload {
  int type;
  const char* effect;
};
// clang-format off
const Preload kPreloads[] = {
    {0, "GameEffectNormalAttack"},         {11, "GameEffectNormalAttack"},        {12, "GameEffectNone"},
    {13, "GameEffectDelay"},               {14, "GameEffectDelay"},               {16, "GameEffectSkillSingleDamage"},
    {17, "GameEffectSkillSingleDamage"},   {19, "GameEffectStun"},                {20, "GameEffectNoAttack"},
    {21, "GameEffectNoMagic"},             {23, "GameEffectSkillAttackUp"},       {24, "GameEffectSkillAttackDown"},
    {25, "GameEffectSkillDoubleAttack"},   {26, "GameEffectSkillHeal"},           {27, "GameEffectSkillRevive"},
    {28, "GameEffectReduceNormalDamage"},  {30, "GameEffectSkillShot"},           {31, "GameEffectSkillHeal"},
    {33, "GameEffectSkillAntiAffliction"}, {36, "GameEffectSkillReduceMagicDamage"}, {37, "GameEffectSkillReflect"},
    {40, "GameEffectSkillReduceNormalDamageLimit"}, {41, "GameEffectSkillBurn"},  {42, "GameEffectSkillExcute"},
    {43, "GameEffectSkillHpUp"},           {44, "GameEffectSkillPoison"},         {45, "GameEffectSkillRecover"},
    {46, "GameEffectSkillStone"},          {47, "GameEffectSkillSplashAttack"},   {48, "GameEffectSkillAttackUp2"},
};
// clang-format on
constexpr int kLastPreloadedType = 599;

// The card widget's looping icons and the growth animations, warmed with the effects.
struct LoopingPicture {
  const char* name;
  int frames;
  float delayPerFrame;
  // True reads the frames with FromFiles, false with FromSheet.
  bool files;
};
const LoopingPicture kLoopingPictures[] = {
    {"iconfire", 5, 0.05f, false},         {"iconPoison", 10, 0.05f, false},
    {"iconstun", 12, 0.05f, false},        {"iconNoAttack", 10, 0.05f, false},
    {"iconNoMagic", 5, 0.05f, false},      {"CardGrowupSon", 12, 0.0333f, true},
    {"CardGrowupSon2", 12, 0.0333f, true},
};

}  // namespace

// A stored speed of 0 or below counts as 1, so the divisions by it stay defined.
int GameEffectManager::Speed() { return std::max(1, CGPlayerClientInfoManager::Instance()->m_battleSpeed); }

float GameEffectManager::BattleSpeedTimeAdjust(float seconds) {
  return CGPlayerClientInfoManager::Instance()->BattleSpeedTimeAdjust(seconds);
}

// A count of 25 gives 17 at speed 1 (17.5 cut off) and 12 at speed 2. A count of 1 gives 0 at any
// speed, so callers that need at least one must see to it themselves.
int GameEffectManager::BattleSpeedFrameAdjust(int count) {
  const int speed = Speed();
  if (speed == 1) return static_cast<int>(static_cast<float>(count) * 0.7f);
  return count / speed;
}

void GameEffectManager::PlayEffect(CardSprite* caster, const std::vector<CardSprite*>& targets, int type,
                                   int param) {
  // The conversions select the zivo::Node overload; with the arguments unchanged this function
  // would call itself.
  PlayEffect(static_cast<zivo::Node*>(caster), std::vector<zivo::Node*>(targets.begin(), targets.end()), type,
             param);
}

// The bare pointers taken here rely on the request's smart pointers, so the request has to live
// until the call returns.
void GameEffectManager::PlayEffect(const GameEffectData& request) {
  std::vector<zivo::Node*> targets;
  targets.reserve(request.m_targets.size());
  for (const Zivo2dPtr<zivo::Node>& target : request.m_targets) targets.push_back(target.get());
  PlayEffect(request.m_caster.get(), std::move(targets), request.m_type, request.m_param);
}

void GameEffectManager::PlayEffect(zivo::Node* caster, std::vector<zivo::Node*> targets, int type,
                                   int param) {
  // Tested before anything is built, so a waiting request loads, shows and sounds nothing yet.
  if (IsWaiting()) {
    GameEffectData request;
    request.m_caster = caster;
    request.m_targets.assign(targets.begin(), targets.end());
    request.m_type = type;
    request.m_param = param;
    m_waitQueue.push_back(std::move(request));
    return;
  }
  PixelFormatScope format(zivo::Texture2D::E_PIXEL_RGBA4444);
  if (caster != nullptr) {
    // 300 is also below kLastCasterType, so this case has to be tested first.
    if (type == kCooperationType) {
      PlayCooperateEffectCaster(caster);
      // Divided by the speed directly: 1.66 s at speed 1 and 0.83 s at speed 2.
      // BattleSpeedTimeAdjust would shorten speed 1 as well, to about 1.16 s.
      m_waitTime += kCooperationHold / static_cast<float>(Speed());
    } else if (type <= kLastCasterType) {
      PlayEffectActive(caster, 0);
    }
  }
  PlayTargets(caster, targets, type, param);
}

void GameEffectManager::PlayTargets(zivo::Node* caster, const std::vector<zivo::Node*>& targets, int type,
                                    int param) {
  // Each built target overwrites this value while the waits per target add up. Three targets with
  // a wait of 0.2 and an extra of 0.5 hold 0.6 + 0.5 plus the base hold.
  float extra = 0;
  // An unknown type gives no row: no target gets an effect, but the base hold below is still
  // added.
  const GameEffectCatalogueRow* row = GameEffectCatalogue::Find(type);
  for (zivo::Node* target : targets) {
    if (target == nullptr || row == nullptr) continue;
    // These targets leave the loop early, so the row's sound, waits and refresh rule do not apply
    // to them.
    if (row->placement == GameEffectCatalogueRow::E_FLY_TO_CASTER) {
      PlayCooperateEffectCoop(caster, target);
      continue;
    }
    GameEffect* effect = GameEffectCatalogue::Build(*row, target, param);
    if (effect == nullptr) continue;
    if (row->sound != GameEffectCatalogueRow::kNoSound) {
      if (CGSoundManager* sound = CGSoundManager::GetInstance()) sound->PlaySE(row->sound, false);
    }
    m_waitTime += row->waitPerTarget.Seconds();
    // A parameter of -1 means none. A row placed E_ABOVE_WITH_PARAM goes to the layer and takes
    // its extra hold only if the built effect has a parameter; rows with another placement take
    // the extra regardless.
    const bool withParam = effect->getParam() != -1;
    const bool conditional = row->placement == GameEffectCatalogueRow::E_ABOVE_WITH_PARAM;
    extra = !conditional || withParam ? row->extra.Seconds() : 0;
    if (row->refresh == GameEffectCatalogueRow::E_NO_REFRESH) effect->setRefreshCard(false);
    if (row->refresh == GameEffectCatalogueRow::E_REFRESH_WHEN_PARAM_NEGATIVE)
      effect->setRefreshCard(param < 0);
    Place(effect, target, row->placement == GameEffectCatalogueRow::E_ABOVE || (conditional && withParam));
  }
  m_waitTime += BattleSpeedTimeAdjust(kBaseHold) + extra;
  // The floor lies above kWaitingAbove, so IsWaiting is true after each request, however short its
  // hold.
  if (m_waitTime < kMinimumHold) m_waitTime = kMinimumHold;
}

void GameEffectManager::Place(GameEffect* effect, zivo::Node* target, bool above) {
  if (above && m_aboveEffectNode != nullptr) {
    const zivo::Size& size = target->getContentSize();
    // Moves the effect from the target's own coordinates to those around it, for a target whose
    // position is its centre. With a 100 x 140 target at (300, 400), an effect at (50, 70) lands
    // on (300, 400).
    effect->setPosition(effect->getPosition() + target->getPosition() -
                        zivo::Vec2(size.width / 2, size.height / 2));
    effect->setScale(kAboveEffectScale);
    m_aboveEffectNode->addChild(effect, kAboveEffectZOrder);
    return;
  }
  // Also taken when no layer is set; the effect then keeps its own position and scale.
  target->addChild(effect, kAboveEffectZOrder);
}

void GameEffectManager::exec(float dt) {
  if (m_waitTime <= 0) return;
  m_waitTime -= dt;
  // A wait left within the idle margin is over: the battle screen stops calling exec once IsWaiting is
  // false, so a request still queued then would wait behind the next step's events.
  if (m_waitTime > kWaitingAbove) return;
  // Has to be cleared before PlayEffect, which would otherwise queue the request again. A frame's
  // overshoot is dropped, not taken off the next hold.
  m_waitTime = 0;
  if (m_waitQueue.empty()) return;
  // The copy holds its own references to the nodes, whatever happens to the queue during the call.
  const GameEffectData oldest = m_waitQueue.front();
  PlayEffect(oldest);
  m_waitQueue.pop_front();
}

void GameEffectManager::Clear() {
  m_waitQueue.clear();
  m_waitTime = 0;
}

GameEffectActive* GameEffectManager::PlayEffectActive(zivo::Node* node, int) {
  if (node == nullptr) return nullptr;
  GameEffectActive* effect = GameEffectActive::create(node);
  if (effect == nullptr) return nullptr;
  // This effect does not come from the factory, so it gets its class name here.
  effect->setName("GameEffectActive");
  node->addChild(effect);
  return effect;
}

void GameEffectManager::PlayCooperateEffectCaster(zivo::Node* caster) {
  if (caster == nullptr) return;
  GameEffect* effect = GameEffectFactory::Create("GameEffectCoopreteCasterEffect", caster);
  if (effect == nullptr) return;
  effect->setRefreshCard(false);
  caster->addChild(effect, kCooperationZOrder);
}

GameEffect* GameEffectManager::PlayCooperateEffectCoop(zivo::Node* caster, zivo::Node* cooperating) {
  // The parent is needed because the effect becomes a sibling of the cooperating card and flies in
  // that parent's coordinates.
  if (caster == nullptr || cooperating == nullptr || cooperating->getParent() == nullptr) return nullptr;
  GameEffect* effect = GameEffectFactory::Create("GameEffectCoopreteEffect", cooperating);
  if (effect == nullptr) return nullptr;
  effect->setRefreshCard(false);
  effect->setPosition(cooperating->getPosition());
  effect->setScale(kCooperationScale);
  cooperating->getParent()->addChild(effect, kCooperationZOrder);
  const float d = BattleSpeedTimeAdjust(1.0f);
  // At speed 1 the effect stays 0.7 s and flies for 0.175 s, so it arrives at 0.875 s, before the
  // caster's effect shows at 1.05 s. The goal is read now; a caster that moves later is not
  // followed.
  effect->runAction(zivo::Sequence::create(zivo::DelayTime::create(d),
                                           zivo::MoveTo::create(d * 0.25f, caster->getPosition())));
  return effect;
}

void GameEffectManager::PreLoadEffect(int type) {
  const Preload* entry = std::find_if(std::begin(kPreloads), std::end(kPreloads),
                                      [type](const Preload& preload) { return preload.type == type; });
  if (entry == std::end(kPreloads)) return;
  // Built with no target and dropped with the autorelease pool: only the caches keep what it loaded.
  GameEffectFactory::Create(entry->effect, nullptr);
}

void GameEffectManager::PreLoadAllEffects() {
  if (m_preloaded) return;
  zivo::Texture2D::setDefaultAlphaPixelFormat(zivo::Texture2D::E_PIXEL_RGBA4444);
  // Tries each number in the range; PreLoadEffect returns at once for those without an entry.
  for (int type = 0; type <= kLastPreloadedType; ++type) PreLoadEffect(type);
  for (const LoopingPicture& picture : kLoopingPictures) {
    if (picture.files) {
      CGFrameAnimation::FromFiles(picture.name, picture.frames, picture.delayPerFrame, true, false);
    } else {
      CGFrameAnimation::FromSheet(picture.name, picture.frames, picture.delayPerFrame, true, false);
    }
  }
  m_preloaded = true;
  // Ends on RGBA8888 whatever the format was before the call.
  zivo::Texture2D::setDefaultAlphaPixelFormat(zivo::Texture2D::E_PIXEL_RGBA8888);
}
