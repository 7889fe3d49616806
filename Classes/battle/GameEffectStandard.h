#pragma once

#include "battle/GameEffect.h"

struct GameEffectClassInfo;
struct GameEffectPicture;

// An effect class of the picture-only family, built from its row of GameEffectClassTable: the lifetime, one
// picture (or two) scaled and set off from the target's centre, the first-step hook of its row, and for the
// revive effect the target raised above its siblings while the effect is on stage.
class GameEffectStandard : public GameEffect {
 public:
  static constexpr int kRaisedZOrder = 2;

  // Null for a null row. A class that takes the request's parameter keeps it (getParam).
  static GameEffectStandard* create(zivo::Node* target, const GameEffectClassInfo* info, int param = -1);

  void execFirstTime() override;
  void onExit() override;

  const GameEffectClassInfo& getInfo() const { return *m_info; }

 private:
  bool init(zivo::Node* target, const GameEffectClassInfo* info, int param);
  void AddPicture(const GameEffectPicture& picture, const zivo::Vec2& offset);

  const GameEffectClassInfo* m_info = nullptr;
};
