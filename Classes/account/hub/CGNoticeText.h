#pragma once

#include <string>

class CGNoticeData;
namespace cardbattle {
class CardInfo;
}

// The ticker text of a server notice: a system notice's own text in its colour, a rare-card notice's text
// with the player, the card (and its link) and the card's name, the daily-rank notice's text; empty for a
// card the card table lacks and for unknown types.
class CGNoticeText {
 public:
  static constexpr size_t kTextSize = 512;
  static constexpr const char* kSystemOpen = "{cg color='255051000'}";
  static constexpr const char* kSystemClose = "{/cg}";

  static std::string Build(const CGNoticeData& notice);
  // A ticker link: a positive decimal number v of card id (v / 10,000,000 mod 1000), level (v / 10,000 mod
  // 1000), stars (v / 10 mod 1000) and tradeable flag (v mod 10). The card is made from its definition; false
  // for a null text, anything but digits, a value of 0 and a card the card table lacks.
  static bool ParseCardLink(const char* text, cardbattle::CardInfo& card, int& tradeable);
};
