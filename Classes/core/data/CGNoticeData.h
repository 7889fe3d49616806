#pragma once

#include <string>

#include "cardbattle/records/CardInfo.h"
#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

// One entry of the scrolling notices.
class CGNoticeData {
 public:
  enum {
    ENT_NONE = 0,
    ENT_SYSTEM = 1,
    ENT_GET_CARD_FROM_MOENY = 2,
    ENT_CARD_STAR_MAX = 3,
    ENT_DAILYRANK_TOP10 = 4,
    ENT_GET_CARD_FROM_TICKET = 5,
    ENT_GET_CARD_FROM_TOWER = 6,
  };

  // Copies the other notice; the card is rebuilt from the other's card id, level and stars and takes its
  // tradeable and locked flags, keeping its own instance id, experience, bless count and inscription.
  void clone(const CGNoticeData* other);

  int m_type = ENT_NONE;
  int m_playerUID = 0;
  std::string m_playerName;
  cardbattle::CardInfo m_card;
  CGDateTime m_noticeTime;
  int m_param = 0;
  std::string m_param2;

  WIRE_FIELDS(m_type, m_playerUID, m_playerName, m_card, m_noticeTime, m_param, m_param2)
};
