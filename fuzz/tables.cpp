// A data table as it may come from a download: the bytes are served as every table file and each table loads
// them, then is asked what the screens and the player model ask.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/GameCommon.h"
#include "core/boss/CGBossEventInfoManager.h"
#include "core/boss/CGBossShowInfoManager.h"
#include "core/event/CGSpecialLevelShow.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/record/CGPlayerBossEventInfo.h"
#include "core/record/CGPlayerInfo.h"
#include "core/rank/CGDailyRankConfig.h"
#include "core/reward/CGRewardManager.h"
#include "core/social/CGShareConfig.h"
#include "core/table/CGBagConfig.h"
#include "core/table/CGPlayerExpConfig.h"
#include "core/table/CGPlayerRandomName.h"
#include "core/table/CGVipManager.h"
#include "engine/platform/FileUtils.h"
#include "ui/dialog/DialogTextInfoManager.h"
#include "ui/tutorial/CGTutorialHoleMask.h"
#include "ui/tutorial/CGTutorialInfoFile.h"
#include "ui/tutorial/TutorialLayer.h"

namespace {

// Bytes of the current input. The reader installed once below hands them out whatever file name is
// asked for, so they have to be replaced before the first Load of each call.
std::string g_file;

// Asks the manager about ids taken from its own tables, so the lookups run on whatever the input
// managed to put there. An empty table just skips the loops.
void askLevels(const CGLevelInfoManager& levels, const CGPlayerInfo& player) {
  for (const auto& field : levels.GetBattleFields()) {
    for (const CGLevelInfo* level : field.second.m_levels) levels.GetLevelBattleFieldId(level->m_id);
    // A field can lack a campaign, so the pointer is tested before its id is read.
    if (field.second.m_campaign)
      levels.CanCampaignBattle(field.second.m_campaign->m_id, player.m_levelProcess);
  }
  for (const auto& campaign : levels.GetCampaigns()) levels.IsCampaignOpen(campaign.first);
  levels.GetCurrentWorkdayEventInfo();
}

void askSchedule(const CGSpecialLevelShow& schedule) {
  std::string title;
  CGDateTime start, end;
  bool isWorkday = false;
  int type = 0;
  schedule.GetCurrentShow(title, start, end, isWorkday, type);
  schedule.GetCurrentTitle();
  schedule.GetNextWorkdayShow();
  schedule.GetNextWeekendShow();
}

void askRewards(const CGRewardManager& rewards, const CGPlayerInfo& player) {
  std::vector<CGRewardInfo> next;
  rewards.CheckAllNextReward(player, next);
  std::set<int> ids;
  rewards.GetAllUnlockedReward(player, ids);
  CGRewardInfo entry;
  // The ids come from the same manager, so each lookup asks for a reward it has just listed as
  // unlocked; entry is reused and its content is not looked at.
  for (int id : ids) rewards.GetRewardInfo(id, entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The entry point is called many times in one process, while the log sink, the file reader and
  // the writable path need setting only once. The reader captures nothing and reads g_file, so it
  // stays valid after this call returns.
  static bool installed = false;
  if (!installed) {
    GameCommon::SetLogSink([](const char*) {});
    GameCommon::SetFileReader([](const std::string&, std::string& out) {
      out = g_file;
      return true;
    });
    // The dialog table reads the user defaults when it is made: a writable folder outside the source tree.
    zivo::FileUtils::getInstance()->setWritablePath(
        (std::filesystem::temp_directory_path() / "fuzz_tables").string());
    installed = true;
  }
  g_file.assign(reinterpret_cast<const char*>(data), size);

  // A player is built by hand rather than read from the input, so the campaign and reward
  // questions below have a level, a VIP value and one played level, 101, to work with.
  CGPlayerInfo player;
  player.m_baseInfo.m_level = 10;
  player.m_baseInfo.m_vip = 2;
  player.m_baseInfo.m_invited = 1;
  player.m_levelProcess.m_levels[101] = {101, {1, 1, 0}, {0, 0, 0, 3}};

  CGLevelInfoManager* levels = CGLevelInfoManager::Create();
  levels->Load("LevelInfo.xml");
  askLevels(*levels, player);
  CGSpecialLevelShow* schedule = CGSpecialLevelShow::Create();
  schedule->Load("SpecialLevelShow.xml");
  askSchedule(*schedule);

  CGRewardManager* rewards = CGRewardManager::Create();
  rewards->Load("Rewards.xml");
  askRewards(*rewards, player);

  CGBossShowInfoManager* shows = CGBossShowInfoManager::Create();
  shows->Load("SpecialBossLevelInfo.xml");
  CGBossEventInfoManager* events = CGBossEventInfoManager::Create();
  // Both boss tables load under the same name and so from the same bytes, which lets one input
  // hold an event and the show entry it refers to.
  events->Load("SpecialBossLevelInfo.xml");
  for (int i = 0; i < events->GetEventCount(); ++i) {
    const CGBossEventInfo* event = events->GetEvent(i);
    BossEventInfo appearance = event->GetBossEventInfo();
    CGBossShowInfo show;
    // The show entry is used only when the lookup succeeds; an event may name a boss id that the
    // other table does not hold.
    if (shows->GetBossShowInfo(appearance.m_bossInfoId, show)) {
      CGPlayerBossEventInfo::CalcPtsParam(show.m_battlePlayerInfo, show.m_id);
      show.GetEffectDesc([](const char* key) { return key; });
    }
    event->GetCurrentHpPercent(100);
  }

  CGDailyRankConfig* daily = CGDailyRankConfig::Create();
  daily->Load("DailyRank.xml");
  daily->CalcReward(100);

  CGBagConfig* bag = CGBagConfig::Create();
  bag->Load("Bag.xml");
  CGBagConfig::SBagCost step;
  bag->GetNextCost(40, step);
  CGPlayerExpConfig* exp = CGPlayerExpConfig::Create();
  exp->Load("ExpConfig.xml");
  exp->GetExp(10);
  CGVipManager* vip = CGVipManager::Create();
  vip->Load("VipReward.xml");
  vip->getVipLevelByPay(500);

  DialogTextInfoManager* dialogs = DialogTextInfoManager::Create();
  dialogs->Load("DialogText.xml");
  // Tries a negative id, zero and two positive ones. GetDialogText may give null for an id the
  // table lacks, so only a dialog that was found is asked about.
  for (int id : {-1, 0, 1, 10001}) {
    if (const DialogTextInfo* dialog = dialogs->GetDialogText(id)) dialogs->IsDialogRead(dialog->m_id);
  }
  std::vector<TutorialInfo> steps;
  CGTutorialInfoFile::Read("TutorialInfo.xml", 0, steps);
  CGTutorialHoleMask hole;
  // If no steps were read, the loop does not run. One mask serves all steps, so each Paint after
  // the first works on a mask already painted.
  for (const TutorialInfo& step : steps) {
    hole.Paint(step.m_rect, step.m_frame == 1);
    TutorialLayer::HitRect(step);
  }
  CGShareConfig* share = CGShareConfig::Create();
  share->LoadXml("share.xml");

  CGPlayerRandomName names;
  names.Load();
  names.GetRandomMaleName();
  return 0;
}
