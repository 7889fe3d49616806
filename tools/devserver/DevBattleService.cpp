/*
 * Runs story, campaign and event battles as pairs of start and end requests around one pending
 * battle per player. Start builds both sides and a table of random values, stores them in the
 * player and lets the handler send them to the client. At the end CheckEnd takes the pending
 * battle away, runs it again from the stored data and compares the outcome with the one the client
 * reports. Rewards and progress are given only after that. The other handlers explore cleared
 * levels, reset campaigns, and return stored replays, event opponents and rankings.
 */
#include "DevBattleService.h"

#include <algorithm>

#include "DevCollection.h"
#include "DevHandlerTable.h"
#include "DevWorld.h"
#include "cardbattle/replay/ReplayRunner.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/message/BattleMessages.h"
#include "core/message/EventMessages.h"
#include "core/message/ResultCode.h"

namespace {

namespace rc = ResultCode;

// Null both for an unknown id and when there is no level table, so callers need one test only.
const CGLevelInfo* FindLevel(int id) {
  const CGLevelInfoManager* levels = CGLevelInfoManager::GetInstance();
  return levels ? levels->GetLevelInfo(id) : nullptr;
}

// A story level opens once the level before it is cleared at its first difficulty.
bool Unlocked(const CGPlayerLevelProcess& progress, const CGLevelInfo& level) {
  // A negative m_preid means that no level comes before this one. Otherwise a missing record
  // counts as not cleared, and index 0 is the first difficulty.
  if (level.m_preid < 0) return true;
  auto before = progress.m_levels.find(level.m_preid);
  return before != progress.m_levels.end() && before->second.m_difficultyClear[0] > 0;
}

// Story battles are kept by level and difficulty.
int StoryBattleKey(int levelId, int difficulty) { return levelId * 3 + difficulty; }

}  // namespace

// Takes the battle as an argument because CheckEnd has already emptied player.m_battle by the time
// a battle is stored.
void DevBattleService::StoreStoryBattle(DevPlayer& player, const DevPendingBattle& battle,
                                        const std::list<int>& strategyTurns) {
  cardbattle::CardBattleReplayInfo replay;
  replay.m_player1 = battle.m_own;
  replay.m_player2 = battle.m_opponent;
  replay.m_randInfo = battle.m_randInfo;
  replay.m_specialInfo = battle.m_specialInfo;
  replay.m_listTurnOfStrategyUsed = strategyTurns;
  replay.m_battleTime = m_world.Now();
  // The key is level * 3 + difficulty, so level 5 at difficulty 1 uses 16. The first battle for a
  // key creates its empty list.
  auto& kept = player.m_storyBattles[StoryBattleKey(battle.m_id, battle.m_difficulty)];
  // New battles go in front, so cutting the list to kStoredBattles drops the oldest.
  kept.insert(kept.begin(), replay);
  if (kept.size() > DevPlayer::kStoredBattles) kept.resize(DevPlayer::kStoredBattles);
}

// Builds the battle in a local variable and stores it only at the end. When no own side can be
// made from the deck it returns false, and the player's earlier pending battle is still there.
bool DevBattleService::Start(DevPlayer& player, int kind, int id, int deckIndex,
                             const cardbattle::CardBattlePlayerInfo& opponent) {
  DevPendingBattle battle;
  if (!m_collection.MakeOwnSide(player, deckIndex, battle.m_own)) return false;
  battle.m_kind = kind;
  battle.m_id = id;
  battle.m_opponent = opponent;
  // Draws the random values in advance. The client fights with this table and CheckEnd runs the
  // battle with the same one, which is what makes the two results comparable.
  for (int i = 0; i < kRandomTableSize; ++i) {
    battle.m_randInfo.m_values.push_back(static_cast<unsigned char>(m_world.RandomBetween(1, 100)));
  }
  battle.m_randInfo.m_count = kRandomTableSize;
  // Replaces whatever battle was pending, so a player has one at most. Fields that only some kinds
  // use, such as the difficulty or the battle key, must be set by the caller after this.
  player.m_battle = battle;
  return true;
}

