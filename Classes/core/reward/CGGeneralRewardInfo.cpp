/*
 * Converts one reward item between its forms: an XML element, the type and 64-bit value of a mail,
 * and a flat set of seven integers. m_type selects which payload is read or written, and payloads
 * of other types are left as they were, so a reused item can still hold old ones. GetData and
 * SetData share one slot layout, so a change to a case in one needs the same change in the other.
 */
#include "core/reward/CGGeneralRewardInfo.h"

#include <strings.h>
#include <tinyxml.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "cardbattle/data/XmlDataFile.h"

namespace {

// One row maps an element name to its type and tells whether a second bound is read.
struct AmountElement {
  const char* name;
  int type;
  bool hasRange;
};

// Elements that carry a plain amount ("value", and "value1" for a range).
constexpr AmountElement kAmountElements[] = {
    {"Gold", CGGeneralRewardInfo::E_GOLD, true},
    {"Money", CGGeneralRewardInfo::E_MONEY, false},
    {"Ticket", CGGeneralRewardInfo::E_TICKET, false},
    {"Ginseng", CGGeneralRewardInfo::E_GINSENG, false},
    {"Exp", CGGeneralRewardInfo::E_EXP, true},
    {"AP", CGGeneralRewardInfo::E_AP, false},
    {"Ganoderma", CGGeneralRewardInfo::E_GANODERMA, false},
    {"Token", CGGeneralRewardInfo::E_TOKEN, false},
};

// Compares the whole name, so "StrategyPiece" does not match the earlier "Strategy" test.
bool isNamed(const TiXmlElement* element, const char* name) {
  return strcasecmp(element->Value(), name) == 0;
}

// The unsigned casts keep a negative low word from spreading its sign into the high half: low -1
// and high 0 give 4294967295.
long long joinWords(int low, int high) {
  return static_cast<long long>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) |
                                static_cast<uint32_t>(low));
}

// Reverses joinWords: 4294967298, which is 2^32 + 2, splits into low 2 and high 1.
void splitWords(long long value, int& low, int& high) {
  low = static_cast<int>(static_cast<uint32_t>(value));
  high = static_cast<int>(static_cast<uint64_t>(value) >> 32);
}

}  // namespace

int CGGeneralRewardInfo::Load(const TiXmlElement* element) {
  if (!element) return 0;
  for (const AmountElement& amount : kAmountElements) {
    if (!isNamed(element, amount.name)) continue;
    m_type = amount.type;
    m_value = 1;
    cardbattle::XmlDataFile::QueryInt(element, "value", m_value);
    if (amount.hasRange) {
      // Without "value1" both bounds are equal and the amount is fixed. A pair given as 20 and 10
      // is swapped, so m_value ends as the lower bound.
      m_value1 = m_value;
      cardbattle::XmlDataFile::QueryInt(element, "value1", m_value1);
      if (m_value1 < m_value) std::swap(m_value, m_value1);
    }
    return 1;
  }
  if (isNamed(element, "Card")) {
    m_type = E_CARD;
    m_value = 1;
    cardbattle::XmlDataFile::QueryInt(element, "count", m_value);
    // m_type has already changed when this returns 0, so the caller has to discard the item on
    // failure, as CGGeneralRewards::Load does.
    return m_card.Load(element);
  }
  if (isNamed(element, "Strategy")) {
    m_type = E_STRATEGY;
    m_value = 1;
    cardbattle::XmlDataFile::QueryInt(element, "count", m_value);
    return m_strategy.Load(element);
  }
  if (isNamed(element, "StrategyPiece")) {
    // The item's m_value is not set here, because the piece payload carries its own count.
    m_type = E_STRATEGY_PIECE;
    return m_strategypiece.Load(element);
  }
  if (isNamed(element, "Pool")) {
    m_type = E_POOL;
    return m_poolreward.Load(element);
  }
  if (isNamed(element, "Inscription")) {
    m_type = kInscriptionType;
    // Neither attribute is required: an element without "id" still loads, with inscription id 0
    // and a count of 1 by default.
    m_inscription.m_count = 1;
    m_inscription.m_inscriptionId = 0;
    cardbattle::XmlDataFile::QueryInt(element, "value", m_inscription.m_count);
    cardbattle::XmlDataFile::QueryInt(element, "id", m_inscription.m_inscriptionId);
    return 1;
  }
  return 0;
}

