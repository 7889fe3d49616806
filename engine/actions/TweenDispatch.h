#pragma once

#include <cstdint>

#include "engine/actions/Tweens.h"

namespace zivo {

// Which property tween an action is, so that a group reaches the tween's update by a direct call, which the
// compiler inlines into the group's update; E_TWEEN_OTHER for any other action.
enum TweenKind : uint8_t {
  E_TWEEN_OTHER,
  E_TWEEN_POSITION,
  E_TWEEN_ROTATION,
  E_TWEEN_SCALE,
  E_TWEEN_OPACITY
};

struct TweenDispatch {
  static TweenKind kindOf(const FiniteTimeAction* action) {
    if (dynamic_cast<const PositionTween*>(action)) return E_TWEEN_POSITION;
    if (dynamic_cast<const RotationTween*>(action)) return E_TWEEN_ROTATION;
    if (dynamic_cast<const ScaleTween*>(action)) return E_TWEEN_SCALE;
    if (dynamic_cast<const OpacityTween*>(action)) return E_TWEEN_OPACITY;
    return E_TWEEN_OTHER;
  }

  // action->update(t), for an action of the kind.
  static void update(FiniteTimeAction* action, TweenKind kind, float t) {
    if (kind == E_TWEEN_POSITION) {
      static_cast<PositionTween*>(action)->update(t);
    } else if (kind == E_TWEEN_ROTATION) {
      static_cast<RotationTween*>(action)->update(t);
    } else if (kind == E_TWEEN_SCALE) {
      static_cast<ScaleTween*>(action)->update(t);
    } else if (kind == E_TWEEN_OPACITY) {
      static_cast<OpacityTween*>(action)->update(t);
    } else {
      action->update(t);
    }
  }
};

}  // namespace zivo
