/*
 * Fills a fixed table of strategy definitions from XML and answers questions on it by id: scores
 * for an owned strategy, a random id, values at a level, and a battle object set up from the
 * definition. LoadXml has to run first, since an empty slot gives null or 0. The table owns its
 * definitions, and s_vecStrategyID lists the filled slots so that a random pick need not search.
 * Battle objects get a plain pointer into the table, so Release or a reload must wait until they
 * are gone.
 */
#include "cardbattle/data/CardBattleStrategy.h"

#include <algorithm>
#include <cstdlib>

#include <tinyxml.h>

#include "cardbattle/BattleMath.h"
#include "cardbattle/data/NumberConfig.h"
#include "cardbattle/data/XmlDataFile.h"
#include "cardbattle/records/StrategyInfo.h"
#include "cardbattle/strategy/PrototypeStrategy.h"
#include "cardbattle/strategy/StrategyFactory.h"
#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"

namespace cardbattle {

CardBattleStrategy* CardBattleStrategy::m_vecCardBattleStrategy[CardBattleStrategy::kSlotCount] = {};
std::vector<int> CardBattleStrategy::s_vecStrategyID;
bool CardBattleStrategy::s_bLoaded = false;

namespace {

void ReadExpectedInt(const TiXmlElement* element, const char* name, int& field, const char* failLine) {
  if (!XmlDataFile::QueryInt(element, name, field)) GameCommon::GameLog("%s", failLine);
}

void ReadExpectedText(const TiXmlElement* element, const char* name, std::string& field, const char* failLine) {
  const char* text = XmlDataFile::Text(element, name);
  if (text == nullptr) {
    GameCommon::GameLog("%s", failLine);
  } else {
    field = text;
  }
}

}  // namespace

CardBattleStrategy::CardBattleStrategy(const TiXmlElement* element) {
  ReadExpectedInt(element, "ID", m_id, "read Strategy ID fail");
  ReadExpectedText(element, "Name", m_name, "read Strategy Name fail");
  ReadExpectedInt(element, "Prototype", m_prototype, "read Strategy Prototype fail");
  ReadExpectedInt(element, "Pre", m_pre, "read Strategy Pre fail");
  ReadExpectedText(element, "Description", m_description, "read Strategy Description fail");
  XmlDataFile::QueryInt(element, "Rare", m_rare);
  XmlDataFile::QueryInt(element, "piece", m_piece);
  if (m_piece == 0) m_piece = 10;
  XmlDataFile::QueryInt(element, "exp", m_exp);
  XmlDataFile::QueryInt(element, "gold", m_gold);
  int param = XmlDataFile::Int(element, "param", 0);
  m_params.assign(1, param);
  m_paramPL[0] = XmlDataFile::Int(element, "paramPL", param);
  XmlDataFile::QueryInt(element, "growexp", m_growExp);
  if (m_growExp == 0) m_growExp = 1;
  XmlDataFile::QueryInt(element, "PrePL", m_prePL);
  XmlDataFile::QueryInt(element, "SkillID", m_skillId);
  // spi counts from 1 but the stored index from 0: spi 3 becomes 2, and spi 0 becomes -1, the same
  // as the default.
  m_skillParamIndex = Wrap32(static_cast<int64_t>(XmlDataFile::Int(element, "spi", 0)) - 1);
}

bool CardBattleStrategy::LoadXml(const std::string& path) {
  Release();
  std::fill(std::begin(m_vecCardBattleStrategy), std::end(m_vecCardBattleStrategy), nullptr);
  s_vecStrategyID.clear();
  // Set before parsing, so that a later Release also frees what an incomplete load had stored.
  s_bLoaded = true;
  return XmlDataFile::ForEachRootChild(path, "Strategy", [](const TiXmlElement* element) {
    CardBattleStrategy* info = new CardBattleStrategy(element);
    int id = info->m_id;
    if (id < 0 || id >= kSlotCount) {
      GameCommon::GameLog("load xml: strategy id: %d error", id);
      delete info;
    } else if (m_vecCardBattleStrategy[id] != nullptr) {
      // The first definition of an id stays, which also keeps s_vecStrategyID free of repeats.
      GameCommon::GameLog("load xml: strategy id: %d already exists", id);
      delete info;
    } else {
      m_vecCardBattleStrategy[id] = info;
      s_vecStrategyID.push_back(id);
    }
  });
}

void CardBattleStrategy::Release() {
  if (!s_bLoaded) return;
  for (CardBattleStrategy*& info : m_vecCardBattleStrategy) {
    delete info;
    // Cleared as well as deleted, so lookups after Release give null and a second Release deletes
    // nothing twice.
    info = nullptr;
  }
  s_vecStrategyID.clear();
}

const CardBattleStrategy* CardBattleStrategy::GetCardBattleStrategy(int id) {
  if (id < 0 || id >= kSlotCount) {
    GameCommon::GameLog("strategy ID:\"%d\" error", id);
    return nullptr;
  }
  if (m_vecCardBattleStrategy[id] == nullptr) {
    GameCommon::GameLog("Strategy ID:\"%d\" not exist", id);
    return nullptr;
  }
  return m_vecCardBattleStrategy[id];
}

int CardBattleStrategy::GetStrategyPower(const StrategyInfo& strategy) {
  const CardBattleStrategy* info = GetCardBattleStrategy(strategy.m_StrategyID);
  if (info == nullptr) return 0;
  int64_t rare = info->m_rare;
  // Rarity 3 at level 4 gives 3 * 250 + 3 * 4 * 50 = 1350; the 64-bit rare makes the products
  // 64-bit before Wrap32 narrows the sum.
  return Wrap32(rare * 250 + rare * strategy.m_Level * 50);
}

int CardBattleStrategy::GetStrategySortID(const StrategyInfo& strategy) {
  const CardBattleStrategy* info = GetCardBattleStrategy(strategy.m_StrategyID);
  if (info == nullptr) return 0;
  // One step of rarity weighs more than the whole id range (49 * 4000000 = 196000000), and a lower
  // id scores higher. Rarity 2, id 10, level 3 and 50 experience give 800000000 - 40000000 +
  // 396000000 + 1200000 + 50 = 1157200050.
  return Wrap32(static_cast<int64_t>(info->m_rare) * 400000000 - static_cast<int64_t>(info->m_id) * 4000000 +
                396000000 + static_cast<int64_t>(strategy.m_Level) * 400000 + strategy.m_Exp);
}

int CardBattleStrategy::GetRandomStrategyID() {
  // Keeps the remainder below from dividing by zero; 0 is also a valid slot number.
  if (s_vecStrategyID.empty()) return 0;
  return s_vecStrategyID[static_cast<size_t>(lrand48()) % s_vecStrategyID.size()];
}

PrototypeStrategy* CardBattleStrategy::CreatePrototypeStrategy(int id, int level) {
  const CardBattleStrategy* info = GetCardBattleStrategy(id);
  if (info == nullptr) return nullptr;
  PrototypeStrategy* strategy = StrategyFactory::Create(info->m_prototype);
  if (strategy == nullptr) return nullptr;
  strategy->m_info = info;
  strategy->m_params = info->m_params;
  strategy->m_level = level;
  // Level 1 gives m_pre unchanged and each further level adds m_prePL: m_pre 5 with m_prePL -1 at
  // level 3 gives 3.
  strategy->m_cdLength = Wrap32(static_cast<int64_t>(info->m_prePL) * (static_cast<int64_t>(level) - 1) + info->m_pre);
  strategy->m_cd = -1;
  return strategy;
}

int CardBattleStrategy::GetParamLeveled(int index, int level) const {
  if (index < 0 || index >= static_cast<int>(m_params.size())) return 0;
  const NumberConfig* numbers = NumberConfig::GetInstance();
  // The stored parameter is a key into the number table rather than the value itself, and level 1
  // reads position 0.
  return numbers ? numbers->GetNumber(m_params[static_cast<size_t>(index)], Wrap32(static_cast<int64_t>(level) - 1)) : 0;
}

std::string CardBattleStrategy::GetDescriptionLeveled(int level) const {
  char buffer[kDescriptionCapacity];
  CGTextFormatter::FormatTo(buffer, sizeof buffer, m_description.c_str(), GetParamLeveled(0, level));
  return buffer;
}

}  // namespace cardbattle
