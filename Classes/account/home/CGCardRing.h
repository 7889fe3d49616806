#pragma once

#include <vector>

// Where the home carousel shows its cards. With 1 to 3 cards they stand still in fixed places; with 4 or more
// they form an endless ring of 214 points a card on a very wide content, and the content offset decides which
// cards are seen and how big (the card in the middle of the screen 1.2666 times, a card at the edge 1.0).
class CGCardRing {
 public:
  static constexpr float kCardSpacing = 214;
  static constexpr float kHalfCard = 88;
  static constexpr float kHalfScreen = 320;
  static constexpr float kScaleDivisor = 1200;
  static constexpr float kContentWidth = 1000000;
  static constexpr int kMinRing = 4;

  struct Place {
    bool visible = false;
    float x = 0;       // in content coordinates
    float factor = 1;  // times the carousel's card scale
  };

  explicit CGCardRing(int count) : m_count(count) {}
  int GetCount() const { return m_count; }
  bool IsRing() const { return m_count >= kMinRing; }
  // 214 x the number of cards.
  float GetCycleWidth() const { return kCardSpacing * static_cast<float>(m_count); }
  // The first offset: the strongest card in the middle (0 without a ring).
  float StartOffset() const;
  // Each card's place at content offset `offsetX`.
  std::vector<Place> Places(float offsetX) const;
  // Where the turning carousel pauses: (int)offset + 320 a multiple of 214, a card 2 points beside the
  // middle.
  static bool IsPausePoint(float offsetX);

 private:
  std::vector<Place> FixedPlaces() const;
  static float Factor(float relative);

  int m_count;
};
