/*
 * Rolls the HP number, times its change label by the frames still to roll, and colours the number
 * by its share of the maximum.
 */
#include "ui/widget/CLabelNumberHP.h"

#include "engine/scene/LabelBMFont.h"

namespace {
constexpr int kRiseFrom = 50;
constexpr int kFadeFrom = 10;
}  // namespace

void CLabelNumberHP::exec(float dt) {
  int left = RollStep(dt);
  if (left < 1 || !m_changeLabel) return;
  if (left <= kRiseFrom && left > kFadeFrom) {
    RaiseChangeLabel(left, kRiseFrom);
  } else if (left <= kFadeFrom) {
    m_changeLabel->setOpacity(static_cast<uint8_t>(static_cast<float>(left) / kFadeFrom * 255));
  }
}

void CLabelNumberHP::updateColor() {
  if (m_maxNumber <= 0) return;
  // Halving twice in whole numbers: a maximum of 30 gives 15, then 7, so 7 is red and 8 yellow.
  if (m_number <= m_maxNumber / 2 / 2) {
    m_label->setColor({255, 0, 0});
  } else if (m_number <= m_maxNumber / 2) {
    m_label->setColor({255, 255, 0});
  } else if (m_number > m_maxNumber) {
    m_label->setColor({0, 190, 240});
  } else {
    m_label->setColor({255, 255, 255});
  }
}
