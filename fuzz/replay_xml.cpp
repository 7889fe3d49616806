// A replay file as it may come from disk: read it, write it back, and check that the written form reads back
// to the same battle inputs (names are left out: the XML library does not carry every byte of a text that is not
// UTF-8 through a write and a read).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <tinyxml.h>

#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/records/ReplayXml.h"
#include "common/GameCommon.h"

namespace {

std::string Written(const cardbattle::CardBattleReplayInfo& replay) {
  TiXmlDocument doc;
  cardbattle::ReplayXml::Build(replay, doc);
  TiXmlPrinter printer;
  doc.Accept(&printer);
  return printer.Str();
}

// Every number of the replay, in file order.
std::string Numbers(const cardbattle::CardBattleReplayInfo& replay) {
  std::string out;
  auto add = [&out](long long value) { out += std::to_string(value) + ","; };
  for (const cardbattle::CardBattlePlayerInfo* player : {&replay.m_player1, &replay.m_player2}) {
    add(player->m_headIcon);
    add(player->m_playerLevel);
    add(player->m_playerHP);
    add(player->m_strategyInfo.m_StrategyID);
    add(player->m_strategyInfo.m_Level);
    add(player->m_StrategyStartTurn);
    for (const cardbattle::CardInfo& card : player->m_vectorCardInfo) {
      add(card.m_CardID);
      add(card.m_Level);
      add(card.m_Stars);
      add(card.m_inscriptionId);
    }
    out += "|";
  }
  for (unsigned char value : replay.m_randInfo.m_values) add(value);
  out += "|";
  for (const cardbattle::SpecialExtraCard& card : replay.m_specialInfo.m_extraCards) {
    add(card.m_down);
    add(card.m_cardId);
    add(card.m_level);
    add(card.m_star);
  }
  for (const cardbattle::SpecialVictoryCondition& condition : replay.m_specialInfo.m_victoryConditions) {
    add(condition.m_down);
    add(condition.m_type);
    add(condition.m_value);
  }
  add(replay.m_specialInfo.m_dialogId > 0 ? replay.m_specialInfo.m_dialogId : 0);
  out += "|";
  for (int turn : replay.m_listTurnOfStrategyUsed) add(turn);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (GameCommon::SetLogSink([](const char*) {}), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  GameCommon::SetFileReader([&text](const std::string&, std::string& out) {
    out = text;
    return true;
  });
  cardbattle::CardBattleReplayInfo replay;
  bool loaded = replay.LoadFromXml("fuzz.xml");
  GameCommon::SetFileReader(nullptr);
  if (!loaded) return 0;

  std::string first = Written(replay);
  TiXmlDocument doc;
  doc.Parse(first.c_str());
  cardbattle::CardBattleReplayInfo again;
  if (!cardbattle::ReplayXml::Read(doc, "again", again) || Numbers(again) != Numbers(replay)) std::abort();
  return 0;
}
