/*
 * Computes the scale and side wallpaper that fit the scene to the screen, then applies them.
 */
#include "startup/CGSceneFit.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

CGSceneFit CGSceneFit::Compute(const zivo::Size& design, const zivo::Size& frame) {
  CGSceneFit fit;
  if (design.width <= 0 || design.height <= 0 || frame.width <= 0 || frame.height <= 0) return fit;
  float rw = frame.width / design.width;
  float rh = frame.height / design.height;
  // Design 640x960 on frame 640x1136 gives factors 1 and 1.183, so the scale is 0.845 and the bars
  // lie above and below.
  fit.m_scale = std::min(rw, rh) / std::max(rw, rh);
  fit.m_vertical = rw <= rh;
  fit.m_image = fit.m_vertical ? "UI/Common/w1.png" : "UI/Common/w2.png";
  return fit;
}

void CGSceneFit::Apply(zivo::Scene* scene) const {
  scene->setScale(m_scale);
  zivo::Director* director = zivo::Director::getInstance();
  director->setSideWallpaper(m_image, m_scale, 1, m_vertical);
  director->setSideWallpaper(m_image, m_scale, 2, m_vertical);
}
