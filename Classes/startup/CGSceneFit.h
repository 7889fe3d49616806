#pragma once

#include <string>

#include "engine/base/Size.h"

namespace zivo {
class Scene;
}

// How the root scene fits the screen: the no-border policy scales the design area by the larger of the two
// screen-to-design factors, so the scene is scaled down by the ratio of the smaller to the larger to be
// seen whole; the areas left beside it get a wallpaper ("w1" above and below a taller screen, "w2" left and
// right of a wider one).
struct CGSceneFit {
  float m_scale = 1;
  std::string m_image;
  // True when the side areas lie above and below the scene.
  bool m_vertical = true;

  static CGSceneFit Compute(const zivo::Size& design, const zivo::Size& frame);
  // Scales the scene and sets both side wallpapers of the director.
  void Apply(zivo::Scene* scene) const;
};
