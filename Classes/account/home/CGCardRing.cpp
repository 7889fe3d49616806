/*
 * Computes card positions and sizes from the content offset alone, with no stored scroll state.
 * Places folds the offset into one cycle and tests each card there and one cycle to either side;
 * smaller counts take the fixed layout.
 */
#include "account/home/CGCardRing.h"

#include <cmath>

namespace {

bool Overlaps(float low, float high, float windowLow, float windowHigh) {
  return low < windowHigh && high > windowLow;
}

}  // namespace

float CGCardRing::StartOffset() const {
  if (!IsRing()) return 0;
  const float cycle = GetCycleWidth();
  // Whole cycles near the content's middle put card 0 at screen centre: 4 cards give 856 x -584 +
  // 320 = -499,584.
  return cycle * std::trunc(-kContentWidth / 2 / cycle) + kHalfScreen;
}

float CGCardRing::Factor(float relative) { return 1 + (kHalfScreen - std::fabs(relative)) / kScaleDivisor; }

bool CGCardRing::IsPausePoint(float offsetX) {
  return (static_cast<int>(offsetX) + static_cast<int>(kHalfScreen)) % static_cast<int>(kCardSpacing) == 0;
}

std::vector<CGCardRing::Place> CGCardRing::FixedPlaces() const {
  std::vector<Place> places(m_count);
  const float side2 = 185;
  const float side3 = 106;
  switch (m_count) {
    case 1:
      places[0] = {true, kHalfScreen, Factor(0)};
      break;
    case 2:
      places[0] = {true, side2, Factor(kHalfScreen - side2)};
      places[1] = {true, 2 * kHalfScreen - side2, Factor(kHalfScreen - side2)};
      break;
    case 3:
      places[0] = {true, kHalfScreen, Factor(0)};
      places[1] = {true, 2 * kHalfScreen - side3, Factor(kHalfScreen - side3)};
      places[2] = {true, side3, Factor(kHalfScreen - side3)};
      break;
    default:
      break;
  }
  return places;
}

std::vector<CGCardRing::Place> CGCardRing::Places(float offsetX) const {
  if (!IsRing()) return FixedPlaces();
  const float cycle = GetCycleWidth();
  const float d = kHalfScreen - offsetX;
  // The content point under the screen's centre, reduced to one cycle. At four cards a cycle (856)
  // exceeds screen plus card (816), so a card meets at most one of the three windows.
  const float w = d - cycle * std::trunc(std::trunc(d) / cycle);
  std::vector<Place> places(m_count);
  for (int i = 0; i < m_count; ++i) {
    const float centre = kCardSpacing * static_cast<float>(i);
    const float low = centre - kHalfCard;
    const float high = centre + kHalfCard;
    float relative;
    if (Overlaps(low, high, w - kHalfScreen, w + kHalfScreen)) {
      relative = centre - w;
    } else if (Overlaps(low, high, w + cycle - kHalfScreen, w + cycle + kHalfScreen)) {
      // At w = 0 with 4 cards, card 3 (centre 642) stands at -214, left of the middle.
      relative = centre - w - cycle;
    } else if (Overlaps(low, high, w - cycle - kHalfScreen, w - cycle + kHalfScreen)) {
      relative = centre - w + cycle;
    } else {
      continue;
    }
    places[i] = {true, relative + kHalfScreen - offsetX, Factor(relative)};
  }
  return places;
}
