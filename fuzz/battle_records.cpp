// The battle records as they come from the server: the first byte picks the record and its form, the rest is its
// wire bytes. A replay that reads is also run as a battle (its card ids folded onto a small built-in table). A record that reads must write back to bytes that read again; records without a date-time must read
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
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/replay/ReplayRunner.h"
#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "common/SocketPackageIn.h"

namespace {

// Shared by the checks below; each is assigned anew before it is read, so an input does not
// continue where the last one stopped.
SocketPackageIn g_in;
SocketPackageIn g_again;

template <class Record>
std::string BytesOf(Record record) {
  // The record came in by value, so create works on a copy and the caller's fields stay as they
  // were.
  SocketPackage package;
  record.create(&package);
  return std::string(package.getBuffer() ? package.getBuffer() : "", static_cast<size_t>(package.getLength()));
}

// Ids run from 1 to 4, the range RunBattle folds card ids onto. Card 2 brings fractions, card 4
// zeros, and card 3 negative and huge numbers: 3e9 is above 2147483647, the largest 32-bit int.
const char kCards[] =
    "<CardBaseInfo>"
    "<Card ID=\"1\" Name=\"a\" Rare=\"0\" AT=\"100\" HP=\"300\" APL=\"10\" HPL=\"30\" Pre=\"1\"/>"
    "<Card ID=\"2\" Name=\"b\" Rare=\"1\" AT=\"120.9\" HP=\"300.5\" APL=\"5.7\" HPL=\"10.2\" Pre=\"2\"/>"
    "<Card ID=\"3\" Name=\"c\" Rare=\"4\" AT=\"3e9\" HP=\"-50\" APL=\"-1e9\" HPL=\"2e9\" Pre=\"0\"/>"
    "<Card ID=\"4\" Name=\"d\" Rare=\"2\" AT=\"0\" HP=\"1\" APL=\"0\" HPL=\"0\" Pre=\"9\" shili=\"4\"/>"
    "</CardBaseInfo>";

void RunBattle(cardbattle::CardBattleReplayInfo replay) {
  // The table is loaded once, on the first battle. The reader ignores the path and hands out
  // kCards, and is set only for this load.
  static bool loaded = [] {
    GameCommon::SetFileReader([](const std::string&, std::string& data) {
      data = kCards;
      return true;
    });
    cardbattle::CardBaseInfo::LoadXml("cards.xml");
    GameCommon::SetFileReader(nullptr);
    return true;
  }();
  (void)loaded;
  for (cardbattle::CardBattlePlayerInfo* side : {&replay.m_player1, &replay.m_player2}) {
    // The mask leaves 0 to 3 and the addition makes it 1 to 4, so 7 becomes 4. A negative id lands
    // in range too (-1 also becomes 4), which a remainder would not ensure.
    for (cardbattle::CardInfo& card : side->m_vectorCardInfo) card.m_CardID = static_cast<int>(card.m_CardID & 3) + 1;
  }
  std::unique_ptr<cardbattle::CardBattle> battle = cardbattle::ReplayRunner::Build(replay);
  // The step limit bounds the time of a replay whose battle does not come to an end.
  cardbattle::ReplayRunner::Run(*battle, 20000);
}

// Marks the records that are left out of the byte comparison in Check; a new record with a
// date-time has to be added here.
template <class Record>
constexpr bool kHasDate = std::is_same_v<Record, cardbattle::CardWareInfo> ||
                          std::is_same_v<Record, cardbattle::CardBattleReplayInfo>;

// Reads the bytes, writes the record, reads that output again and compares the two writings. The
// first reading goes through the given function, so one body serves both wire forms.
template <class Record, class Parse>
void Check(const char* bytes, size_t size, Parse parse) {
  g_in = SocketPackageIn(bytes, size, 0);
  Record record;
  // 1 means the record was read. Refusing arbitrary bytes is a fine outcome and ends the check.
  if (parse(record, &g_in) != 1) return;
  std::string written = BytesOf(record);
  g_again = SocketPackageIn(written.data(), written.size(), 0);
  Record back;
  // The second reading uses parse even when the first used parseOld, so create has to write the
  // form that parse reads. Failing on the record's own output is an error.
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
  // The comma expression silences the log on the first call and gives true; being static, it runs
  // once.
  static bool quiet = (GameCommon::SetLogSink([](const char*) {}), true);
  (void)quiet;
  if (size == 0) return 0;
  const char* bytes = reinterpret_cast<const char*>(data) + 1;
  size_t length = size - 1;
  // The remainder picks one of 15 forms: a first byte of 17 gives 2, a CardInfoWithState. Only 14
  // reaches the default. Renumbering the cases changes what saved inputs mean.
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
    case 12: {
      CheckParse<cardbattle::CardBattleReplayInfo>(bytes, length);
      // CheckParse keeps its record to itself and has already consumed g_in, so the replay is read
      // afresh from the same bytes.
      g_in = SocketPackageIn(bytes, length, 0);
      cardbattle::CardBattleReplayInfo replay;
      if (replay.parse(&g_in) == 1) RunBattle(replay);
      break;
    }
    default: CheckParseOld<cardbattle::CardBattleReplayInfo>(bytes, length); break;
  }
  return 0;
}
