#pragma once

#include <string>

class TiXmlDocument;

namespace cardbattle {

class CardBattleReplayInfo;

// The XML form of a replay file (root Replay): players with their cards (id, level, stars and inscription), the
// random table, the special rules and the strategy-use turns.
class ReplayXml {
 public:
  static void Build(const CardBattleReplayInfo& replay, TiXmlDocument& doc);
  // Reads the document into the replay as far as its elements go; false when an element is missing. `path` only
  // names the file in log lines.
  static bool Read(const TiXmlDocument& doc, const std::string& path, CardBattleReplayInfo& replay);
};

}  // namespace cardbattle