bool CGGeneralRewardInfo::GetMailDBData(int& type, long long& value) const {
  type = m_type;
  if (IsSingleAmountType(m_type)) {
    value = m_value;
    return true;
  }
  switch (m_type) {
    case E_GOLD:
    case E_EXP: {
      // Equal bounds or a second bound of 0 mean a fixed amount: 50 and 0 give 50 without a draw.
      if (m_value1 == m_value || m_value1 == 0) {
        value = m_value;
        return true;
      }
      // The range may arrive in either order from the wire; in 64 bits its width never overflows or is 0.
      long long low = m_value < m_value1 ? m_value : m_value1;
      long long high = m_value < m_value1 ? m_value1 : m_value;
      // The + 1 makes both ends possible: bounds 95 and 105 have width 11 and give 95 to 105.
      value = low + lrand48() % (high - low + 1);
      return true;
    }
    case E_CARD_INSTANCE:
      value = m_cardInstance.m_CardUID;
      return true;
    case E_STRATEGY_INSTANCE:
      value = m_strategyInstance.m_StrategyUID;
      return true;
    case kInscriptionType: {
      // The count's sign extension is or-ed into the id's half.
      long long count = m_inscription.m_count;
      // The id fills the high half and the count the low one: id 3 with count 2 gives 3 x 2^32 + 2
      // = 12884901890.
      value = static_cast<long long>(
          (static_cast<uint64_t>(static_cast<uint32_t>(m_inscription.m_inscriptionId)) << 32) |
          static_cast<uint64_t>(count));
      return true;
    }
    default:
      // The type was already copied to the output above, so it has to be overwritten here.
      type = -1;
      value = -1;
      return false;
  }
}

bool CGGeneralRewardInfo::GetData(int& type, int& value, int& value1, int& a, int& b, int& c, int& d) const {
  type = m_type;
  // Cleared up front so that slots a type does not use read 0, even when the result is false.
  value = value1 = a = b = c = d = 0;
  switch (m_type) {
    case E_GOLD:
    case E_EXP:
      value = m_value;
      value1 = m_value1;
      return true;
    case E_CARD:
      value = value1 = m_value;
      a = m_card.m_id;
      b = m_card.m_level;
      c = m_card.m_star;
      d = m_card.m_tradeable ? 1 : 0;
      return true;
    case E_STRATEGY:
      value = value1 = m_value;
      a = m_strategy.m_id;
      b = m_strategy.m_level;
      return true;
    case E_STRATEGY_PIECE:
      a = m_strategypiece.m_id;
      b = m_strategypiece.m_count;
      return true;
    case E_POOL:
      a = m_poolreward.m_count;
      b = m_poolreward.m_cardPoolType;
      c = m_poolreward.m_tradeable ? 1 : 0;
      return true;
    case kInscriptionType:
      a = m_inscription.m_inscriptionId;
      b = m_inscription.m_count;
      return true;
    case E_CARD_INSTANCE:
      // False does not mean empty slots here: a and b carry the low and high halves of the
      // instance id.
      splitWords(m_cardInstance.m_CardUID, a, b);
      return false;
    case E_STRATEGY_INSTANCE:
      splitWords(m_strategyInstance.m_StrategyUID, a, b);
      return false;
    default:
      // The known types that get here are the single-amount ones; their one value is reported in
      // both slots.
      if (!IsKnownType(m_type)) return false;
      value = value1 = m_value;
      return true;
  }
}

bool CGGeneralRewardInfo::SetData(int type, int value, int value1, int a, int b, int c, int d) {
  // Checked before the first write, so a refused call leaves the item unchanged.
  if (!IsKnownType(type) || type == E_CARD_INSTANCE) return false;
  m_type = type;
  switch (type) {
    case E_CARD:
      m_value = m_value1 = value;
      m_card.m_id = a;
      m_card.m_level = b;
      m_card.m_star = c;
      m_card.m_tradeable = d != 0;
      break;
    case E_STRATEGY:
      m_value = m_value1 = value;
      m_strategy.m_id = a;
      m_strategy.m_level = b;
      break;
    case E_STRATEGY_PIECE:
      m_value = m_value1 = 0;
      m_strategypiece.m_id = a;
      m_strategypiece.m_count = b;
      break;
    case E_POOL:
      m_value = m_value1 = 0;
      m_poolreward.m_count = a;
      m_poolreward.m_cardPoolType = b;
      m_poolreward.m_tradeable = c != 0;
      break;
    case kInscriptionType:
      m_value = m_value1 = 0;
      m_inscription.m_inscriptionId = a;
      m_inscription.m_count = b;
      break;
    case E_STRATEGY_INSTANCE:
      m_value = m_value1 = 0;
      // Only the instance id is restored; the other members of m_strategyInstance keep what they
      // held.
      m_strategyInstance.m_StrategyUID = joinWords(a, b);
      break;
    default:
      // Gold and exp bounds are stored in the order given, without the swap that Load makes.
      m_value = value;
      m_value1 = value1;
      break;
  }
  return true;
}
