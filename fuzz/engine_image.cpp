// Image headers from downloaded or packaged files.
#include <cstddef>
#include <cstdint>

#include "engine/platform/ImageInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zivo::ImageInfo info;
  if (zivo::ImageInfo::read(data, size, info) && (info.width < 1 || info.height < 1)) __builtin_trap();
  return 0;
}
