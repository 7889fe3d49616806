#pragma once

#include "engine/base/AffineTransform.h"

namespace zivo {

class Node;
class NodeCamera;

// Draws a node whose camera turns it: the subtree is drawn flat into a picture of the bound canvas's size,
// which is then mapped onto the canvas through the homography of the 3-D turn about the node's anchor point
// and the perspective of the window (see NodeCamera), sampled bilinearly and blended over what is there,
// inside the canvas's clip and stencil. While a stencil is captured the node is drawn flat.
class CameraDraw {
 public:
  static void draw(Node& node, const AffineTransform& parentToWorld, NodeCamera& camera);
};

}  // namespace zivo
