#pragma once

#include <string>
#include <vector>

#include "common/CGSingleton.h"
#include "core/shop/CGPayInfo.h"

// The product table of "Pay.xml", in file order.
class CGPayManager : public CGSingleton<CGPayManager> {
 public:
  // Empties the table, then one row per `PayInfo`; a missing number keeps the row before's value.
  bool Load(const std::string& path);

  // Money and bonus of the row whose price is price + 0.001 truncated; 0 when none matches.
  int RmbToMoney(float price) const;
  // The price of the first row of that product id; 0 when none.
  float ProductidToRmb(const std::string& product) const;

  std::vector<CGPayInfo> m_payInfos;
};
