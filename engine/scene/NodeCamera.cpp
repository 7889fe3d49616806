/*
 * Decides whether a node's eye turns it, and builds that turn as a rotation from the eye's
 * direction.
 */
#include "engine/scene/NodeCamera.h"

#include <cmath>

namespace zivo {

namespace {
constexpr float kParallel = 1e-6f;
}

void NodeCamera::setEye(float x, float y, float z) {
  m_eye[0] = x;
  m_eye[1] = y;
  m_eye[2] = z;
}

// An eye at or behind the anchor's plane counts as turned even when x and y are zero.
bool NodeCamera::isTurned() const {
  return std::fabs(m_eye[0]) > kParallel || std::fabs(m_eye[1]) > kParallel || m_eye[2] <= 0;
}

bool NodeCamera::getRotation(float rows[9]) const {
  float length = std::sqrt(m_eye[0] * m_eye[0] + m_eye[1] * m_eye[1] + m_eye[2] * m_eye[2]);
  if (length <= kParallel) return false;
  // Forward points from the eye to the anchor; side = forward x up; true up = side x forward.
  float f[3] = {-m_eye[0] / length, -m_eye[1] / length, -m_eye[2] / length};
  float s[3] = {-f[2], 0, f[0]};
  float sideLength = std::sqrt(s[0] * s[0] + s[2] * s[2]);
  // Straight above or below, forward is parallel to up and leaves no side to normalize.
  if (sideLength <= kParallel) return false;
  s[0] /= sideLength;
  s[2] /= sideLength;
  float u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2], s[0] * f[1] - s[1] * f[0]};
  // An eye on positive z gives the identity.
  const float result[9] = {s[0], s[1], s[2], u[0], u[1], u[2], -f[0], -f[1], -f[2]};
  for (int i = 0; i < 9; ++i) rows[i] = result[i];
  return true;
}

// Half the height over tan 30 degrees: 600 gives about 519.6.
float NodeCamera::projectionEyeDistance(float windowHeight) {
  return windowHeight / 2 / std::tan(static_cast<float>(M_PI) / 6);
}

}  // namespace zivo
