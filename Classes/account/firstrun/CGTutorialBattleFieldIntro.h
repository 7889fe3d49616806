#pragma once

#include "engine/scene/Sprite.h"

// The overlay of one tutorial step that names the areas of the battle field: boards over the fight,
// preparation, graveyard and HP areas with their captions, and the tap hint.
class CGTutorialBattleFieldIntro : public zivo::Sprite {
 public:
  static CGTutorialBattleFieldIntro* create();
  bool init() override;

 private:
  CGTutorialBattleFieldIntro() = default;
};
