#pragma once

#include <functional>
#include <string>

namespace cardbattle {

// What the battle data needs from the application around it. Start-up points these at the text table, the common
// configuration and the engine's writable path; the defaults let the rules engine and its tools run alone.
class CardBattleServices {
 public:
  using TextLookup = std::function<std::string(const char* key)>;
  using InscriptionCostAdd = std::function<int(int rare)>;

  // Text of a key of the localised text table; "NULL" when none is installed or the key is missing.
  static std::string GetText(const char* key);
  static void SetTextLookup(TextLookup lookup);

  // Lineup cost that an inscription of this grade adds to a card; 0 when no rule is installed.
  static int GetInscriptionCostAdd(int rare);
  static void SetInscriptionCostAdd(InscriptionCostAdd rule);

  // Folder (ending in '/', or empty for the working folder) where the replay of the last battle is written.
  static const std::string& GetWritablePath();
  static void SetWritablePath(const std::string& path);
};

}  // namespace cardbattle
