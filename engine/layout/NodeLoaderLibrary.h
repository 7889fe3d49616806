#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefMap.h"
#include "engine/layout/NodeLoader.h"

namespace zivo {

// Class names of a layout mapped to their loaders. Make a fresh library for each read: the same custom
// name may stand for different classes in different reads.
class NodeLoaderLibrary : public Ref {
 public:
  static NodeLoaderLibrary* create();
  // "Node", "Layer", "LayerColor", "Sprite", "Scale9Sprite", "LabelTTF", "LabelBMFont", "LabelAtlas".
  static NodeLoaderLibrary* createWithStandardLoaders();

  // Replaces an earlier registration of the name.
  void registerCCNodeLoader(const std::string& className, NodeLoader* loader);
  void unregisterCCNodeLoader(const std::string& className);
  NodeLoader* getLoader(const std::string& className) const;

 private:
  NodeLoaderLibrary() = default;
  RefMap<NodeLoader> m_loaders;
};

}  // namespace zivo
