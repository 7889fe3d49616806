#pragma once

#include <string>

// One product row of "Pay.xml".
struct CGPayInfo {
  int m_rmb = 0;          // price in whole units of the platform's currency
  int m_money = 0;        // money granted
  int m_extra = 0;        // bonus money
  std::string m_product;  // the platform's product id
};
