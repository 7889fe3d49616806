#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/render/Image.h"

namespace zivo {

// A fill of a whole picture put off row by row: each row is filled when something first draws into it (the
// row is then at hand in the cache), the rows nothing drew into at finish(). So a picture that draws cover
// is not first filled in a pass of its own, and every pixel still holds the fill before anything reads it.
class PendingFill {
 public:
  PendingFill(Image& target, Color4B color);
  ~PendingFill() { finish(); }
  PendingFill(const PendingFill&) = delete;
  PendingFill& operator=(const PendingFill&) = delete;

  // Row y of the target, filled if it was not yet.
  uint8_t* row(int y) {
    if (m_unfilled[static_cast<size_t>(y)]) fillRow(y);
    return m_target.row(y);
  }
  // Fills every row not yet filled.
  void finish();

 private:
  void fillRow(int y);

  Image& m_target;
  // One row of the fill, copied into each row as it is filled.
  Image m_filledRow;
  std::vector<uint8_t> m_unfilled;
  int m_left;
};

}  // namespace zivo
