#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "common/CGSingleton.h"
#include "core/app/Zivo2dPtr.h"
#include "engine/scene/Node.h"

class CardSprite;
class GameEffect;
class GameEffectActive;

// The battle-effect player and pacer. The battle screen hands it every visible event of the rules engine as
// a request (caster, targets, effect type, parameter); it builds the type's effect on each target (see
// GameEffectCatalogue), plays the type's sound, raises the acting card for a moment and adds the request's
// hold to one wait time. While the wait runs the battle screen steps no battle but calls exec each frame;
// requests made meanwhile wait in a queue and play one after another as the waits run out. Main thread only.
class GameEffectManager : public CGSingleton<GameEffectManager> {
 public:
  // One queued request. It keeps its nodes alive until it has played or the queue is cleared.
  struct GameEffectData {
    Zivo2dPtr<zivo::Node> m_caster;
    std::vector<Zivo2dPtr<zivo::Node>> m_targets;
    int m_type = 0;
    int m_param = -1;
  };

  static constexpr float kBaseHold = 0.75f;
  static constexpr float kMinimumHold = 0.001f;
  static constexpr float kWaitingAbove = 0.0001f;
  static constexpr float kCooperationHold = 1.66f;
  static constexpr int kCooperationType = 300;
  static constexpr int kLastCasterType = 599;
  static constexpr int kAboveEffectZOrder = 1;
  static constexpr float kAboveEffectScale = 0.5f;
  static constexpr int kCooperationZOrder = 10;
  static constexpr float kCooperationScale = 0.5f;

  static GameEffectManager* Instance() { return Create(); }

  // Plays the request, or queues it while waiting. Null targets are skipped.
  void PlayEffect(zivo::Node* caster, std::vector<zivo::Node*> targets, int type, int param);
  // The battle screen's form for card events.
  void PlayEffect(CardSprite* caster, const std::vector<CardSprite*>& targets, int type, int param);
  void PlayEffect(const GameEffectData& request);

  // Counts the wait down; when it runs out, plays the oldest queued request.
  void exec(float dt);
  bool IsWaiting() const { return m_waitTime > kWaitingAbove; }
  float GetWaitTime() const { return m_waitTime; }
  // Drops the queue and the wait; effects on screen play on.
  void Clear();
  // The layer that takes the effects placed "above" (not owned); null: they go on their targets.
  void SetAboveEffectNode(zivo::Node* node) { m_aboveEffectNode = node; }
  zivo::Node* GetAboveEffectNode() const { return m_aboveEffectNode; }
  size_t GetQueuedCount() const { return m_waitQueue.size(); }

  // Durations at the battle speed: t x 0.7 at speed 1, t / speed otherwise; counts likewise (truncated).
  static float BattleSpeedTimeAdjust(float seconds);
  static int BattleSpeedFrameAdjust(int count);

  // The acting card's active state on the node (the integer is not used).
  GameEffectActive* PlayEffectActive(zivo::Node* node, int unused);
  // The cooperation attack: the caster's effect, and the effect that flies from a cooperating card to it.
  void PlayCooperateEffectCaster(zivo::Node* caster);
  GameEffect* PlayCooperateEffectCoop(zivo::Node* caster, zivo::Node* cooperating);

  // Loads the frames of a type's effect (the types below 49 that have an entry) into the caches.
  void PreLoadEffect(int type);
  // Every type's frames and the card widget's looping icons, once.
  void PreLoadAllEffects();
  bool IsPreloaded() const { return m_preloaded; }

 private:
  friend class CGSingleton<GameEffectManager>;
  GameEffectManager() = default;

  void PlayTargets(zivo::Node* caster, const std::vector<zivo::Node*>& targets, int type, int param);
  void Place(GameEffect* effect, zivo::Node* target, bool above);
  static int Speed();

  std::deque<GameEffectData> m_waitQueue;
  float m_waitTime = 0;
  bool m_preloaded = false;
  zivo::Node* m_aboveEffectNode = nullptr;
};
