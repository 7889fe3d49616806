#include "engine/render/PendingFill.h"

#include <cstring>

namespace zivo {

PendingFill::PendingFill(Image& target, Color4B color)
    : m_target(target),
      m_filledRow(target.getWidth(), 1, color),
      m_unfilled(static_cast<size_t>(target.getHeight()), 1),
      m_left(target.getHeight()) {}

void PendingFill::fillRow(int y) {
  m_unfilled[static_cast<size_t>(y)] = 0;
  --m_left;
  std::memcpy(m_target.row(y), m_filledRow.data(), m_filledRow.byteSize());
}

void PendingFill::finish() {
  for (int y = 0; m_left > 0 && y < m_target.getHeight(); ++y) {
    if (m_unfilled[static_cast<size_t>(y)]) fillRow(y);
  }
}

}  // namespace zivo
