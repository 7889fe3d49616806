#pragma once

namespace zivo {

// What an image file's header tells.
struct ImageHeader {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
};

}  // namespace zivo
