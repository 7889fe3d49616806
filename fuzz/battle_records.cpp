// The battle records as they come from the server: the first byte picks the record and its form, the rest is its
// wire bytes. A record that reads must write back to bytes that read again; records without a date-time must read
// back to the same bytes (a date is normalised through local time when it is read, which may move it).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardBattleRandInfo.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/records/CardBattleSpecialInfo.h"
#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/CardInfoWithState.h"
#include "cardbattle/records/CardWareInfo.h"
#include "cardbattle/records/InscriptionInfo.h"
#include "cardbattle/records/PlayerDeckInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "cardbattle/records/StrategyPieceInfo.h"
#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"

namespace {

SocketPackageIn g_in;
SocketPackageIn g_again;

template <class Record>
std::string BytesOf(Record record) {
  SocketPackage package;
  record.create(&package);
  return std::string(package.getBuffer() ? package.getBuffer() : "", static_cast<size_t>(package.getLength()));
}

template <class Record>
constexpr bool kHasDate = std::is_same_v<Record, cardbattle::CardWareInfo> ||
                          std::is_same_v<Record, cardbattle::CardBattleReplayInfo>;

template <class Record, class Parse>
void Check(const char* bytes, size_t size, Parse parse) {
  g_in = SocketPackageIn(bytes, size, 0);
  Record record;
  if (parse(record, &g_in) != 1) return;
  std::string written = BytesOf(record);
  g_again = SocketPackageIn(written.data(), written.size(), 0);
  Record back;
  if (back.parse(&g_again) != 1) std::abort();
  if (!kHasDate<Record> && BytesOf(back) != written) std::abort();
}

template <class Record>
void CheckParse(const char* bytes, size_t size) {
  Check<Record>(bytes, size, [](Record& r, SocketPackageIn* in) { return r.parse(in); });
}

template <class Record>
void CheckParseOld(const char* bytes, size_t size) {
  Check<Record>(bytes, size, [](Record& r, SocketPackageIn* in) { return r.parseOld(in); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (GameCommon::SetLogSink([](const char*) {}), true);
  (void)quiet;
  if (size == 0) return 0;
  const char* bytes = reinterpret_cast<const char*>(data) + 1;
  size_t length = size - 1;
  switch (data[0] % 15) {
    case 0: CheckParse<cardbattle::CardInfo>(bytes, length); break;
    case 1: CheckParseOld<cardbattle::CardInfo>(bytes, length); break;
    case 2: CheckParse<cardbattle::CardInfoWithState>(bytes, length); break;
    case 3: CheckParse<cardbattle::CardWareInfo>(bytes, length); break;
    case 4: CheckParse<cardbattle::StrategyInfo>(bytes, length); break;
    case 5: CheckParse<cardbattle::StrategyPieceInfo>(bytes, length); break;
    case 6: CheckParse<cardbattle::InscriptionInfo>(bytes, length); break;
    case 7: CheckParse<cardbattle::PlayerDeckInfo>(bytes, length); break;
    case 8: CheckParse<cardbattle::CardBattlePlayerInfo>(bytes, length); break;
    case 9: CheckParseOld<cardbattle::CardBattlePlayerInfo>(bytes, length); break;
    case 10: CheckParse<cardbattle::CardBattleRandInfo>(bytes, length); break;
    case 11: CheckParse<cardbattle::CardBattleSpecialInfo>(bytes, length); break;
    case 12: CheckParse<cardbattle::CardBattleReplayInfo>(bytes, length); break;
    default: CheckParseOld<cardbattle::CardBattleReplayInfo>(bytes, length); break;
  }
  return 0;
}
