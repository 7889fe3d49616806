#pragma once

namespace zivo {

// The camera of one node: an eye that looks at the node's anchor point with the y axis up. An eye on the
// positive z axis (the default) leaves the node flat; any other eye turns the node and its children in 3-D
// about the anchor point, by the rotation that brings the eye onto the z axis, so only the eye's direction
// counts. Turned nodes are drawn in perspective from an eye above the centre of the window, at
// projectionEyeDistance of it (a 60 degree vertical field of view). Frames stay headless: the camera changes
// only what a canvas receives, not bounding boxes or touches.
class NodeCamera {
 public:
  static constexpr float kStandardEyeDistance = 1;

  void setEye(float x, float y, float z);
  float getEyeX() const { return m_eye[0]; }
  float getEyeY() const { return m_eye[1]; }
  float getEyeZ() const { return m_eye[2]; }
  // The eye back on the z axis.
  void restore() { setEye(0, 0, kStandardEyeDistance); }
  bool isTurned() const;
  // Rows of the rotation from the node's space to the camera's; false when the eye looks along the up axis
  // (the node is seen edge-on and draws nothing).
  bool getRotation(float rows[9]) const;

  // Distance of the perspective eye from a window of that height.
  static float projectionEyeDistance(float windowHeight);

  // Set while the node's flat picture is being drawn for the turn.
  bool isDrawingFlat() const { return m_drawingFlat; }
  void setDrawingFlat(bool flat) { m_drawingFlat = flat; }

 private:
  float m_eye[3] = {0, 0, kStandardEyeDistance};
  bool m_drawingFlat = false;
};

}  // namespace zivo
