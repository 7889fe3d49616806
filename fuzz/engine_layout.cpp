// Scene-editor layouts, read with the standard loaders.
#include <cstddef>
#include <cstdint>

#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zivo::LayoutReader* reader =
      zivo::LayoutReader::create(zivo::NodeLoaderLibrary::createWithStandardLoaders());
  reader->readNodeGraphFromData(reinterpret_cast<const char*>(data), size);
  // No frame loop runs here to empty the pool, so without this call autoreleased objects would
  // pile up from one input to the next.
  zivo::AutoreleasePool::getInstance().clear();
  return 0;
}
