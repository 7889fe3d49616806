#pragma once

#include "engine/base/Ref.h"

namespace zivo {

class LayoutReader;
class Node;

// Makes the node of one class name of a layout. The reader then applies the file's properties to it and
// appends the file's children. Subclasses override createCCNode; each class offers `static ... loader()`
// answering a new autoreleased loader.
class NodeLoader : public Ref {
 public:
  static NodeLoader* loader();

  // The new node (autoreleased), or null when it cannot be made. `reader` tells which element is being read.
  virtual Node* createCCNode(Node* parent, LayoutReader* reader);

 protected:
  NodeLoader() = default;
};

}  // namespace zivo
