#pragma once

#include <string>

#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// One notice of the notice board.
struct CGBillboardData {
  std::string m_title;  // empty: no notice
  std::string m_text;   // not read by the native screens
  std::string m_url;    // page opened in the in-game web view
  CGDateTime m_time;

  WIRE_FIELDS(m_title, m_text, m_url, m_time)
};
