/*
 * Fills the game's data tables by walking a fixed list that pairs a file name with a load
 * function. Start prepares the singletons on the calling thread, clears the flag and launches a
 * worker that runs LoadAll. Setting the flag is the worker's last act, so a true answer from
 * IsLoaded means that every loader has been tried, not that every one succeeded.
 */
#include "startup/update/CGDataLoader.h"

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardExp.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "cardbattle/data/NumberConfig.h"
#include "cardbattle/data/StrategyExp.h"
#include "common/GameCommon.h"
#include "core/boss/CGBossEventInfoManager.h"
#include "core/boss/CGBossShowInfoManager.h"
#include "core/config/ClientDesc.h"
#include "core/data/CGCommonConfig.h"
#include "core/data/CGWordFilter.h"
#include "core/event/CGSpecialLevelShow.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/rank/CGDailyRankConfig.h"
#include "core/reward/CGRewardManager.h"
#include "core/shop/CGPayManager.h"
#include "core/table/CGBagConfig.h"
#include "core/table/CGPlayerExpConfig.h"
#include "core/table/CGVipManager.h"
#include "engine/platform/FileUtils.h"
#include "startup/CGStartupSingletons.h"
#include "ui/dialog/DialogTextInfoManager.h"
#include "ui/text/TipsTextManager.h"

namespace {
// The loader of a singleton table whose Load answers a count or a flag.
template <class T>
bool LoadInto(const std::string& path) {
  // A missing singleton counts as a failed load and gets logged. A count is turned into a flag
  // here: 0 is failure, any other number success.
  T* table = T::GetInstance();
  return table && table->Load(path);
}
}  // namespace

const std::vector<CGDataLoader::Table>& CGDataLoader::Tables() {
  // SpecialBossLevelInfo.xml stands here twice because two singletons read it. Each has its own
  // failure text, since the default one names just the file and could not tell them apart.
  static const std::vector<Table> tables = {
      {"Strategy.xml", nullptr, [](const std::string& p) { return cardbattle::CardBattleStrategy::LoadXml(p); }},
      {"CardSkill.xml", nullptr, [](const std::string& p) { return cardbattle::CardSkill::LoadXml(p); }},
      {"CardBaseInfo.xml", nullptr, [](const std::string& p) { return cardbattle::CardBaseInfo::LoadXml(p) != 0; }},
      {"LevelInfo.xml", nullptr, &LoadInto<CGLevelInfoManager>},
      {"ExpConfig.xml", nullptr, &LoadInto<CGPlayerExpConfig>},
      {"CardExpConfig.xml", nullptr, &LoadInto<cardbattle::CardExp>},
      {"StrategyExpConfig.xml", nullptr, &LoadInto<cardbattle::StrategyExp>},
      {"NumberConfig.xml", nullptr, &LoadInto<cardbattle::NumberConfig>},
      {"DialogText.xml", nullptr, &LoadInto<DialogTextInfoManager>},
      {"fonts/tipstext.xml", nullptr, &LoadInto<TipsTextManager>},
      {"Rewards.xml", nullptr, &LoadInto<CGRewardManager>},
      {"SpecialLevelShow.xml", nullptr, &LoadInto<CGSpecialLevelShow>},
      {"CommonConfig.xml", nullptr, &LoadInto<CGCommonConfig>},
      {"wordblock.txt", nullptr, &LoadInto<CGWordFilter>},
      {"Pay.xml", nullptr, &LoadInto<CGPayManager>},
      {"DailyRank.xml", nullptr, &LoadInto<CGDailyRankConfig>},
      {"Bag.xml", nullptr, &LoadInto<CGBagConfig>},
      {"VipReward.xml", nullptr, &LoadInto<CGVipManager>},
      {"SpecialBossLevelInfo.xml", "CGBossShowInfoManager Load SpecialBossLevelInfo.xml failed",
       &LoadInto<CGBossShowInfoManager>},
      {"SpecialBossLevelInfo.xml", "CGBossEventInfoManager Load SpecialBossLevelInfo.xml failed",
       &LoadInto<CGBossEventInfoManager>},
      {"Inscription.xml", nullptr, [](const std::string& p) { return cardbattle::InscriptionBaseInfo::LoadXml(p) != 0; }},
      {"fonts/ClientDesc.xml", nullptr, [](const std::string& p) { return ClientDesc::LoadXml(p); }},
  };
  return tables;
}

void CGDataLoader::LoadAll() {
  zivo::FileUtils* files = zivo::FileUtils::getInstance();
  for (const Table& table : Tables()) {
    if (table.m_load(files->fullPathForFilename(table.m_file))) continue;
    if (table.m_failure) {
      GameCommon::GameLog("%s", table.m_failure);
    } else {
      GameCommon::GameLog("Load %s failed", table.m_file);
    }
  }
}

// Destroying a std::thread that is still joinable ends the program, and the worker also writes
// m_loaded through this object.
CGDataLoader::~CGDataLoader() { Join(); }

void CGDataLoader::Join() {
  if (m_worker.joinable()) m_worker.join();
}

void CGDataLoader::Start() {
  // Assigning a new thread to m_worker while it is still joinable would end the program too.
  Join();
  CGStartupSingletons::CreateAll();
  // Cleared only after the old worker has ended, because that worker sets it to true last and
  // would undo an earlier clear.
  m_loaded.store(false, std::memory_order_release);
  m_worker = std::thread([this] {
    LoadAll();
    // Pairs with the acquire in IsLoaded: a thread that reads true also sees what the loaders
    // wrote.
    m_loaded.store(true, std::memory_order_release);
  });
}
