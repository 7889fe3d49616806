#pragma once

class GameEffectStandard;

namespace zivo {
class Node;
}

// The boomerang (effect type 69): with parameter -1 the short return animation at the centre, with 1 the
// throw to the right (mirrored), with any other value the throw to the left. The effect keeps the parameter;
// the effect player puts it on the effect layer and holds longer exactly when the parameter is not -1.
class GameEffectBoomerang {
 public:
  static constexpr int kReturn = -1;
  static constexpr int kRight = 1;

  static GameEffectStandard* create(zivo::Node* target, int param);
};
