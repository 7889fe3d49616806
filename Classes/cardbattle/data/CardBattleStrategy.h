#pragma once

#include <map>
#include <string>
#include <vector>

class TiXmlElement;

namespace cardbattle {

class PrototypeStrategy;
class StrategyInfo;

// Read-only definition of a strategy, from "Strategy.xml"; looked up by id in a table of 50 slots.
class CardBattleStrategy {
 public:
  static constexpr int kSlotCount = 50;
  static constexpr int kDescriptionCapacity = 1024;

  CardBattleStrategy() = default;
  explicit CardBattleStrategy(const TiXmlElement* element);

  static bool LoadXml(const std::string& path);
  static void Release();
  // The definition, or null (logged) for an id outside 0..49 or an empty slot.
  static const CardBattleStrategy* GetCardBattleStrategy(int id);
  static int GetStrategyPower(const StrategyInfo& strategy);
  static int GetStrategySortID(const StrategyInfo& strategy);
  // A loaded id chosen with lrand48; 0 when nothing is loaded.
  static int GetRandomStrategyID();
  // The battle object of the definition's prototype, or null without definition or for an unknown prototype.
  static PrototypeStrategy* CreatePrototypeStrategy(int id, int level);

  // The number-table value of parameter `index` at `level`; 0 for an index past the parameters.
  int GetParamLeveled(int index, int level) const;
  // The description with the level's first parameter put in (at most 1023 bytes).
  std::string GetDescriptionLeveled(int level) const;
  int GetExchangePiece() const { return m_piece; }

  int m_id = 0;
  int m_prototype = 0;
  int m_pre = 0;
  int m_rare = 0;
  int m_piece = 10;
  int m_exp = 0;
  int m_gold = 0;
  std::string m_name;
  std::string m_description;
  std::vector<int> m_params{0};
  std::map<int, int> m_paramPL;
  int m_growExp = 1;
  int m_prePL = 0;
  int m_skillId = 0;
  int m_skillParamIndex = -1;

 private:
  static CardBattleStrategy* m_vecCardBattleStrategy[kSlotCount];
  static std::vector<int> s_vecStrategyID;
  static bool s_bLoaded;
};

}  // namespace cardbattle
