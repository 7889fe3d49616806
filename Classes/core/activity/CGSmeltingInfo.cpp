/*
 * Loads the smelting table from XML and answers queries on it: what a card is worth, and which
 * exchanges are open. Both exchange queries go through `isCurrent` with the server's time, so they
 * agree on when a window is open.
 */
#include "core/activity/CGSmeltingInfo.h"

#include <tinyxml.h>

#include <climits>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/XmlDataFile.h"

namespace {

// The end is exclusive, so of two windows where one starts as the other ends, only the later holds
// at that second.
bool isCurrent(const CGSmeltingCardExchange& exchange, long long now) {
  return exchange.m_start.GetTime_t() <= now && now < exchange.m_end.GetTime_t();
}

}  // namespace

bool CGSmeltingInfo::Load(const std::string& path) {
  // Reset before opening the file, so a failed load leaves an empty table, not the old one.
  for (int& value : m_values) value = 0;
  m_exchanges.clear();
  TiXmlDocument document;
  const TiXmlElement* root = cardbattle::XmlDataFile::OpenRoot(path, "Smelting", document);
  if (!root) return false;
  // The position is the rarity: "d" is 0 and "s" is 4.
  const char* const rarities[] = {"d", "c", "b", "a", "s"};
  for (int rare = 0; rare < 5; ++rare)
    cardbattle::XmlDataFile::QueryInt(root, rarities[rare], m_values[rare]);
  for (const TiXmlElement* e = root->FirstChildElement("CardExchange"); e;
       e = e->NextSiblingElement("CardExchange")) {
    CGSmeltingCardExchange exchange;
    cardbattle::XmlDataFile::QueryInt(e, "cardid", exchange.m_cardId);
    cardbattle::XmlDataFile::QueryInt(e, "cost", exchange.m_cost);
    exchange.m_start = cardbattle::XmlDataFile::DateTime(e, "starttime", "2000-01-01-00-00-00");
    exchange.m_end = cardbattle::XmlDataFile::DateTime(e, "endtime", "2030-01-01-00-00-00");
    m_exchanges.push_back(exchange);
  }
  return true;
}

int CGSmeltingInfo::getCardSmeltingValue(int cardId, int stars) const {
  const cardbattle::CardBaseInfo* card = cardbattle::CardBaseInfo::GetCardBaseInfo(cardId);
  // The rarity test also keeps the index within the five entries of `m_values`.
  if (!card || card->GetType() != 0 || card->GetRare() < 0 || card->GetRare() > 4) return 0;
  // Multiplied in 64 bits, then clamped to int: 5 stars at 300 give 1500.
  long long value = static_cast<long long>(stars) * m_values[card->GetRare()];
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

bool CGSmeltingInfo::getCurrent(int cardId, CGSmeltingCardExchange& out) const {
  long long now = CGDateTime::getCurrentServerDatetime().GetTime_t();
  for (const CGSmeltingCardExchange& exchange : m_exchanges) {
    if (exchange.m_cardId == cardId && isCurrent(exchange, now)) {
      out = exchange;
      return true;
    }
  }
  return false;
}

void CGSmeltingInfo::getCurrentList(std::vector<CGSmeltingCardExchange>& out) const {
  out.clear();
  // Read once, so every entry is judged at the same moment.
  long long now = CGDateTime::getCurrentServerDatetime().GetTime_t();
  for (const CGSmeltingCardExchange& exchange : m_exchanges) {
    if (isCurrent(exchange, now)) out.push_back(exchange);
  }
}
