/*
 * Keeps the table from class names to loaders that is consulted when a layout names a class. The
 * standard set is built on an empty library through the same registration call that custom classes
 * use, so a custom loader can later take over a standard name.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/base/Create.h"
#include "engine/layout/StandardNodeLoaders.h"

namespace zivo {

NodeLoaderLibrary* NodeLoaderLibrary::create() {
  auto* library = new NodeLoaderLibrary();
  return finishCreate(library, true);
}

NodeLoaderLibrary* NodeLoaderLibrary::createWithStandardLoaders() {
  NodeLoaderLibrary* library = create();
  // These strings are the names written in layout files, so changing one breaks the layouts that
  // use it. A new standard class needs its line here.
  library->registerCCNodeLoader("Node", NodeLoader::loader());
  library->registerCCNodeLoader("Layer", LayerLoader::loader());
  library->registerCCNodeLoader("LayerColor", LayerColorLoader::loader());
  library->registerCCNodeLoader("Sprite", SpriteLoader::loader());
  library->registerCCNodeLoader("Scale9Sprite", Scale9SpriteLoader::loader());
  library->registerCCNodeLoader("LabelTTF", LabelTTFLoader::loader());
  library->registerCCNodeLoader("LabelBMFont", LabelBMFontLoader::loader());
  library->registerCCNodeLoader("LabelAtlas", LabelAtlasLoader::loader());
  return library;
}

void NodeLoaderLibrary::registerCCNodeLoader(const std::string& className, NodeLoader* loader) {
  m_loaders.set(className, loader);
}

void NodeLoaderLibrary::unregisterCCNodeLoader(const std::string& className) { m_loaders.erase(className); }

NodeLoader* NodeLoaderLibrary::getLoader(const std::string& className) const {
  return m_loaders.get(className);
}

}  // namespace zivo
