#pragma once

#include <string>
#include <vector>

#include "core/app/Zivo2dPtr.h"
#include "engine/scene/Node.h"

namespace zivo {
class Sprite;
}

class CardSprite;

// Base of every battle effect: a node on one target (normally a card widget, whose centre it sits on) that
// lives for a speed-scaled lifetime, refreshes the target card's values in its first step (unless told not
// to) and removes itself in the first step that finds its lifetime used up. Card calls are made only when the
// target is a CardSprite. While on stage the effect keeps its target alive, so an effect on the effect layer
// never reaches a card widget that went first.
class GameEffect : public zivo::Node {
 public:
  static constexpr float kDefaultLifeTime = 1.0f;
  static constexpr float kFadeRise = 80;
  static constexpr float kFadePause = 0.5f;

  // Lifetime = t at the battle speed (0.7 t at speed 1, t / speed otherwise).
  void setLifeTime(float seconds);
  static float BattleSpeedTimeAdjust(float seconds);

  // The per-frame step.
  void exec(float dt);
  // The first-frame hook.
  virtual void execFirstTime();

  void onEnter() override;
  void onExit() override;

  // Frame animations (see CGFrameAnimation) and the rising caption: new autoreleased sprites.
  static zivo::Sprite* createAnimationEffectByFiles(const std::string& name, int frames, float delayPerFrame,
                                                    bool loop, bool speedScaled);
  static zivo::Sprite* createAnimationEffectByPlist(const std::string& name, int frames, float delayPerFrame,
                                                    bool loop, bool speedScaled);
  static zivo::Sprite* createAnimationEffectByPlist(const std::string& name, int frames, float delayPerFrame,
                                                    bool loop, const std::vector<int>& repeats,
                                                    bool speedScaled);
  // The image waits 0.5 s, then fades over half of t while it rises 80 points over t (t = 1 s at the battle
  // speed); null when the image cannot be loaded.
  static zivo::Sprite* createFadeEffect(const std::string& image);

  float getLifeTime() const { return m_lifeTime; }
  bool isStarted() const { return m_started; }
  zivo::Node* getTarget() const { return m_target; }
  bool getRefreshCard() const { return m_refreshCard; }
  void setRefreshCard(bool refresh) { m_refreshCard = refresh; }
  int getParam() const { return m_param; }

 protected:
  GameEffect() = default;
  // Schedules the step and centres the effect on the target (null: no centring, no card calls).
  bool initWithTarget(zivo::Node* target);
  // The target when it is a card widget, else null.
  CardSprite* targetCard() const;

  float m_lifeTime = kDefaultLifeTime;
  bool m_started = false;
  zivo::Node* m_target = nullptr;
  bool m_refreshCard = true;
  int m_param = -1;

 private:
  Zivo2dPtr<zivo::Node> m_heldTarget;
};
