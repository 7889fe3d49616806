// Rich-text markup as notices, mail and descriptions carry it, laid out in a box whose width and font size come
// from the first two bytes, so narrow boxes and characters wider than a line are reached too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Size.h"
#include "ui/widget/CLabelRichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const float width = static_cast<float>(data[0] % 200 + 1);
  const float fontSize = static_cast<float>(data[1] % 40 + 1);
  std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  CLabelRichText::create(text, "Thonburi", fontSize, zivo::Size(width, 100));
  zivo::AutoreleasePool::getInstance().clear();
  return 0;
}
