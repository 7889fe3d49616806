#pragma once

#include <string>

class TiXmlElement;

namespace zivo {

class Node;

// Applies the properties of a layout's node element to the node made for it, through the node's virtual
// setters: first those of its kind (image or frame, text, font, insets), then the common ones (size last).
class LayoutNodeAttributes {
 public:
  // False with a reason for an unknown attribute, a malformed value or a missing image.
  static bool apply(Node* node, const TiXmlElement& element, std::string& error);
  // The z-order and tag the node is added with (0 and Node::kInvalidTag when absent).
  static bool placement(const TiXmlElement& element, int& zOrder, int& tag, std::string& error);
};

}  // namespace zivo