// Settles the pending battle. The result code tells whether it was the battle named by kind and
// id, whether the random table came back unchanged, whether the second run finished, and whether
// it agrees with the client's result. E_SUCCESS means the report is true, not that the player won,
// so callers still ask Won.
int DevBattleService::CheckEnd(DevPlayer& player, int kind, int id, short result,
                               const cardbattle::CardBattleRandInfo& table, const std::list<int>& strategyTurns,
                               bool exactResult, cardbattle::ReplayRunner::Outcome* rerunOutcome) {
  DevPendingBattle battle = player.m_battle;
  // Cleared before any check, so every end request uses the battle up, including a refused one.
  // Repeating the request cannot bring a second reward, and callers that need the battle
  // afterwards must copy it first.
  player.m_battle = DevPendingBattle();
  if (battle.m_kind != kind || battle.m_id != id) return rc::E_BATTLE_ERROR;
  if (table != battle.m_randInfo) return rc::E_BATTLE_VALID_FAIL;

  cardbattle::CardBattleReplayInfo replay;
  // Both sides, the table and the special info come from the stored battle. Only the turns on
  // which the strategy was used are taken from the client, since the server cannot know them.
  replay.m_player1 = battle.m_own;
  replay.m_player2 = battle.m_opponent;
  replay.m_randInfo = battle.m_randInfo;
  replay.m_specialInfo = battle.m_specialInfo;
  replay.m_listTurnOfStrategyUsed = strategyTurns;
  // Replaces the hit points of both sides in the replay only; the pending battle keeps its own
  // values.
  if (battle.m_bigWalls) replay.m_player1.m_playerHP = replay.m_player2.m_playerHP = kBigWallHp;
  auto rerun = cardbattle::ReplayRunner::Build(replay, battle.m_bossIndex, battle.m_bossHp, battle.m_bossMaxHp);
  // Zero means the battle sets no turn limit, and the runner keeps its own.
  if (battle.m_maxTurn > 0) rerun->SetMaxTurn(battle.m_maxTurn);
  cardbattle::ReplayRunner::Outcome outcome = cardbattle::ReplayRunner::Run(*rerun);
  // Handed out even when the run did not finish or disagrees with the client. The two earlier
  // returns leave it untouched.
  if (rerunOutcome) *rerunOutcome = outcome;
  if (!outcome.finished) return rc::E_BATTLE_TIME_TOO_LONG;
  // With exactResult the two result values must be equal; without it they only have to agree on
  // whether the player won.
  bool same = exactResult ? outcome.result == result : Won(outcome.result) == Won(result);
  return same ? rc::E_SUCCESS : rc::E_BATTLE_RESULT_VALID_FAIL;
}

// Replaces the whole list of event opponents. The points list is filled in step with it, so the
// same index means the same opponent in both.
void DevBattleService::MakeEventOpponents(DevPlayer& player) {
  CGPlayerPVPEventInfo& event = player.m_info.m_pvpEventInfo;
  event.m_pvpOpponents.clear();
  event.m_pvpOpponentPts.clear();
  int level = player.m_info.m_baseInfo.m_level;
  for (int i = 0; i < kOpponentCount; ++i) {
    // Each opponent is one level above the one before: at player level 10, "Rival 1" has level 10
    // and "Rival 2" level 11. The last argument grows with them from 3.
    auto opponent = m_collection.MakeOpponent("Rival " + std::to_string(i + 1), m_world.RandomBetween(0, 999),
                                              level + i, 3 + i);
    event.m_pvpOpponentPts.push_back(CGPlayerPVPEventInfo::CalcPts(opponent, 0));
    event.m_pvpOpponents.push_back(opponent);
  }
}

