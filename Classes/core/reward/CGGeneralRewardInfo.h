#pragma once

#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/InscriptionInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "common/wire/WireRecord.h"
#include "core/reward/CGCardPoolRewardInfo.h"
#include "core/reward/CGCardRewardInfo.h"
#include "core/reward/CGStrategyPieceRewardInfo.h"
#include "core/reward/CGStrategyRewardInfo.h"

class TiXmlElement;

// One reward item. Only the payload of m_type is meaningful; the other members keep whatever they hold.
class CGGeneralRewardInfo {
 public:
  enum {
    E_GOLD = 0,
    E_MONEY = 1,
    E_TICKET = 2,
    E_GINSENG = 3,
    E_EXP = 4,
    E_PTS = 5,
    E_CARD = 6,
    E_STRATEGY = 7,
    E_STRATEGY_PIECE = 8,
    E_CARD_INSTANCE = 9,
    E_STRATEGY_INSTANCE = 10,
    E_POOL = 11,
    E_AP = 12,
    E_GANODERMA = 13,
    E_TOKEN = 14,
  };
  // Inscriptions have no named constant.
  static constexpr int kInscriptionType = 15;

  virtual ~CGGeneralRewardInfo() = default;

  // Reads one item from an element named after its type (any case); 0 for an unknown name or a payload that
  // lacks its required attribute.
  virtual int Load(const TiXmlElement* element);

  // The item as the type and 64-bit value stored with a mail; false (both -1) for cards, strategies, pieces,
  // pools and unknown types. A gold or exp range draws its amount with lrand48.
  bool GetMailDBData(int& type, long long& value) const;

  // A flat view of seven integers: type, two values and four payload fields.
  bool GetData(int& type, int& value, int& value1, int& a, int& b, int& c, int& d) const;
  bool SetData(int type, int value, int value1, int a, int b, int c, int d);

  static bool IsKnownType(int type) { return type >= E_GOLD && type <= kInscriptionType; }
  // Types whose payload is the one amount m_value.
  static bool IsSingleAmountType(int type) {
    return type == E_MONEY || type == E_TICKET || type == E_GINSENG || type == E_PTS || type == E_AP ||
           type == E_GANODERMA || type == E_TOKEN;
  }

  int m_type = 0;
  int m_value = 0;
  int m_value1 = 0;
  CGCardRewardInfo m_card;
  CGStrategyRewardInfo m_strategy;
  CGStrategyPieceRewardInfo m_strategypiece;
  cardbattle::CardInfo m_cardInstance;
  cardbattle::StrategyInfo m_strategyInstance;
  cardbattle::InscriptionInfo m_inscription;
  CGCardPoolRewardInfo m_poolreward;

  // The type, then its payload; an unknown type travels alone.
  template <class Io>
  bool wireFields(Io& io) {
    if (!io(m_type)) return false;
    if (IsSingleAmountType(m_type)) return io(m_value);
    switch (m_type) {
      case E_GOLD:
      case E_EXP:
        return io(m_value, m_value1);
      case E_CARD:
        return io(m_value, m_card);
      case E_STRATEGY:
        return io(m_value, m_strategy);
      case E_STRATEGY_PIECE:
        return io(m_strategypiece);
      case E_CARD_INSTANCE:
        return io(m_cardInstance);
      case E_STRATEGY_INSTANCE:
        return io(m_strategyInstance);
      case E_POOL:
        return io(m_poolreward);
      case kInscriptionType:
        return io(m_inscription);
      default:
        return true;
    }
  }
  WIRE_IO()
};
