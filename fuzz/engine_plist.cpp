// Property lists: text tables, sprite sheets and character maps.
#include <cstddef>
#include <cstdint>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zivo::PlistReader::parse(reinterpret_cast<const char*>(data), size);
  zivo::AutoreleasePool::getInstance().clear();
  return 0;
}