void DevBattleService::Register(DevHandlerTable& table) {
  // Every handler below is registered with this access level and uses context.m_player without
  // testing it for null.
  const auto player = DevHandlerTable::E_PLAYER;

  // Story levels.
  table.Add<PackageMessageBattleStart, PackageMessageReturnBattleStart>(
      player, [this](const PackageMessageBattleStart& request, PackageMessageReturnBattleStart& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        const CGLevelInfo* level = FindLevel(request.m_battleInfoId);
        // An unknown level and an unknown difficulty both end as a null difficulty, so one test
        // covers them and *level can be used after it.
        const CGLevelDifficulty* difficulty = level ? level->GetDifficulty(request.m_difficulty) : nullptr;
        if (!difficulty) return static_cast<int>(rc::E_LEVEL_ERROR);
        if (!Unlocked(me.m_info.m_levelProcess, *level)) return static_cast<int>(rc::E_LEVEL_UNLOCK);
        // Tested before Start, so a player short of AP keeps the battle already pending.
        if (base.m_AP < difficulty->m_ap) return static_cast<int>(rc::E_NOT_ENOUGH_AP);
        if (!Start(me, DevPendingBattle::E_STORY, request.m_battleInfoId, request.m_deckIndex,
                   m_collection.MakeLevelOpponent(*difficulty)))
          return static_cast<int>(rc::E_BATTLE_ERROR);
        // Has to follow Start, which stores a new battle and would wipe these fields. The end
        // handler reads the difficulty, and the second run needs the special info.
        me.m_battle.m_difficulty = request.m_difficulty;
        me.m_battle.m_specialInfo = difficulty->m_specialInfo;
        // AP is paid only once the battle exists: 20 with a cost of 5 leaves 15. The cast is there
        // because subtracting shorts gives an int.
        base.m_AP = static_cast<short>(base.m_AP - difficulty->m_ap);
        base.m_APTime = m_world.Now();
        reply.m_AP = base.m_AP;
        reply.m_APTime = base.m_APTime;
        // The reply is filled from the stored battle, so the client fights exactly what CheckEnd
        // will run again.
        reply.m_opponent = me.m_battle.m_opponent;
        reply.m_randInfo = me.m_battle.m_randInfo;
        reply.m_specialInfo = me.m_battle.m_specialInfo;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageBattleEnd, PackageMessageReturnBattleEnd>(
      player, [this](const PackageMessageBattleEnd& request, PackageMessageReturnBattleEnd& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        // Read now, because CheckEnd empties the pending battle and the reward below still needs
        // the difficulty.
        int difficulty = me.m_battle.m_difficulty;
        // CheckEnd does not compare difficulties. Setting the kind to E_NONE makes it refuse the
        // battle, and the branch for giving up below refuses it for the same reason.
        if (me.m_battle.m_kind == DevPendingBattle::E_STORY && difficulty != request.m_difficulty)
          me.m_battle.m_kind = DevPendingBattle::E_NONE;
        if (request.m_result == kGiveUpResult) {
          // A battle given up ends lost, unfinished: there is nothing to re-run.
          const bool pending =
              me.m_battle.m_kind == DevPendingBattle::E_STORY && me.m_battle.m_id == request.m_battleInfoId;
          me.m_battle = DevPendingBattle();
          if (!pending) return static_cast<int>(rc::E_BATTLE_ERROR);
          // Creates the record on the first attempt at a level, with nothing marked as cleared, so
          // that the reply has one to carry.
          CGPlayerLevelProcess::SLevelProcess& level = me.m_info.m_levelProcess.m_levels[request.m_battleInfoId];
          level.m_levelId = request.m_battleInfoId;
          reply.m_baseInfo = me.m_info.m_baseInfo;
          reply.m_levelProcess = level;
          return static_cast<int>(rc::E_SUCCESS);
        }
        // A copy and not a reference: CheckEnd resets me.m_battle, and StoreStoryBattle needs the
        // battle as it was fought.
        const DevPendingBattle fought = me.m_battle;
        // Story battles are the strict case: the reported result must equal the one from the
        // second run, not merely agree on who won.
        int code = CheckEnd(me, DevPendingBattle::E_STORY, request.m_battleInfoId, request.m_result,
                            request.m_randInfo, request.m_strategyTurns, true);
        if (code != rc::E_SUCCESS) return code;
        // Stores lost battles as well as won ones; battles given up have returned earlier and are
        // not kept.
        StoreStoryBattle(me, fought, request.m_strategyTurns);
        CGPlayerLevelProcess::SLevelProcess& level = me.m_info.m_levelProcess.m_levels[request.m_battleInfoId];
        level.m_levelId = request.m_battleInfoId;
        if (Won(request.m_result)) {
          // Uses the difficulty from the pending battle, which the test above has matched with the
          // request.
          level.m_difficultyClear[difficulty] = 1;
          // The rewards grow with the difficulty: 100, 200 and 300 gold and 10, 20 and 30
          // experience for 0, 1 and 2. They are paid on every win, not only the first.
          DevCollection::GrantGold(me, 100 * (difficulty + 1), reply.m_rewards);
          DevCollection::GrantExp(me, 10 * (difficulty + 1), reply.m_rewards);
        }
        // Copied after the grants, so the client sees the new gold and experience.
        reply.m_baseInfo = me.m_info.m_baseInfo;
        reply.m_levelProcess = level;
        return code;
      });

  table.Add<PackageMessageBattleExplore, PackageMessageReturnBattleExplore>(
      player, [](const PackageMessageBattleExplore& request, PackageMessageReturnBattleExplore& reply,
                 DevContext& context) {
        DevPlayer& me = *context.m_player;
        auto& levels = me.m_info.m_levelProcess.m_levels;
        auto level = levels.find(request.m_battleInfoId);
        // Only a level won on all three difficulties is explored.
        if (level == levels.end() || me.m_info.m_levelProcess.GetClearedCount(request.m_battleInfoId) < 3)
          return static_cast<int>(rc::E_LEVEL_UNCOMPLETE);
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        const CGLevelInfo* info = FindLevel(request.m_battleInfoId);
        // The level table can set its own price for exploring; without such an entry
        // kExploreAPCost applies.
        const int cost = info && info->m_explore ? info->m_explore->m_ap : kExploreAPCost;
        if (base.m_AP < cost) return static_cast<int>(rc::E_NOT_ENOUGH_AP);
        base.m_AP = static_cast<short>(base.m_AP - cost);
        DevCollection::GrantGold(me, 50, reply.m_rewards);
        DevCollection::GrantExp(me, 5, reply.m_rewards);
        // base is a reference into the player, so this copy already holds the lower AP and both
        // rewards.
        reply.m_baseInfo = base;
        reply.m_levelProcess = level->second;
        return static_cast<int>(rc::E_SUCCESS);
      });

  // Campaigns: one floor after the other.
  table.Add<PackageMessageCampaignStart, PackageMessageReturnCampaignStart>(
      player, [this](const PackageMessageCampaignStart& request, PackageMessageReturnCampaignStart& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        // Only campaigns of the level table: an id from the request never makes a record by itself.
        const CGLevelInfoManager* levels = CGLevelInfoManager::GetInstance();
        // The id and the table are tested before the call, so a null info stands for a bad id, a
        // missing table or an unknown campaign. Once info is set, levels can be used without
        // another test.
        const CGCampaignInfo* info =
            request.m_campaignId > 0 && levels ? levels->GetCampaignInfo(request.m_campaignId) : nullptr;
        if (!info) return static_cast<int>(rc::E_CAMPAIGN_ERROR);
        if (!levels->CanCampaignBattle(info->m_id, me.m_info.m_levelProcess))
          return static_cast<int>(rc::E_CAMPAIGN_UNLOCK);
        auto& campaigns = me.m_info.m_levelProcess.m_campaigns;
        auto known = campaigns.find(request.m_campaignId);
        // Stands in for the record of a campaign not yet begun. Looking up with find and reading
        // from this one means that a refused start adds nothing to the player.
        CGPlayerLevelProcess::SCampaignProcess fresh;
        fresh.m_campaignId = request.m_campaignId;
        const CGPlayerLevelProcess::SCampaignProcess& campaign =
            known == campaigns.end() ? fresh : known->second;
        // A negative current floor is read as floor 0, the first one.
        const CGCampaignFloor* floor = info->GetFloor(std::max<int>(0, campaign.m_currentFloor));
        // After the last floor is won the current floor lies past the end, so there is nothing to
        // fight until the campaign is reset.
        if (!floor) return static_cast<int>(rc::E_CAMPAIGN_NEED_RESET);
        if (base.m_AP < floor->m_ap) return static_cast<int>(rc::E_NOT_ENOUGH_AP);
        if (!Start(me, DevPendingBattle::E_CAMPAIGN, request.m_campaignId, request.m_deckIndex,
                   m_collection.MakeFloorOpponent(*floor)))
          return static_cast<int>(rc::E_BATTLE_ERROR);
        // Does nothing when a record is already there, so the floor reached and the resets used
        // are kept.
        campaigns.emplace(request.m_campaignId, fresh);
        // The end request must return this key, which ties it to this start and not to an earlier
        // one of the same campaign. Start replaces the battle, so the key is set after it.
        me.m_battle.m_battleKey = m_world.RandomBetween(1, 1 << 30);
        base.m_AP = static_cast<short>(base.m_AP - floor->m_ap);
        base.m_APTime = m_world.Now();
        reply.m_battleKey = me.m_battle.m_battleKey;
        reply.m_AP = base.m_AP;
        reply.m_APTime = base.m_APTime;
        reply.m_opponent = me.m_battle.m_opponent;
        reply.m_randInfo = me.m_battle.m_randInfo;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageCampaignEnd, PackageMessageReturnCampaignEnd>(
      player, [this](const PackageMessageCampaignEnd& request, PackageMessageReturnCampaignEnd& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        // Turns a wrong key into a battle of no kind. CheckEnd then refuses it with E_BATTLE_ERROR
        // and clears it like any other.
        if (me.m_battle.m_battleKey != request.m_battleKey) me.m_battle.m_kind = DevPendingBattle::E_NONE;
        // Passes false, so the client's result only has to agree with the second run on winning or
        // losing.
        int code = CheckEnd(me, DevPendingBattle::E_CAMPAIGN, request.m_campaignId, request.m_result,
                            request.m_randInfo, request.m_strategyTurns, false);
        if (code != rc::E_SUCCESS) return code;
        auto& campaign = me.m_info.m_levelProcess.m_campaigns[request.m_campaignId];
        if (Won(request.m_result)) {
          // Moves to the next floor: 0 becomes 1, and a negative value is first raised to 0 and
          // also becomes 1. A defeat leaves the floor as it is, so the same one is fought again.
          campaign.m_currentFloor = static_cast<short>(std::max<int>(0, campaign.m_currentFloor) + 1);
          DevCollection::GrantGold(me, 150, reply.m_rewards);
          DevCollection::GrantExp(me, 15, reply.m_rewards);
        }
        reply.m_baseInfo = me.m_info.m_baseInfo;
        reply.m_campaignProcess = campaign;
        return code;
      });

  table.Add<PackageMessageCampaignReset, PackageMessageReturnCampaignReset>(
      player, [this](const PackageMessageCampaignReset& request, PackageMessageReturnCampaignReset& reply,
                     DevContext& context) {
        // Refers to the map inside the player, so changes to the record below are changes to the
        // player.
        auto& campaigns = context.m_player->m_info.m_levelProcess.m_campaigns;
        auto campaign = campaigns.find(request.m_campaignId);
        const CGLevelInfoManager* levels = CGLevelInfoManager::GetInstance();
        const CGCampaignInfo* info = levels ? levels->GetCampaignInfo(request.m_campaignId) : nullptr;
        if (!info) return static_cast<int>(rc::E_CAMPAIGN_ERROR);
        // Only a campaign climbed to the top is reset, as often a day as the table allows.
        if (campaign == campaigns.end() || campaign->second.m_currentFloor < info->GetFloorCount())
          return static_cast<int>(rc::E_CAMPAIGN_NONEED_RESET);
        CGPlayerLevelProcess::SCampaignProcess& record = campaign->second;
        const CGDateTime now = m_world.Now();
        // Compares calendar dates, not a span of 24 hours: resets at 23:50 and at 00:10 fall on
        // different days.
        const bool sameDay = record.m_resetTime.m_year == now.m_year &&
                             record.m_resetTime.m_month == now.m_month &&
                             record.m_resetTime.m_day == now.m_day;
        // The stored count belongs to the day of the last reset, so on any other day it is read as
        // 0.
        const int resetsToday = sameDay ? record.m_resetCount : 0;
        // A day count of 0 forbids resets, a negative one sets no limit, and a positive one is the
        // number allowed per day. With 2, the second reset passes because one has been used, and
        // the third is refused.
        if (info->m_daycount == 0 || (info->m_daycount > 0 && resetsToday >= info->m_daycount))
          return static_cast<int>(rc::E_CAMPAIGN_RESET_ERROR);
        record.m_currentFloor = 0;
        // Writes the count for today together with today's time; the two must change together, or
        // the count would be read against the wrong day.
        record.m_resetCount = static_cast<short>(resetsToday + 1);
        record.m_resetTime = now;
        reply.m_campaignProcess = record;
        return static_cast<int>(rc::E_SUCCESS);
      });

  // The story battles kept of a level, of one difficulty.
  table.Add<PackageMessageGetStoryBattleReplay, PackageMessageReturnGetStoryBattleReplay>(
      player, [](const PackageMessageGetStoryBattleReplay& request,
                 PackageMessageReturnGetStoryBattleReplay& reply, DevContext& context) {
        // The range check keeps the key unambiguous: level 5 with difficulty 3 would give 18, the
        // key of level 6 at difficulty 0.
        if (!FindLevel(request.m_battleInfoId) || request.m_difficulty < 0 || request.m_difficulty > 2)
          return static_cast<int>(rc::E_LEVEL_ERROR);
        const auto& stored = context.m_player->m_storyBattles;
        auto found = stored.find(StoryBattleKey(request.m_battleInfoId, request.m_difficulty));
        // A level with no stored battles is not an error; the reply then succeeds without any
        // replays added.
        if (found != stored.end()) reply.m_replays = found->second;
        return static_cast<int>(rc::E_SUCCESS);
      });

  // Weekend event.
  table.Add<PackageMessageGetPVPPlayers, PackageMessageReturnGetPVPPlayers>(
      player, [this](const PackageMessageGetPVPPlayers&, PackageMessageReturnGetPVPPlayers& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        CGPlayerPVPEventInfo& event = me.m_info.m_pvpEventInfo;
        // A negative id means that the player has not joined an event yet, and the first request
        // enters event 1.
        if (event.m_eventid < 0) event.m_eventid = 1;
        // Opponents are made only when there are none, so asking again shows the same list and the
        // indices the client holds stay valid.
        if (event.m_pvpOpponents.empty()) MakeEventOpponents(me);
        reply.m_eventInfo = event;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessagePVPStart, PackageMessageReturnPVPStart>(
      player, [this](const PackageMessagePVPStart& request, PackageMessageReturnPVPStart& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        const auto& opponents = me.m_info.m_pvpEventInfo.m_pvpOpponents;
        // The index comes from the client. The negative test comes first and the size is cast to
        // int, so both comparisons are signed.
        if (request.m_opponentIndex < 0 || request.m_opponentIndex >= static_cast<int>(opponents.size()))
          return static_cast<int>(rc::E_PVPEVENT_PLAYERERROR);
        CGPlayerBaseInfo& base = me.m_info.m_baseInfo;
        if (base.m_PP < kEventPPCost) return static_cast<int>(rc::E_NOT_ENOUGH_PP);
        // The index of the opponent serves as the id of the battle, and the deck is the player's
        // current one, since the request does not choose it.
        if (!Start(me, DevPendingBattle::E_PVP, request.m_opponentIndex, me.m_info.m_PlayerDeckInfo.m_currentDeck,
                   opponents[request.m_opponentIndex]))
          return static_cast<int>(rc::E_BATTLE_ERROR);
        // PP is charged only after Start has succeeded, as AP is for the other battles.
        base.m_PP -= kEventPPCost;
        base.m_PPTime = m_world.Now();
        reply.m_baseInfo = base;
        reply.m_opponent = me.m_battle.m_opponent;
        reply.m_randInfo = me.m_battle.m_randInfo;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessagePVPEnd, PackageMessageReturnPVPEnd>(
      player, [this](const PackageMessagePVPEnd& request, PackageMessageReturnPVPEnd& reply, DevContext& context) {
        DevPlayer& me = *context.m_player;
        // CheckEnd compares this index with the id stored at the start, so the index used for the
        // points below is the one that was fought.
        int code = CheckEnd(me, DevPendingBattle::E_PVP, request.m_opponentIndex, request.m_result,
                            request.m_randInfo, request.m_strategyTurns, false);
        if (code != rc::E_SUCCESS) return code;
        CGPlayerPVPEventInfo& event = me.m_info.m_pvpEventInfo;
        if (Won(request.m_result)) {
          size_t index = static_cast<size_t>(request.m_opponentIndex);
          // An index beyond the points list is worth 0 points instead of reading past its end.
          int pts = index < event.m_pvpOpponentPts.size() ? event.m_pvpOpponentPts[index] : 0;
          // The factor comes from the combo before this win, which is raised only afterwards. The
          // product is cut to a whole number: 25 points at a factor of 1.1 add 27.
          float param = CGPlayerPVPEventInfo::CalcPtsParam(event.m_combo);
          reply.m_rewards.m_pts = pts;
          reply.m_rewards.m_ptsparam = param;
          event.m_pts += static_cast<int>(static_cast<float>(pts) * param);
          ++event.m_combo;
          DevCollection::GrantGold(me, 100, reply.m_rewards);
          // Comes after the points are read, because it clears that list, and before the reply is
          // filled, so the client gets the new opponents along with its reward.
          MakeEventOpponents(me);
        } else {
          // A defeat sets the combo back to 1 and keeps the opponents, so the same ones can be
          // tried again.
          event.m_combo = 1;
        }
        reply.m_eventInfo = event;
        reply.m_baseInfo = me.m_info.m_baseInfo;
        return code;
      });

  table.Add<PackageMessagePVPTop10, PackageMessageReturnPVPTop10>(
      player, [](const PackageMessagePVPTop10&, PackageMessageReturnPVPTop10& reply, DevContext& context) {
        DevPlayer& me = *context.m_player;
        // The ranking holds just the player who asks. Players and points are two lists matched by
        // index, so both get one entry.
        cardbattle::CardBattlePlayerInfo self;
        self.m_roleName = me.m_info.m_baseInfo.m_roleName;
        self.m_headIcon = me.m_info.m_baseInfo.m_headIcon;
        self.m_playerLevel = me.m_info.m_baseInfo.m_level;
        reply.m_top.m_players.push_back(self);
        reply.m_top.m_pts.push_back(me.m_info.m_pvpEventInfo.m_pts);
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessagePVPLastTop10, PackageMessageReturnPVPLastTop10>(
      player, [](const PackageMessagePVPLastTop10&, PackageMessageReturnPVPLastTop10& reply, DevContext&) {
        // Sets nothing but the player's own rank; no entries are added to the reply.
        reply.m_selfRank = -1;
        return static_cast<int>(rc::E_SUCCESS);
      });
}
