/*
 * Exercises the wire form of the card, lineup and replay records in both directions. Sample
 * builders fill records with telling values, and these are written to bytes, compared with sizes
 * or bytes worked out by hand, read back and written again. Other tests feed the parsers older
 * layouts, wrong counts and truncated data; parse and parseOld return 1 on success and 0 on
 * failure. The last test covers the random table, whose read position is kept apart from its wire
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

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
#include "support/WireTestBytes.h"

using namespace cardbattle;
using testsupport::LittleEndian;
using testsupport::WireBytesOf;
using testsupport::WireReaderOf;

namespace {

// The values are chosen to show mistakes: the UID has differing bytes, both floats are exact in
// binary, and the tradeable flag is 0 where a new card has 1. Adding the id to the UID keeps the
// sample cards distinct.
CardInfo SampleCard(int id) {
  CardInfo card;
  card.m_CardUID = 0x0102030405060708LL + id;
  card.m_CardID = id;
  card.m_Attack = 120.5f;
  card.m_HP = 300.25f;
  card.m_Level = 7;
  card.m_Exp = 55;
  card.m_Stars = 2;
  card.m_tradeable = 0;
  card.m_locked = 1;
  card.m_blessTimes = 3;
  card.m_inscriptionId = 2030;
  return card;
}

// Cards get the ids 1 to the given count, so GetCard(1) is the card with id 2. The name length
// affects the wire size, which PlayerSize accounts for.
CardBattlePlayerInfo SamplePlayer(const char* name, int cards) {
  CardBattlePlayerInfo player;
  player.m_roleName = name;
  player.m_headIcon = 4;
  player.m_playerHP = 1500;
  player.m_playerLevel = 31;
  player.m_strategyInfo.m_StrategyUID = 77;
  player.m_strategyInfo.m_StrategyID = 7;
  player.m_strategyInfo.m_Level = 3;
  for (int i = 0; i < cards; ++i) player.m_vectorCardInfo.push_back(SampleCard(i + 1));
  player.m_StrategyStartTurn = 5;
  return player;
}

CardBattleReplayInfo SampleReplay() {
  CardBattleReplayInfo replay;
  replay.m_player1 = SamplePlayer("Hero", 3);
  replay.m_player2 = SamplePlayer("Raiders", 2);
  // Only the values are filled in; the table's count is set from them when the record is written.
  replay.m_randInfo.m_values = {1, 50, 100, 255};
  SpecialExtraCard extra;
  extra.m_down = true;
  extra.m_cardId = 3;
  extra.m_level = 4;
  extra.m_star = 1;
  replay.m_specialInfo.m_extraCards.push_back(extra);
  SpecialVictoryCondition condition;
  condition.m_type = 4;
  condition.m_value = 10;
  replay.m_specialInfo.m_victoryConditions.push_back(condition);
  replay.m_specialInfo.m_dialogId = 12;
  replay.m_listTurnOfStrategyUsed = {3, 9};
  replay.m_battleTime.SetTime_Str("2014-3-7-9-5-0");
  return replay;
}

// One line per record kind: a filled sample, its expected wire size, and how to read it back.
struct RoundTrip {
  const char* name;
  std::function<std::string()> write;
  // Parsing into a new record and writing that record out lets the test compare byte strings, so
  // the record types need no equality operator.
  std::function<std::string(const std::string&)> readAndRewrite;
  size_t size;
};

// The record type is hidden behind std::function so that different records fit in one array. The
// sample is captured by value, so the returned case doesn't depend on the caller's variable.
template <class Record>
RoundTrip Case(const char* name, Record sample, size_t size) {
  return RoundTrip{name, [sample] { return WireBytesOf(sample); },
                   [](const std::string& bytes) {
                     Record back;
                     auto in = WireReaderOf(bytes);
                     // The message is returned in place of the bytes, so a parse failure appears
                     // as a mismatch under the case's name.
                     if (back.parse(in.get()) != 1) return std::string("parse failed");
                     return WireBytesOf(back);
                   },
                   size};
}

// The sum is 44 bytes: an 8-byte UID, the id, attack and HP, three 4-byte integers, two 2-byte
// flags, then bless times and inscription id. The older form ends after the flags, at 36.
const size_t kCard = 8 + 4 + 4 + 4 + 4 * 3 + 2 + 2 + 4 + 4;
const size_t kStrategy = 8 + 4 + 4 + 4 + 2;

// The name has a 2-byte length and no terminator, and the card count takes four bytes. For "Hero"
// with 2 cards this gives 2 + 4 + 12 + 22 + 4 + 88 + 4 = 136.
size_t PlayerSize(const char* name, size_t cards) { return 2 + strlen(name) + 4 * 3 + kStrategy + 4 + cards * kCard + 4; }

TEST(RecordsWire, EveryRecordReadsBackWhatItWrote) {
  CardInfoWithState withState;
  // The cast assigns the base part alone; the state is a field of the derived record and is set
  // separately.
  static_cast<CardInfo&>(withState) = SampleCard(3);
  withState.m_state = 5;
  CardWareInfo ware(SampleCard(4));
  ware.m_WareUID = 99;
  ware.m_price = 1234;
  ware.m_selltime.SetTime_Str("2014-3-7-9-5-0");
  ware.m_state = 2;
  StrategyPieceInfo pieces;
  pieces.m_StrategyID = 7;
  pieces.m_count = 13;
  InscriptionInfo inscriptions;
  inscriptions.m_inscriptionId = 2030;
  inscriptions.m_count = 2;
  PlayerDeckInfo decks;
  decks.m_currentDeck = 2;
  decks.m_deckCards[0] = {1, 2, 3};
  decks.m_deckCards[2] = {4};
  decks.m_deckStrategy[2] = 77;
  decks.m_strategyStartTurn[1] = 6;
  CardBattleRandInfo rand;
  rand.m_values = {1, 2, 3, 200};
  CardBattleReplayInfo replay = SampleReplay();

  const RoundTrip cases[] = {
      Case("CardInfo", SampleCard(1), kCard),
      Case("CardInfoWithState", withState, kCard + 4),
      Case("CardWareInfo", ware, kCard + 8 + 4 + 12 + 4),
      Case("StrategyInfo", SamplePlayer("x", 0).m_strategyInfo, kStrategy),
      Case("StrategyPieceInfo", pieces, 8u),
      Case("InscriptionInfo", inscriptions, 8u),
      Case("PlayerDeckInfo", decks, 2 + (2 + 24) + 2 + (2 + 8) + 2 + 4 * 8 + 4 * 4),
      Case("CardBattlePlayerInfo", SamplePlayer("Hero", 2), PlayerSize("Hero", 2)),
      Case("CardBattleRandInfo", rand, 4 + 4u),
      Case("CardBattleSpecialInfo", replay.m_specialInfo, 2 + 13 + 2 + 9 + 4u),
      Case("CardBattleReplayInfo", replay,
           PlayerSize("Hero", 3) + PlayerSize("Raiders", 2) + 8 + 30 + (2 + 8) + 12),
  };
  for (const RoundTrip& c : cases) {
    std::string bytes = c.write();
    // The size check catches a field that both create and parse leave out, which the round trip
    // alone would not show.
    EXPECT_EQ(bytes.size(), c.size) << c.name;
    EXPECT_EQ(c.readAndRewrite(bytes), bytes) << c.name;
  }
}

TEST(RecordsWire, DefaultCardIsTradeableAndOtherwiseZero) {
  CardInfo fresh;
  std::string bytes = WireBytesOf(fresh);
  // The tradeable flag starts at byte 32, after the 8-byte UID and six 4-byte fields. It is 2
  // bytes wide, so 01 00 is the flag and the next 00 00 is the locked field.
  EXPECT_EQ(bytes, std::string(8 + 4 * 6, '\0') + std::string("\x01\x00\x00\x00", 4) + std::string(8, '\0'));
  // Parsing into a filled card shows that zeros from the stream replace old values.
  CardInfo back = SampleCard(9);
  ASSERT_EQ(back.parse(WireReaderOf(bytes).get()), 1);
  EXPECT_EQ(back.m_tradeable, 1);
  EXPECT_EQ(back.m_CardUID, 0);
  EXPECT_EQ(back.m_Attack, 0.0f);
  EXPECT_EQ(back.m_inscriptionId, 0);
}

TEST(RecordsWire, OlderCardFormHasNineFields) {
  std::string full = WireBytesOf(SampleCard(5));
  auto in = WireReaderOf(full);
  CardInfo old;
  // The marker -1 cannot be confused with the 3 in the stream or the default 0, so it proves that
  // parseOld leaves the field alone.
  old.m_blessTimes = -1;
  ASSERT_EQ(old.parseOld(in.get()), 1);
  EXPECT_EQ(old.m_locked, 1);
  EXPECT_EQ(old.m_blessTimes, -1) << "the last two fields keep their values";
  int rest = 0;
  ASSERT_TRUE(in->readInt(rest));
  EXPECT_EQ(rest, 3) << "and stay in the stream";

  // Bless times and inscription id are the last two 4-byte fields, so dropping 8 bytes leaves
  // exactly the nine-field form.
  std::string nine = full.substr(0, full.size() - 8);
  CardInfo fails;
  EXPECT_EQ(fails.parse(WireReaderOf(nine).get()), 0);
  EXPECT_EQ(fails.m_locked, 1) << "fields before the failure keep their new values";
  CardInfo works;
  EXPECT_EQ(works.parseOld(WireReaderOf(nine).get()), 1);

  // The older player and replay forms read every nested card with nine fields.
  CardBattlePlayerInfo player = SamplePlayer("Old", 2);
  std::string oldForm = WireBytesOf(player);
  // Rebuild the bytes with 9-field cards: drop the last 8 bytes of each card.
  size_t head = 2 + 3 + 4 * 3 + kStrategy + 4;
  std::string nineCards = oldForm.substr(0, head);
  for (int i = 0; i < 2; ++i) nineCards += oldForm.substr(head + i * kCard, kCard - 8);
  // What remains after the cards is the 4-byte start turn.
  nineCards += oldForm.substr(head + 2 * kCard);
  CardBattlePlayerInfo back;
  ASSERT_EQ(back.parseOld(WireReaderOf(nineCards).get()), 1);
  ASSERT_EQ(back.GetCardCount(), 2);
  EXPECT_EQ(back.GetCard(1)->m_CardID, 2);
  EXPECT_EQ(back.GetCard(1)->m_inscriptionId, 0);
  EXPECT_EQ(back.m_StrategyStartTurn, 5);
}

TEST(RecordsWire, DeckExampleBytes) {
  PlayerDeckInfo decks;
  decks.m_currentDeck = 3;
  decks.m_deckCards[0] = {11, 12, 13};
  decks.m_deckCards[2] = {21, 22, 23, 24, 25};
  decks.m_deckStrategy[0] = 501;
  decks.m_deckStrategy[3] = 504;
  decks.m_strategyStartTurn[0] = 2;
  decks.m_strategyStartTurn[3] = 8;
  SocketPackage package;
  decks.create(&package);
  // The two equal values mean different things: the first is the current lineup number, the second
  // the card count of lineup 0.
  std::string expected = LittleEndian<2>(3) + LittleEndian<2>(3);
  for (long long id : {11, 12, 13}) expected += LittleEndian<8>(id);
  expected += LittleEndian<2>(0) + LittleEndian<2>(5);
  for (long long id : {21, 22, 23, 24, 25}) expected += LittleEndian<8>(id);
  expected += LittleEndian<2>(0);
  for (long long id : {501, 0, 0, 504}) expected += LittleEndian<8>(id);
  for (int turn : {2, 0, 0, 8}) expected += LittleEndian<4>(turn);
  EXPECT_EQ(std::string(package.getBuffer(), package.getLength()), expected);
  EXPECT_EQ(decks.m_deckCardCount[2], 5) << "counts are stored while writing";

  PlayerDeckInfo back;
  // This leftover card would survive if parse appended to the lineups instead of emptying them
  // first.
  back.m_deckCards[1] = {99};
  ASSERT_EQ(back.parse(WireReaderOf(expected).get()), 1);
  EXPECT_EQ(back.m_deckCards[0], (std::vector<long long>{11, 12, 13}));
  EXPECT_TRUE(back.m_deckCards[1].empty()) << "parse starts from empty lineups";
  EXPECT_EQ(back.m_deckCardCount[2], 5);
  EXPECT_EQ(back.m_deckStrategy[3], 504);
  EXPECT_EQ(back.m_strategyStartTurn[3], 8);
  EXPECT_TRUE(back.IsCardInDecks(23));
  EXPECT_FALSE(back.IsCardInDecks(0));
  EXPECT_TRUE(back.IsStrategyInDecks(501));
  EXPECT_TRUE(back.IsStrategyInDecks(0)) << "lineups without strategy hold 0";
  EXPECT_FALSE(back.IsStrategyInDecks(502));
}

TEST(RecordsWire, BadCountsAndShortInputFailCleanly) {
  struct Case {
    const char* name;
    std::string bytes;
    std::function<int(SocketPackageIn*)> parse;
  };
  std::string player = WireBytesOf(SamplePlayer("Hero", 2));
  // The card count follows the name, three integers and the strategy, at 2 + 4 + 12 + 22 = 40 for
  // "Hero". Only those four bytes are replaced below; the cards after them stay intact.
  size_t countAt = 2 + 4 + 4 * 3 + kStrategy;
  std::string negativeCards = player.substr(0, countAt) + LittleEndian<4>(-1) + player.substr(countAt + 4);
  std::string hugeCards = player.substr(0, countAt) + LittleEndian<4>(0x7FFFFFFF) + player.substr(countAt + 4);
  const Case cases[] = {
      {"negative card count", negativeCards, [](SocketPackageIn* in) { return CardBattlePlayerInfo().parse(in); }},
      {"huge card count", hugeCards, [](SocketPackageIn* in) { return CardBattlePlayerInfo().parse(in); }},
      {"negative table size", LittleEndian<4>(-5), [](SocketPackageIn* in) { return CardBattleRandInfo().parse(in); }},
      {"table longer than the data", LittleEndian<4>(3) + "\x01\x02",
       [](SocketPackageIn* in) { return CardBattleRandInfo().parse(in); }},
      {"negative lineup", LittleEndian<2>(0) + LittleEndian<2>(-2),
       [](SocketPackageIn* in) { return PlayerDeckInfo().parse(in); }},
  };
  // The temporary reader lives until the end of the full expression, so the raw pointer from get()
  // stays valid during the parse.
  for (const Case& c : cases) EXPECT_EQ(c.parse(WireReaderOf(c.bytes).get()), 0) << c.name;

  // Every cut of a whole replay fails without reading past its bytes.
  std::string replay = WireBytesOf(SampleReplay());
  // The loop stops one byte short of the whole replay, so even a missing final byte must make the
  // parse fail. A failure in a nested record has to reach the outer result for this to hold.
  for (size_t cut = 0; cut < replay.size(); ++cut) {
    CardBattleReplayInfo back;
    EXPECT_EQ(back.parse(WireReaderOf(replay.substr(0, cut)).get()), 0) << cut;
  }
  CardBattleReplayInfo whole;
  EXPECT_EQ(whole.parse(WireReaderOf(replay).get()), 1);
}

TEST(RecordsWire, RandomTableReadsWrapAndParsingRestarts) {
  CardBattleRandInfo table;
  table.m_values = {7, 8, 9};
  std::vector<int> reads;
  for (int i = 0; i < 7; ++i) reads.push_back(table.getRandomValue());
  // Three bytes read seven times start over after the third and the sixth read.
  EXPECT_EQ(reads, (std::vector<int>{7, 8, 9, 7, 8, 9, 7}));

  CardBattleRandInfo empty;
  // An empty table gives 0 and leaves the position alone, as it has no byte to return and no
  // length to wrap at.
  EXPECT_EQ(empty.getRandomValue(), 0);
  EXPECT_EQ(empty.getRandomValue(), 0);
  EXPECT_EQ(empty.m_position, 0);

  table.m_values = {200, 255};
  // A position other than 0 here, and 5 in the receiving table, shows that parsing neither carries
  // the sender's position over nor keeps the receiver's own.
  table.m_position = 1;
  SocketPackage package;
  table.create(&package);
  EXPECT_EQ(table.m_count, 2) << "writing sets the count";
  std::string bytes(package.getBuffer(), package.getLength());
  CardBattleRandInfo back;
  back.m_position = 5;
  ASSERT_EQ(back.parse(WireReaderOf(bytes).get()), 1);
  EXPECT_EQ(back.m_position, 0);
  EXPECT_EQ(back.getRandomValue(), 200);
  EXPECT_EQ(back.getRandomValue(), 255) << "read unsigned";
  EXPECT_TRUE(back == table) << "equal bytes, other positions";

  // A fixed seed for the drand48 family makes its sequence repeat from run to run.
  srand48(1);
  CardBattleRandInfo made;
  made.m_position = 3;
  made.makeRandomValue(256);
  ASSERT_EQ(made.m_values.size(), 256u);
  EXPECT_EQ(made.m_position, 3) << "making a table keeps the position";
  for (unsigned char value : made.m_values) {
    // Generated values lie between 1 and 100 inclusive, so 0 never appears in a made table,
    // although a parsed one may hold any byte.
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 100);
  }
  EXPECT_TRUE(made != back);
}

}  // namespace
