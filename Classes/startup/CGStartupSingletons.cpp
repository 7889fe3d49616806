/*
 * Builds the process-wide managers and tables that start-up needs by walking one fixed list of
 * name and function pairs. Each function comes from the same template, which asks a class for its
 * instance and creates one only when there is none. A repeated walk therefore makes just what is
 * still absent. The names made in a walk go back to the caller in list order.
 */
#include "startup/CGStartupSingletons.h"

#include "battle/GameEffectManager.h"
#include "cardbattle/data/CardExp.h"
#include "cardbattle/data/NumberConfig.h"
#include "cardbattle/data/StrategyExp.h"
#include "core/boss/CGBossEventInfoManager.h"
#include "core/boss/CGBossShowInfoManager.h"
#include "core/data/CGCommonConfig.h"
#include "core/data/CGWordFilter.h"
#include "core/event/CGSpecialLevelShow.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/net/CGGameOpenLogger.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/rank/CGDailyRankConfig.h"
#include "core/reward/CGRewardManager.h"
#include "core/shop/CGPayManager.h"
#include "core/social/CGShareConfig.h"
#include "core/social/CGSocialManager.h"
#include "core/sound/CGSoundManager.h"
#include "core/table/CGBagConfig.h"
#include "core/table/CGPlayerExpConfig.h"
#include "core/table/CGPlayerRandomName.h"
#include "core/table/CGVipManager.h"
#include "core/update/CGUpdateFileListProcessor.h"
#include "ui/dialog/DialogTextInfoManager.h"
#include "ui/text/TipsTextManager.h"

namespace {

// T must offer a static GetInstance that answers null before creation, and a static Create. What
// Create returns is not looked at, so true means that Create was called.
template <class T>
bool createIfAbsent() {
  if (T::GetInstance()) return false;
  T::Create();
  return true;
}

}  // namespace

const std::vector<CGStartupSingletons::Entry>& CGStartupSingletons::Order() {
  // Built on the first call and kept for the rest of the process, so the returned reference stays
  // valid. The position of an entry decides when its class is constructed relative to the others.
  static const std::vector<Entry> order = {
      {"CGUpdateFileListProcessor", &createIfAbsent<CGUpdateFileListProcessor>},
      {"GameEffectManager", &createIfAbsent<GameEffectManager>},
      {"CGLevelInfoManager", &createIfAbsent<CGLevelInfoManager>},
      {"CGPlayerExpConfig", &createIfAbsent<CGPlayerExpConfig>},
      {"CardExp", &createIfAbsent<cardbattle::CardExp>},
      {"StrategyExp", &createIfAbsent<cardbattle::StrategyExp>},
      {"NumberConfig", &createIfAbsent<cardbattle::NumberConfig>},
      {"CGPlayerClientInfoManager", &createIfAbsent<CGPlayerClientInfoManager>},
      {"DialogTextInfoManager", &createIfAbsent<DialogTextInfoManager>},
      {"TipsTextManager", &createIfAbsent<TipsTextManager>},
      {"CGRewardManager", &createIfAbsent<CGRewardManager>},
      {"CGSpecialLevelShow", &createIfAbsent<CGSpecialLevelShow>},
      {"CGCommonConfig", &createIfAbsent<CGCommonConfig>},
      {"CGWordFilter", &createIfAbsent<CGWordFilter>},
      {"CGSoundManager", &createIfAbsent<CGSoundManager>},
      {"CGPlayerRandomName", &createIfAbsent<CGPlayerRandomName>},
      {"CGPayManager", &createIfAbsent<CGPayManager>},
      {"CGGameOpenLogger", &createIfAbsent<CGGameOpenLogger>},
      {"CGDailyRankConfig", &createIfAbsent<CGDailyRankConfig>},
      {"CGBagConfig", &createIfAbsent<CGBagConfig>},
      {"CGVipManager", &createIfAbsent<CGVipManager>},
      {"CGSocialManager", &createIfAbsent<CGSocialManager>},
      {"CGShareConfig", &createIfAbsent<CGShareConfig>},
      {"CGBossShowInfoManager", &createIfAbsent<CGBossShowInfoManager>},
      {"CGBossEventInfoManager", &createIfAbsent<CGBossEventInfoManager>},
  };
  return order;
}

std::vector<std::string> CGStartupSingletons::CreateAll() {
  std::vector<std::string> created;
  for (const Entry& entry : Order()) {
    // An entry with a null function is passed over and its name is not reported. When all
    // instances exist already, the result is an empty list.
    if (entry.create && entry.create()) created.push_back(entry.name);
  }
  return created;
}
