// Image files decoded to pixels, as drawing reads packaged or downloaded pictures.
#include <cstddef>
#include <cstdint>

#include "engine/render/Image.h"
#include "engine/render/TexturePixels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zivo::Image image;
  if (zivo::TexturePixels::decodeImageData(data, size, image) &&
      image.byteSize() != static_cast<size_t>(image.getWidth()) * image.getHeight() * 4) {
    __builtin_trap();
  }
  return 0;
}
