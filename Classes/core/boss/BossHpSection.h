#pragma once

// The boss HP percentage for a band of players online.
struct BossHpSection {
  int m_onlineStart = 0;
  int m_onlineEnd = 0;
  int m_percent = 0;
};
