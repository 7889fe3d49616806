/*
 * Loads the product table from XML and answers two lookups by linear scan, from price to granted
 * money and from product id to price. Load empties the table first, so after a failed load both
 * lookups return 0.
 */
#include "core/shop/CGPayManager.h"

#include <tinyxml.h>

#include <climits>

#include "cardbattle/data/XmlDataFile.h"

bool CGPayManager::Load(const std::string& path) {
  m_payInfos.clear();
  TiXmlDocument document;
  const TiXmlElement* root = cardbattle::XmlDataFile::OpenRoot(path, "Pay", document);
  if (!root) return false;
  // Declared outside the loop because that is what carries a missing number over; the product is
  // assigned on every pass and never carries over.
  CGPayInfo row;
  for (const TiXmlElement* e = root->FirstChildElement("PayInfo"); e; e = e->NextSiblingElement("PayInfo")) {
    cardbattle::XmlDataFile::QueryInt(e, "rmb", row.m_rmb);
    cardbattle::XmlDataFile::QueryInt(e, "money", row.m_money);
    cardbattle::XmlDataFile::QueryInt(e, "extra", row.m_extra);
    const char* product = e->Attribute("product");
    row.m_product = product ? product : "";
    m_payInfos.push_back(row);
  }
  return true;
}

int CGPayManager::RmbToMoney(float price) const {
  // Single precision as the platform reports it; the nudge turns 5.9999 into 6.
  float nudged = price + 0.001f;
  // The negated test also turns away NaN, and it keeps the cast below from meeting a value outside
  // the range of int, which would be undefined.
  if (!(nudged > static_cast<float>(INT_MIN) && nudged < static_cast<float>(INT_MAX))) return 0;
  int rmb = static_cast<int>(nudged);
  for (const CGPayInfo& row : m_payInfos) {
    if (row.m_rmb == rmb) {
      // Added in 64 bits so that the sum cannot overflow before it is clamped; money 60 with extra
      // 6 gives 66.
      long long money = static_cast<long long>(row.m_money) + row.m_extra;
      return money > INT_MAX ? INT_MAX : money < INT_MIN ? INT_MIN : static_cast<int>(money);
    }
  }
  return 0;
}

float CGPayManager::ProductidToRmb(const std::string& product) const {
  for (const CGPayInfo& row : m_payInfos) {
    if (row.m_product == product) return static_cast<float>(row.m_rmb);
  }
  return 0.0f;
}
