/*
 * Captures a battle's starting state and moves it to and from an XML replay file. SaveReplayInfo
 * copies the state and then calls Save, which builds the document and writes it under the writable
 * path; LoadFromXml takes the reverse way through ReplayXml.
 */
#include "cardbattle/records/CardBattleReplayInfo.h"

#include <tinyxml.h>

#include "common/AtomicFile.h"
#include "cardbattle/CardBattleServices.h"
#include "cardbattle/data/XmlDataFile.h"
#include "cardbattle/records/ReplayXml.h"
#include "common/GameCommon.h"

namespace cardbattle {

int CardBattleReplayInfo::parseOld(SocketPackageIn* package) {
  // The wrappers hold references, so reading them fills m_player1 and m_player2 directly.
  OldFormPlayer player1{m_player1};
  OldFormPlayer player2{m_player2};
  wire::WireReader reader(package);
  return Fields(reader, player1, player2) ? 1 : 0;
}

void CardBattleReplayInfo::SaveReplayInfo(CardBattlePlayerInfo& player1, CardBattlePlayerInfo& player2,
                                          CardBattleRandInfo& randInfo, const char* fileName) {
  SaveReplayInfo(player1, player2, randInfo, CardBattleSpecialInfo(), fileName);
}

void CardBattleReplayInfo::SaveReplayInfo(CardBattlePlayerInfo& player1, CardBattlePlayerInfo& player2,
                                          CardBattleRandInfo& randInfo, const CardBattleSpecialInfo& specialInfo,
                                          const char* fileName) {
  m_player1 = player1;
  m_player2 = player2;
  m_randInfo = randInfo;
  m_specialInfo = specialInfo;
  // Turns of an earlier battle must not leak into this one. Turns set after this call reach the
  // file only through another Save, and m_battleTime is left as it was.
  m_listTurnOfStrategyUsed.clear();
  // A failed write is only logged here; call Save directly to learn the outcome.
  if (fileName != nullptr) Save(fileName);
}

bool CardBattleReplayInfo::Save(const char* fileName) const {
  TiXmlDocument doc;
  ReplayXml::Build(*this, doc);
  if (fileName == nullptr) return false;
  TiXmlPrinter printer;
  // The document is printed to memory first, so the file is written in one call.
  doc.Accept(&printer);
  const std::string path = CardBattleServices::GetWritablePath() + fileName;
  if (AtomicFile::Write(path, printer.Str())) return true;
  GameCommon::GameLog("write %s failed", path.c_str());
  return false;
}

bool CardBattleReplayInfo::LoadFromXml(const std::string& path) {
  TiXmlDocument doc;
  if (!XmlDataFile::Open(path, doc)) return false;
  return ReplayXml::Read(doc, path, *this);
}

}  // namespace cardbattle
