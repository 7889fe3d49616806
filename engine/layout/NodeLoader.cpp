/*
 * Supplies the base loader, which answers a plain Node whatever the parent or the element being
 * read.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace zivo {

NodeLoader* NodeLoader::loader() {
  auto* made = new NodeLoader();
  return finishCreate(made, true);
}

Node* NodeLoader::createCCNode(Node*, LayoutReader*) { return Node::create(); }

}  // namespace zivo
