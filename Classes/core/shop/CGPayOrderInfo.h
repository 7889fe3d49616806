#pragma once

#include <string>

#include "common/wire/WireRecord.h"

// The order report of a platform payment, the body of the Pay request.
struct CGPayOrderInfo {
  int m_loginType = 0;  // the platform login type (channel id)
  std::string m_orderId;
  float m_price = 0.0f;
  int m_payType = 0;    // the platform's pay way id
  std::string m_text1;  // sent empty
  std::string m_text2;  // left empty
  int m_value = 0;      // sent as 1

  WIRE_FIELDS(m_loginType, m_orderId, m_price, m_payType, m_text1, m_text2, m_value)
};
