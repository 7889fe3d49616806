#pragma once

#include <list>
#include <string>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardBattleRandInfo.h"
#include "cardbattle/records/CardBattleSpecialInfo.h"
#include "common/CGDateTime.h"
#include "common/wire/WireRecord.h"

namespace cardbattle {

// Everything needed to re-run a battle: both sides, the random table it started with, the special rules, the
// turns in which side 1 used its strategy and when it was fought.
class CardBattleReplayInfo {
 public:
  CardBattlePlayerInfo m_player1;
  CardBattlePlayerInfo m_player2;
  CardBattleRandInfo m_randInfo;
  CardBattleSpecialInfo m_specialInfo;
  std::list<int> m_listTurnOfStrategyUsed;
  CGDateTime m_battleTime;

  // The older form whose cards have 9 fields.
  int parseOld(SocketPackageIn* package);

  // Copies both sides and the whole random table, clears the special rules and the strategy turns, and saves the
  // file when a name is given.
  void SaveReplayInfo(CardBattlePlayerInfo& player1, CardBattlePlayerInfo& player2, CardBattleRandInfo& randInfo,
                      const char* fileName);
  void SaveReplayInfo(CardBattlePlayerInfo& player1, CardBattlePlayerInfo& player2, CardBattleRandInfo& randInfo,
                      const CardBattleSpecialInfo& specialInfo, const char* fileName);
  void SetListTurnOfStrategyUsed(const std::list<int>& turns) { m_listTurnOfStrategyUsed = turns; }

  // Writes the replay file under the writable path; false when it could not be written.
  bool Save(const char* fileName) const;
  // Reads a replay file; false when it cannot be read or an element is missing.
  bool LoadFromXml(const std::string& path);

  template <class Io>
  bool wireFields(Io& io) {
    return Fields(io, m_player1, m_player2);
  }
  WIRE_IO()

 private:
  template <class Io, class Player>
  bool Fields(Io& io, Player& player1, Player& player2) {
    return io(player1, player2, m_randInfo, m_specialInfo, m_listTurnOfStrategyUsed, m_battleTime);
  }
};

}  // namespace cardbattle
