#pragma once

#include "battle/GameEffect.h"
#include "engine/base/Vec2.h"

namespace zivo {
class LayoutAnimationManager;
}

// What a layout effect reads: its class, lifetime (at the battle speed), the layout (its custom names are
// those of the layout's row in CGCCBLayouts), where the layout's root goes, and for the hero cast effects the
// cast-effect id the layout's portrait and name read from the player model (0 for none).
struct GameEffectLayoutInfo {
  const char* name;
  float lifetime;
  const char* layout;
  zivo::Vec2 rootPosition;
  float rootScale;
  int castEffectId;
};

// An effect that plays a scene-editor layout: the hero cast effects (types 500 to 507 but 503) and the
// cooperation effects. The layout plays as its file says.
class GameEffectLayout : public GameEffect {
 public:
  static constexpr int kCastEffectCount = 7;
  static const GameEffectLayoutInfo kCastEffects[kCastEffectCount];
  static const GameEffectLayoutInfo kCooperation;
  static const GameEffectLayoutInfo kCooperationText;
  static const GameEffectLayoutInfo kCooperationCaster;

  // The row of a class name, or null.
  static const GameEffectLayoutInfo* Find(const std::string& name);
  static GameEffectLayout* create(zivo::Node* target, const GameEffectLayoutInfo& info);

  // The layout's root and its animation (null when the layout could not be read).
  zivo::Node* getLayoutRoot() const { return m_root; }
  zivo::LayoutAnimationManager* getLayoutAnimation() const { return m_animation; }

 protected:
  GameEffectLayout() = default;
  bool initWithLayout(zivo::Node* target, const GameEffectLayoutInfo& info);

 private:
  zivo::Node* m_root = nullptr;
  zivo::LayoutAnimationManager* m_animation = nullptr;
};
