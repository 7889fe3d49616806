#pragma once

#include "engine/base/Create.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace zivo {

// A loader whose node is `NodeClass::create()`, with the `loader()` factory. A custom class needs one line:
//   class CGCCBEffectLoader : public zivo::NodeLoaderFor<CGCCBEffectLoader, CGCCBEffect, zivo::SpriteLoader>
//   {};
template <class Derived, class NodeClass, class Base = NodeLoader>
class NodeLoaderFor : public Base {
 public:
  static Derived* loader() {
    auto* made = new Derived();
    return finishCreate(made, true);
  }
  Node* createCCNode(Node*, LayoutReader*) override { return NodeClass::create(); }
};

// The `loader()` factory alone, for loaders that make their node from the element's attributes.
template <class Derived>
class AttributeNodeLoader : public NodeLoader {
 public:
  static Derived* loader() {
    auto* made = new Derived();
    return finishCreate(made, true);
  }
};

// The loaders of the standard class names.
class LayerLoader : public NodeLoaderFor<LayerLoader, Layer> {};
class LayerColorLoader : public NodeLoaderFor<LayerColorLoader, LayerColor> {};
class SpriteLoader : public NodeLoaderFor<SpriteLoader, Sprite> {};
class Scale9SpriteLoader : public NodeLoaderFor<Scale9SpriteLoader, Scale9Sprite> {};

// The labels take their text and font from the element: "text", "font", "fontSize".
class LabelTTFLoader : public AttributeNodeLoader<LabelTTFLoader> {
 public:
  Node* createCCNode(Node* parent, LayoutReader* reader) override;
};

// "text", "fnt".
class LabelBMFontLoader : public AttributeNodeLoader<LabelBMFontLoader> {
 public:
  Node* createCCNode(Node* parent, LayoutReader* reader) override;
};

// "text", "charMap" (the character map's property list).
class LabelAtlasLoader : public AttributeNodeLoader<LabelAtlasLoader> {
 public:
  Node* createCCNode(Node* parent, LayoutReader* reader) override;
};

}  // namespace zivo
