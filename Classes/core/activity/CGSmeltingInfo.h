#pragma once

#include <string>
#include <vector>

#include "common/CGSingleton.h"
#include "core/activity/CGSmeltingCardExchange.h"

// The token exchange table: token value per star by rarity, and the cards tokens buy.
class CGSmeltingInfo : public CGSingleton<CGSmeltingInfo> {
 public:
  // Root `Smelting` with "s", "a", "b", "c", "d" and `CardExchange` children; false when the file cannot be
  // read or has no root.
  bool Load(const std::string& path);

  // Tokens a card gives: stars x its rarity's value; 0 for a card without definition or not a battle card.
  int getCardSmeltingValue(int cardId, int stars) const;
  // The first exchange of the card whose window [start, end) holds the current server time.
  bool getCurrent(int cardId, CGSmeltingCardExchange& out) const;
  // Every exchange whose window holds the current server time, in table order.
  void getCurrentList(std::vector<CGSmeltingCardExchange>& out) const;

  int m_values[5] = {0, 0, 0, 0, 0};  // by rarity 0..4
  std::vector<CGSmeltingCardExchange> m_exchanges;
};
