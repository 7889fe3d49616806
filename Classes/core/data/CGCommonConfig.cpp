/*
 * Holds the game's prices, limits and opening levels, and works out costs from them. The
 * constructor sets the defaults, and Load resets to them before overlaying what the file provides,
 * so a partial file is enough. The getters answer 0 for a rank or grade outside its table and
 * compute in 64 bits before narrowing to int. The static recovery costs go through current(),
 * which lets them answer before the singleton exists.
 */
#include "core/data/CGCommonConfig.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>

#include "cardbattle/data/CardExp.h"
#include "cardbattle/data/XmlDataFile.h"

namespace {

// The position in these lists is the array index, so one letter has two indexes: "b" is 2 here and
// 3 in kSixRanks.
const char* const kFiveRanks[] = {"d", "c", "b", "a", "s"};
const char* const kSixRanks[] = {"e", "d", "c", "b", "a", "s"};

// Takes a product of two ints, which fits in 64 bits, and pins it to the int range instead of
// letting it wrap into a wrong sign.
int saturate(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// N is deduced from the array, so the bound follows the five- or six-entry table passed in.
template <size_t N>
int valueAt(const int (&values)[N], int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? values[index] : 0;
}

// Reads the attributes of the first element of that name into the array; missing ones stay.
template <size_t N>
void readRanks(const TiXmlElement* root, const char* element, const char* const (&names)[N],
               int (&values)[N]) {
  const TiXmlElement* e = root->FirstChildElement(element);
  if (!e) return;
  for (size_t i = 0; i < N; ++i) cardbattle::XmlDataFile::QueryInt(e, names[i], values[i]);
}

void readAttributes(const TiXmlElement* root, const char* element,
                    std::initializer_list<cardbattle::XmlDataFile::IntAttribute> attributes) {
  if (const TiXmlElement* e = root->FirstChildElement(element)) cardbattle::XmlDataFile::QueryInts(e, attributes);
}

// Unlike the other attributes, these fall back to their default when missing.
void readWithDefault(const TiXmlElement* root, const char* element, const char* name, int* field,
                     int fallback) {
  const TiXmlElement* e = root->FirstChildElement(element);
  if (!e || !cardbattle::XmlDataFile::QueryInt(e, name, *field)) *field = fallback;
}

}  // namespace

CGCommonConfig::CGCommonConfig()
    : m_cardGrowupGold{20, 40, 60, 80, 100},
      m_cardComposeGold{0, 5000, 10000, 20000, 40000},
      m_blessGold{2500, 1000, 2000, 3000, 4000, 5000},
      m_strategyGrowupGold{20, 40, 60, 80, 100},
      m_strategySellGold{250, 500, 1000, 2000, 3000},
      m_inscriptionCostAdd{0, 0, 1, 0, 1, 0},
      m_ginsengRecoverAP(10),
      m_allRecoverAP(50),
      m_allRecoverAPCost(200),
      m_ganodermaRecoverPP(3),
      m_allRecoverPP(6),
      m_allRecoverPPCost(200),
      m_eventOpenLevel(15),
      m_tradeOpenLevel(20),
      m_strategyOpenLevel(25),
      m_dailyRankOpenLevel(15),
      m_speedOpenLevel(5),
      m_maxSellCount(5),
      m_tradePayed(0),
      m_strategyPieceOne(10000),
      m_strategyPieceTen(90000) {}

bool CGCommonConfig::Load(const std::string& path) {
  *this = CGCommonConfig();
  // The reset above also empties m_blessUpgradeRate; without it, the emplace calls below would
  // keep rates from an earlier load.
  TiXmlDocument document;
  const TiXmlElement* root = cardbattle::XmlDataFile::OpenRoot(path, "Configs", document);
  if (!root) return false;
  readRanks(root, "CardGrowup", kFiveRanks, m_cardGrowupGold);
  readRanks(root, "CardCompose", kFiveRanks, m_cardComposeGold);
  readRanks(root, "Bless", kSixRanks, m_blessGold);
  readRanks(root, "StrategyGrowup", kFiveRanks, m_strategyGrowupGold);
  readRanks(root, "StrategySell", kFiveRanks, m_strategySellGold);
  readRanks(root, "InscriptionCost", kSixRanks, m_inscriptionCostAdd);
  if (const TiXmlElement* upgrade = root->FirstChildElement("BlessUpgrade")) {
    for (const TiXmlElement* s = upgrade->FirstChildElement("Section"); s;
         s = s->NextSiblingElement("Section")) {
      int id = 0, rate = 0;
      cardbattle::XmlDataFile::QueryInt(s, "id", id);
      cardbattle::XmlDataFile::QueryInt(s, "rate", rate);
      // For a repeated id the first rate stays. A section without an id is filed under 0, and one
      // without a rate stores 0, which reads the same as an unknown level.
      m_blessUpgradeRate.emplace(id, rate);
    }
  }
  readAttributes(
      root, "APRecover",
      {{"recover", &m_ginsengRecoverAP}, {"all", &m_allRecoverAP}, {"allcost", &m_allRecoverAPCost}});
  readAttributes(
      root, "PPRecover",
      {{"recover", &m_ganodermaRecoverPP}, {"all", &m_allRecoverPP}, {"allcost", &m_allRecoverPPCost}});
  readAttributes(root, "Open",
                 {{"event", &m_eventOpenLevel},
                  {"trade", &m_tradeOpenLevel},
                  {"strategy", &m_strategyOpenLevel},
                  {"dailyrank", &m_dailyRankOpenLevel},
                  {"speed", &m_speedOpenLevel}});
  // These four fallbacks repeat the constructor's values, so a changed default has to be changed
  // in both places.
  readWithDefault(root, "Trade", "count", &m_maxSellCount, 5);
  readWithDefault(root, "Trade", "payed", &m_tradePayed, 0);
  readWithDefault(root, "StrategyPiece", "one", &m_strategyPieceOne, 10000);
  readWithDefault(root, "StrategyPiece", "ten", &m_strategyPieceTen, 90000);
  return true;
}

// The unit price comes from the card experience table; while that table does not exist the answer
// is 0.
int CGCommonConfig::GetGrowupGold(int cardId, int index, int count) const {
  const cardbattle::CardExp* table = cardbattle::CardExp::s_instance;
  if (!table) return 0;
  return saturate(static_cast<long long>(count) * table->GetExpByCardId(cardId, index).gold);
}

int CGCommonConfig::GetComposeGold(int rank, int from, int to) const {
  if (rank < 0 || rank > 4) return 0;
  long long sum = 0;
  // Starting at 1 keeps the shift from going negative, and stopping at 32 keeps it at 31 or less,
  // so a single term fits in 64 bits. The 1LL also keeps the subtraction from overflowing for the
  // smallest int.
  for (long long level = std::max(from, 1); level <= std::min(to - 1LL, 32LL); ++level) {
    // With the default 10000 for rank 2, going from 1 to 4 adds 10000, 20000 and 40000, giving
    // 70000. Clamping at each step keeps the running sum within int, so the next addition cannot
    // overflow.
    sum = std::clamp<long long>(sum + static_cast<long long>(m_cardComposeGold[rank]) * (1LL << (level - 1)),
                                INT_MIN, INT_MAX);
  }
  return static_cast<int>(sum);
}

int CGCommonConfig::GetStrategyGrowupGold(int rank, int count) const {
  return saturate(static_cast<long long>(count) * valueAt(m_strategyGrowupGold, rank));
}

int CGCommonConfig::GetStrategySellGold(int rank) const { return valueAt(m_strategySellGold, rank); }

int CGCommonConfig::GetBlessGold(int grade) const { return valueAt(m_blessGold, grade); }

int CGCommonConfig::GetInscriptionCostAdd(int grade) const { return valueAt(m_inscriptionCostAdd, grade); }

int CGCommonConfig::GetBlessUpgradeRate(int level) const {
  auto it = m_blessUpgradeRate.find(level);
  return it == m_blessUpgradeRate.end() ? 0 : it->second;
}

const CGCommonConfig& CGCommonConfig::current() {
  // Built once, on the first call, and shared by later calls made while there is no singleton.
  static const CGCommonConfig defaults;
  return s_instance ? *s_instance : defaults;
}

int CGCommonConfig::GetAPRecoverCost(int times) {
  // With the default base of 200, times 0 costs 200, 1 costs 400, and 4 or more costs 3200; a
  // negative count is treated as 0.
  int doublings = std::clamp(times, 0, 4);
  return saturate(static_cast<long long>(current().m_allRecoverAPCost) * (1LL << doublings));
}

// A flat price: unlike the AP cost, it does not grow with the number of recoveries.
int CGCommonConfig::GetPPRecoverCost(int /*times*/) { return current().m_allRecoverPPCost; }
