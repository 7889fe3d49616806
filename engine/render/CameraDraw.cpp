/*
 * Renders a camera-turned subtree in two passes: a flat one into a scratch image through the
 * ordinary visit, then a warp of that image onto the bound canvas. The warp chains 3 x 3
 * homogeneous matrices through node space, forward to find which canvas area is touched and
 * backward to find what each pixel there shows. The scratch canvas must be pushed and popped
 * around the visit, and the camera's flat flag set before it and cleared after it.
 */
#include "engine/render/CameraDraw.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/render/Blender.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeCamera.h"

namespace zivo {

namespace {

// A 3 x 3 matrix of homogeneous plane points, row major.
using Matrix3 = std::array<double, 9>;

// The result stays homogeneous: a caller gets the plane point by dividing by the third component,
// and must first check that it is positive.
std::array<double, 3> transform(const Matrix3& m, const std::array<double, 3>& v) {
  return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
          m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

Matrix3 multiply(const Matrix3& l, const Matrix3& r) {
  Matrix3 m{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      m[i * 3 + j] = l[i * 3] * r[j] + l[i * 3 + 1] * r[3 + j] + l[i * 3 + 2] * r[6 + j];
  }
  return m;
}

// Divides the adjugate by the determinant; a near-singular matrix gives false and leaves out
// untouched.
bool invert(const Matrix3& m, Matrix3& out) {
  double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
               m[2] * (m[3] * m[7] - m[4] * m[6]);
  if (std::fabs(det) < 1e-12) return false;
  out = {(m[4] * m[8] - m[5] * m[7]) / det, (m[2] * m[7] - m[1] * m[8]) / det,
         (m[1] * m[5] - m[2] * m[4]) / det, (m[5] * m[6] - m[3] * m[8]) / det,
         (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
         (m[3] * m[7] - m[4] * m[6]) / det, (m[1] * m[6] - m[0] * m[7]) / det,
         (m[0] * m[4] - m[1] * m[3]) / det};
  return true;
}

Matrix3 fromAffine(const AffineTransform& t) { return {t.a, t.c, t.tx, t.b, t.d, t.ty, 0, 0, 1}; }

// Node point (homogeneous) -> canvas pixel (homogeneous) of the turned node.
struct TurnedProjection {
  float rotation[9];
  Vec2 anchor;
  AffineTransform nodeToWorld;
  AffineTransform worldToPixel;
  Vec2 eyeCentre;
  double eyeDistance;

  // Offsets are multiplied by q[2], which keeps the mapping linear in q; matrix() depends on that
  // when it reads the columns off the three unit vectors.
  std::array<double, 3> apply(const std::array<double, 3>& q) const {
    const float* r = rotation;
    double dx = q[0] - anchor.x * q[2], dy = q[1] - anchor.y * q[2];
    double ux = r[0] * dx + r[1] * dy + anchor.x * q[2];
    double uy = r[3] * dx + r[4] * dy + anchor.y * q[2];
    double uz = r[6] * dx + r[7] * dy;
    const AffineTransform& t = nodeToWorld;
    double wx = t.a * ux + t.c * uy + t.tx * q[2];
    double wy = t.b * ux + t.d * uy + t.ty * q[2];
    // A 2-D transform has no scale for depth, so depth takes the square root of the area scale: a
    // node scaled by 2 both ways has determinant 4 and depth factor 2.
    double wz = uz * std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
    // Perspective onto the plane z = 0, with the division by w left to the caller. With the eye at
    // x 50 and distance 100, a point at x 60 and depth 50 gives (6000 - 2500) / 50 = 70, twice as
    // far from the centre.
    double x = eyeDistance * wx - eyeCentre.x * wz;
    double y = eyeDistance * wy - eyeCentre.y * wz;
    double w = eyeDistance * q[2] - wz;
    const AffineTransform& p = worldToPixel;
    return {p.a * x + p.c * y + p.tx * w, p.b * x + p.d * y + p.ty * w, w};
  }

  Matrix3 matrix() const {
    Matrix3 m{};
    for (int column = 0; column < 3; ++column) {
      std::array<double, 3> basis{0, 0, 0};
      basis[column] = 1;
      std::array<double, 3> image = apply(basis);
      for (int row = 0; row < 3; ++row) m[row * 3 + column] = image[row];
    }
    return m;
  }
};

// Pixel bounds of the non-clear pixels, or false when all are clear.
bool coveredBounds(const Image& image, PixelBounds& bounds) {
  // Starts inside out, so the first pixel found sets all four edges and an all-clear image ends
  // with x0 not below x1.
  bounds = PixelBounds{image.getWidth(), image.getHeight(), 0, 0};
  for (int y = 0; y < image.getHeight(); ++y) {
    const uint8_t* row = image.row(y);
    for (int x = 0; x < image.getWidth(); ++x) {
      if (row[x * 4 + 3] == 0 && (row[x * 4] | row[x * 4 + 1] | row[x * 4 + 2]) == 0) continue;
      bounds.x0 = std::min(bounds.x0, x);
      bounds.y0 = std::min(bounds.y0, y);
      bounds.x1 = std::max(bounds.x1, x + 1);
      bounds.y1 = std::max(bounds.y1, y + 1);
    }
  }
  return bounds.x0 < bounds.x1;
}

// Texel centres lie at half coordinates: u = 10.75 becomes 10.25, which takes 75% of column 10 and
// 25% of column 11. Neighbours outside the bounds add nothing, so the edge fades out instead of
// repeating.
void sampleBilinear(const Image& image, const PixelBounds& within, double u, double v, uint8_t* out) {
  double fu = u - 0.5, fv = v - 0.5;
  int x0 = static_cast<int>(std::floor(fu)), y0 = static_cast<int>(std::floor(fv));
  double ax = fu - x0, ay = fv - y0;
  double sum[4] = {0, 0, 0, 0};
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      int x = x0 + i, y = y0 + j;
      if (x < within.x0 || y < within.y0 || x >= within.x1 || y >= within.y1) continue;
      double weight = (i ? ax : 1 - ax) * (j ? ay : 1 - ay);
      const uint8_t* texel = image.row(y) + x * 4;
      for (int c = 0; c < 4; ++c) sum[c] += texel[c] * weight;
    }
  }
  for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(std::clamp(sum[c] + 0.5, 0.0, 255.0));
}

}  // namespace

void CameraDraw::draw(Node& node, const AffineTransform& parentToWorld, NodeCamera& camera) {
  Renderer* renderer = Director::getInstance()->getRenderer();
  Canvas* target = renderer->getCanvas();
  TurnedProjection projection{};
  bool seen = camera.getRotation(projection.rotation);
  camera.setDrawingFlat(true);
  if (target == nullptr || target->isCapturingStencil()) {
    node.visit(parentToWorld);
    camera.setDrawingFlat(false);
    return;
  }
  // Same size and projection as the target, so a flat pixel is where the node would land unturned.
  // The target's scissors and masks are not carried over; they apply when the warped result is
  // blended.
  Image flat(target->getTarget().getWidth(), target->getTarget().getHeight());
  Canvas flatCanvas(flat, target->getProjection());
  renderer->pushCanvas(&flatCanvas);
  node.visit(parentToWorld);
  renderer->popCanvas();
  camera.setDrawingFlat(false);

  PixelBounds covered;
  if (!seen || flat.isEmpty() || !coveredBounds(flat, covered)) return;
  Size window = Director::getInstance()->getWinSize();
  projection.anchor = node.getAnchorPointInPoints();
  projection.nodeToWorld = node.nodeToParentTransform().then(parentToWorld);
  projection.worldToPixel = target->getProjection();
  projection.eyeCentre = Vec2(window.width / 2, window.height / 2);
  projection.eyeDistance = NodeCamera::projectionEyeDistance(window.height);

  // flat pixel -> node point -> turned pixel, and its inverse for sampling.
  Matrix3 nodeToFlat = fromAffine(projection.nodeToWorld.then(projection.worldToPixel));
  Matrix3 flatToNode, turnedToNode;
  Matrix3 nodeToTurned = projection.matrix();
  // A node scaled to zero width, for one, has no inverse and draws nothing.
  if (!invert(nodeToFlat, flatToNode) || !invert(nodeToTurned, turnedToNode)) return;
  Matrix3 flatToTurned = multiply(nodeToTurned, flatToNode);
  Matrix3 turnedToFlat = multiply(nodeToFlat, turnedToNode);

  // Where the covered pixels land, as long as every corner stays in front of the eye.
  PixelBounds area{0, 0, 0, 0};
  double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
  const double corners[4][2] = {{double(covered.x0), double(covered.y0)},
                                {double(covered.x1), double(covered.y0)},
                                {double(covered.x0), double(covered.y1)},
                                {double(covered.x1), double(covered.y1)}};
  for (const auto& corner : corners) {
    std::array<double, 3> p = transform(flatToTurned, {corner[0], corner[1], 1});
    // At or behind the eye the division would flip or blow up the point, so one such corner drops
    // the whole node. With all four in front, the warped rectangle lies within the bounds of its
    // corners.
    if (p[2] <= 1e-9) return;
    minX = std::min(minX, p[0] / p[2]);
    maxX = std::max(maxX, p[0] / p[2]);
    minY = std::min(minY, p[1] / p[2]);
    maxY = std::max(maxY, p[1] / p[2]);
  }
  const PixelBounds& clip = target->getClipBounds();
  area.x0 = std::max(clip.x0, static_cast<int>(std::floor(minX)));
  area.y0 = std::max(clip.y0, static_cast<int>(std::floor(minY)));
  area.x1 = std::min(clip.x1, static_cast<int>(std::ceil(maxX)));
  area.y1 = std::min(clip.y1, static_cast<int>(std::ceil(maxY)));

  Image& out = target->getTarget();
  Blender blender(BlendFunc{});
  for (int y = area.y0; y < area.y1; ++y) {
    uint8_t* row = out.row(y);
    const uint8_t* mask = target->getMaskRow(y);
    for (int x = area.x0; x < area.x1; ++x) {
      if (mask != nullptr && mask[x] == 0) continue;
      // Going backward from the pixel centre gives each visited pixel one sample position, so
      // enlarged parts show no holes.
      std::array<double, 3> p = transform(turnedToFlat, {x + 0.5, y + 0.5, 1});
      if (p[2] <= 1e-9) continue;
      uint8_t fragment[4];
      sampleBilinear(flat, covered, p[0] / p[2], p[1] / p[2], fragment);
      if ((fragment[0] | fragment[1] | fragment[2] | fragment[3]) == 0) continue;
      blender.blend(fragment, row + x * 4);
    }
  }
}

}  // namespace zivo
