/*
 * Reads one discount from an XML element and applies its percentage to a price. LoadConfig stores
 * each field as soon as it passes, so a false return can leave earlier fields changed.
 * DiscountedPrice looks at neither the time window nor the currency, which is left to its caller.
 */
#include "core/shop/CGShopDiscount.h"

#include <tinyxml.h>

#include <climits>
#include <cstring>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"

bool CGShopDiscount::LoadConfig(const TiXmlElement* element) {
  if (!element) return false;
  // The order is fixed: the index found becomes m_type and has to match the price type values of
  // CGShopInfo.
  const char* const currencies[] = {"gold", "ticket", "money"};
  const char* type = element->Attribute("type");
  int found = -1;
  for (int i = 0; type && i < 3; ++i) {
    if (std::strcmp(type, currencies[i]) == 0) found = i;
  }
  if (found < 0) {
    GameCommon::GameLog("Gamble.xml Discount type error");
    return false;
  }
  m_type = found;
  if (!cardbattle::XmlDataFile::QueryInt(element, "discount", m_discount)) {
    GameCommon::GameLog("Gamble.xml Discount discount error");
    return false;
  }
  const char* start = element->Attribute("starttime");
  const char* end = element->Attribute("endtime");
  if (!start || !end) {
    GameCommon::GameLog("Gamble.xml Discount time error");
    return false;
  }
  m_startTime.SetTime_Str(start);
  m_endTime.SetTime_Str(end);
  return true;
}

int CGShopDiscount::DiscountedPrice(int price) const {
  // Multiplies in 64 bits and divides last, dropping the fraction: discount 85 on price 99 is 8415
  // / 100, so 84.
  long long discounted = static_cast<long long>(m_discount) * price / 100;
  return discounted > INT_MAX ? INT_MAX : discounted < INT_MIN ? INT_MIN : static_cast<int>(discounted);
}
