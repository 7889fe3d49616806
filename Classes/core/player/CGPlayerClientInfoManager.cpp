/*
 * Holds the client's copy of the player's state and answers the screens' questions about it. A
 * login reply fills the record and sets the server clock; energy, reward choice and shop sales are
 * then computed from that clock whenever they are asked for. Deck, collection and map questions
 * are handed to helper classes together with the player record, so the record is the state they
 * share. The selected card and events are kept as ids or an index and looked up in their tables on
 * each call, which gives null while nothing is selected or the event's table does not exist.
 */
#include "core/player/CGPlayerClientInfoManager.h"

#include <algorithm>
#include <climits>

#include "cardbattle/data/CardBaseInfo.h"
#include "common/GameCommon.h"
#include "core/boss/CGBossEventInfoManager.h"
#include "core/event/CGSpecialLevelShow.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/message/LoginReplyInfo.h"
#include "core/player/CGEnergyRegen.h"
#include "core/player/CGPlayerCollectionQuery.h"
#include "core/player/CGPlayerDeckLookup.h"
#include "core/player/CGScriptXmlDocument.h"
#include "core/player/CGStoryMapUnlock.h"
#include "core/player/CGTutorialProgress.h"
#include "core/table/CGVipManager.h"

namespace {

// The limits of a VIP level; none (no regeneration) before the VIP table exists.
CGVipInfo vipLimits(int vipLevel) {
  const CGVipManager* vip = CGVipManager::GetInstance();
  return vip ? vip->getVipInfo(vipLevel) : CGVipInfo();
}

// The first template that serves the player count and is valid at this time wins, so the table
// order matters when ranges overlap. If none fits, the first template is used although it does not
// match; only an empty list gives null. The result points into the list and must not outlive it.
const CGSpecialReward* chooseReward(const std::vector<CGRankRewardTemplate>& templates, int players,
                                    const CGDateTime& now) {
  if (templates.empty()) return nullptr;
  for (const CGRankRewardTemplate& candidate : templates) {
    if (candidate.ServesPlayerCount(players) && candidate.IsValidAt(now)) return &candidate.m_reward;
  }
  return &templates.front().m_reward;
}

}  // namespace

// Records the server time together with the local time at that moment; later server times are
// derived from the pair. With server 1000 and local 940, a local clock of 950 gives 950 + 1000 -
// 940 = 1010.
void CGPlayerClientInfoManager::SetServerTime(const CGDateTime& serverTime) {
  const long long seconds = serverTime.GetTime_t();
  if (seconds < 0) {
    GameCommon::GameLog("server time %s refused", serverTime.GetTime_Str().c_str());
    // A negative time leaves the previous pair and offset in force.
    return;
  }
  m_serverTime = seconds;
  m_localTimeAtServerTime = CGDateTime::getCurrentTime();
  // CGDateTime keeps its own offset, so it has to be updated together with the two fields above,
  // or the two clocks would disagree.
  CGDateTime::SetServerTimeOffset(static_cast<int64_t>(m_serverTime - m_localTimeAtServerTime));
}

long long CGPlayerClientInfoManager::GetServerTime_t() const {
  return static_cast<long long>(CGDateTime::getCurrentTime()) + m_serverTime - m_localTimeAtServerTime;
}

CGDateTime CGPlayerClientInfoManager::GetServerTime() const {
  CGDateTime now;
  now.SetTime_t(static_cast<int64_t>(GetServerTime_t()));
  return now;
}

void CGPlayerClientInfoManager::ApplyLoginReply(const LoginReplyInfo& login) {
  m_accountId = login.m_accountId;
  m_verification = login.m_verification;
  SetServerTime(login.m_serverTime);
  m_playerInfo = login.m_playerInfo;
  CGSpecialLevelShow::Create()->ApplyLogin(login);
  // Cleared first, so a notice from an earlier login does not remain when this reply has none; an
  // empty title means no notice.
  m_billboard.m_billboards.clear();
  if (!login.m_billboard.m_title.empty()) m_billboard.m_billboards.push_back(login.m_billboard);
  m_bShowLoginRewardLayer = login.m_showLoginReward;
  m_shopStruct = login.m_shopStruct;
}

bool CGPlayerClientInfoManager::IsTutorialFinished() const {
  return CGTutorialProgress::IsFinished(m_playerInfo.m_baseInfo.m_tutorial);
}

void CGPlayerClientInfoManager::UpdatePlayerTutorialProgress(const CGPlayerBaseInfo& baseInfo, int step) {
  // A reference, so the assignment below writes the combined progress straight into the player
  // record.
  int& progress = m_playerInfo.m_baseInfo.m_tutorial;
  progress = CGTutorialProgress::Advance(progress, baseInfo.m_tutorial, step);
}

// Can be called as often as wanted: within one period nothing changes, and the time moves only by
// the periods already credited. AP 10 with limit 50 after 1000 seconds becomes 12, and 40 seconds
// stay on account.
void CGPlayerClientInfoManager::UpdateAP() {
  CGPlayerBaseInfo& base = m_playerInfo.m_baseInfo;
  // AP is a short: a larger limit from the table caps at what it can hold.
  const int limit = std::min(vipLimits(base.m_vip).m_maxap, static_cast<int>(SHRT_MAX));
  // The cast loses nothing: the result is either the old short value or at most the capped limit.
  // The call also updates m_APTime through its reference parameter.
  base.m_AP = static_cast<short>(CGEnergyRegen::Regenerate(
      base.m_AP, base.m_APTime, limit, CGEnergyRegen::kAPPeriodSeconds, GetServerTime_t()));
}

void CGPlayerClientInfoManager::UpdatePP() {
  CGPlayerBaseInfo& base = m_playerInfo.m_baseInfo;
  // Works as for AP, with 3600 seconds per point: after 7800 seconds two points are added and 600
  // seconds carry over, unless the limit is reached.
  base.m_PP = CGEnergyRegen::Regenerate(base.m_PP, base.m_PPTime, vipLimits(base.m_vip).m_maxpp,
                                        CGEnergyRegen::kPPPeriodSeconds, GetServerTime_t());
}

// Converts a nominal duration to the one played. Two seconds last 1.4 at speed 1, 1.0 at speed 2
// and 0.5 at speed 4, so speed 1 is already shorter than nominal.
float CGPlayerClientInfoManager::BattleSpeedTimeAdjust(float seconds) const {
  // A speed below 1 (an unreadable setting) plays at speed 1 rather than dividing by it.
  if (m_battleSpeed <= 1) return seconds * 0.7f;
  return seconds / static_cast<float>(m_battleSpeed);
}

void CGPlayerClientInfoManager::UpdateReward(const CGPlayerBaseInfo& baseInfo,
                                             const CGGeneralRewardsReturn& rewards) {
  m_playerInfo.UpdateReward(baseInfo, rewards);
}

int CGPlayerClientInfoManager::size_achievedReward() const {
  return static_cast<int>(std::count_if(m_nextRewards.begin(), m_nextRewards.end(),
                                        [](const CGRewardInfo& entry) { return entry.m_bReached; }));
}

// Null when no boss event is selected or its template list is empty. The player count comes from
// the player record and the validity check uses server time, so the answer can change while the
// same event stays selected.
const CGSpecialReward* CGPlayerClientInfoManager::GetCurrentBossReward() const {
  const CGBossEventInfo* event = GetCurrentBossEventInfo();
  if (event == nullptr) return nullptr;
  return chooseReward(event->m_rankRewardTemplates, m_playerInfo.m_bossEventInfo.m_currentPlayerCount,
                      GetServerTime());
}

const CGSpecialReward* CGPlayerClientInfoManager::GetCurrentWeekBossReward() const {
  const CGBossEventInfo* event = GetCurrentBossEventInfo();
  if (event == nullptr) return nullptr;
  // The weekly choice needs both the weekly templates and the weekly player count; mixing them
  // with the overall ones would pick a wrong bracket.
  return chooseReward(event->m_weekRankRewardTemplates, m_playerInfo.m_bossEventInfo.m_currentWeekPlayerCount,
                      GetServerTime());
}

int CGPlayerClientInfoManager::GetDeckCardCount(int deck) {
  return CGPlayerDeckLookup::CardCount(m_playerInfo, deck);
}

int CGPlayerClientInfoManager::GetCurrentDeckCardCount() {
  // The current deck number is read on each call, here and in the other current-deck methods, so a
  // deck switch takes effect at once.
  return GetDeckCardCount(m_playerInfo.m_PlayerDeckInfo.m_currentDeck);
}

cardbattle::CardInfo* CGPlayerClientInfoManager::GetDeckCard(int deck, int slot) {
  return CGPlayerDeckLookup::Card(m_playerInfo, deck, slot);
}

cardbattle::CardInfo* CGPlayerClientInfoManager::GetCurrentDeckCard(int slot) {
  return GetDeckCard(m_playerInfo.m_PlayerDeckInfo.m_currentDeck, slot);
}

cardbattle::StrategyInfo* CGPlayerClientInfoManager::GetDeckStrategy(int deck) {
  return CGPlayerDeckLookup::Strategy(m_playerInfo, deck);
}

cardbattle::StrategyInfo* CGPlayerClientInfoManager::GetCurrentDeckStrategy() {
  return GetDeckStrategy(m_playerInfo.m_PlayerDeckInfo.m_currentDeck);
}

bool CGPlayerClientInfoManager::GetCardInfo(long long uid, cardbattle::CardInfo& out) const {
  return CGPlayerCollectionQuery::GetCardInfo(m_playerInfo, uid, out);
}

bool CGPlayerClientInfoManager::GetStrategyInfo(long long uid, cardbattle::StrategyInfo& out) const {
  return CGPlayerCollectionQuery::GetStrategyInfo(m_playerInfo, uid, out);
}

bool CGPlayerClientInfoManager::GetInscriptionInfo(int id, cardbattle::InscriptionInfo& out) const {
  return CGPlayerCollectionQuery::GetInscriptionInfo(m_playerInfo, id, out);
}

void CGPlayerClientInfoManager::GetSameCards(int cardId, std::set<long long>& uids) const {
  CGPlayerCollectionQuery::GetSameCards(m_playerInfo, cardId, uids);
}

void CGPlayerClientInfoManager::GetAllCards(std::set<long long>& uids) const {
  CGPlayerCollectionQuery::GetAllCards(m_playerInfo, uids);
}

void CGPlayerClientInfoManager::GetAllStrategies(std::set<long long>& uids) const {
  CGPlayerCollectionQuery::GetAllStrategies(m_playerInfo, uids);
}

void CGPlayerClientInfoManager::GetMaxStarsCards(std::set<long long>& uids) const {
  CGPlayerCollectionQuery::GetMaxStarsCards(m_playerInfo, uids);
}

void CGPlayerClientInfoManager::GetMaxLevelCards(std::set<long long>& uids) const {
  CGPlayerCollectionQuery::GetMaxLevelCards(m_playerInfo, uids);
}

int CGPlayerClientInfoManager::CheckCanExchangeStrategyNumber() const {
  return CGPlayerCollectionQuery::CheckCanExchangeStrategyNumber(m_playerInfo);
}

bool CGPlayerClientInfoManager::CheckBattleFieldEnable(const CGBattleFieldInfo* field) const {
  return CGStoryMapUnlock::CheckBattleFieldEnable(field, m_playerInfo.m_levelProcess);
}

bool CGPlayerClientInfoManager::CheckCampaignEnable(const CGBattleFieldInfo* field) const {
  return CGStoryMapUnlock::CheckCampaignEnable(field, m_playerInfo.m_levelProcess);
}

void CGPlayerClientInfoManager::GetEnabledBattleField(std::set<int>& fieldIds) const {
  // Without the level table the caller's set is left untouched, which reads as nothing enabled if
  // it was passed in empty.
  if (const CGLevelInfoManager* levels = CGLevelInfoManager::GetInstance())
    CGStoryMapUnlock::GetEnabledBattleField(*levels, m_playerInfo.m_levelProcess, fieldIds);
}

void CGPlayerClientInfoManager::GetEnabledCampaign(std::set<int>& campaignIds) const {
  if (const CGLevelInfoManager* levels = CGLevelInfoManager::GetInstance())
    CGStoryMapUnlock::GetEnabledCampaign(*levels, m_playerInfo.m_levelProcess, campaignIds);
}

// Static, so it reads the shared instance. One limited item inside its sale window is enough for
// true.
bool CGPlayerClientInfoManager::LimitShopItemInsale() {
  const CGPlayerClientInfoManager* model = Instance();
  // Taken once, so all items are judged against the same moment.
  const long long now = model->GetServerTime_t();
  for (const CGShopInfo& item : model->m_shopStruct.m_shopItems) {
    // The window includes its start and excludes its end: for 100 to 200, an item is on sale at
    // 199 but no longer at 200. Items without the limited flag are skipped whatever their times.
    if (item.m_limited && item.m_startTime.GetTime_t() <= now && now < item.m_endTime.GetTime_t())
      return true;
  }
  return false;
}

const cardbattle::CardBaseInfo* CGPlayerClientInfoManager::GetOtherBaseInfo() const {
  if (m_otherCardId < 0) return nullptr;
  return cardbattle::CardBaseInfo::GetCardBaseInfo(m_otherCardId);
}

void CGPlayerClientInfoManager::SetOtherBaseInfo(const cardbattle::CardBaseInfo* definition) {
  // Only the id is kept, with -1 for none, so no pointer to the definition has to stay valid.
  m_otherCardId = definition ? definition->GetID() : -1;
}

const CGWorkdayEventInfo* CGPlayerClientInfoManager::GetCurrentWorkdayEventInfo() const {
  const CGLevelInfoManager* levels = CGLevelInfoManager::GetInstance();
  if (levels == nullptr || m_currentWorkdayEventId < 0) return nullptr;
  return levels->GetWorkdayEventInfo(m_currentWorkdayEventId);
}

void CGPlayerClientInfoManager::SetCurrentWorkdayEventInfo(const CGWorkdayEventInfo* event) {
  // Stores the event's id, while the boss event below is stored by its position in the table.
  m_currentWorkdayEventId = event ? event->m_weid : -1;
}

const CGBossEventInfo* CGPlayerClientInfoManager::GetCurrentBossEventInfo() const {
  const CGBossEventInfoManager* events = CGBossEventInfoManager::GetInstance();
  if (events == nullptr || m_currentBossEventIndex < 0) return nullptr;
  return events->GetEvent(m_currentBossEventIndex);
}

void CGPlayerClientInfoManager::SetCurrentBossEventInfo(const CGBossEventInfo* event) {
  // Reset first, so each early exit and a failed search leave no event selected instead of the
  // previous one.
  m_currentBossEventIndex = -1;
  const CGBossEventInfoManager* events = CGBossEventInfoManager::GetInstance();
  if (event == nullptr || events == nullptr) return;
  for (int i = 0; i < events->GetEventCount(); ++i) {
    // Compares addresses, not contents: the argument must be the table's own object, and a copy of
    // an event is not found.
    if (events->GetEvent(i) == event) {
      m_currentBossEventIndex = i;
      return;
    }
  }
  GameCommon::GameLog("boss event not in the event table");
}

const cardbattle::CardBattlePlayerInfo* CGPlayerClientInfoManager::GetPlayerLineupInfo() const {
  // Points into this object's own copy. A later SetPlayerLineupInfo overwrites that copy or, given
  // null, destroys it, so callers should not hold the pointer across such a call.
  return m_playerLineupInfo ? &*m_playerLineupInfo : nullptr;
}

void CGPlayerClientInfoManager::SetPlayerLineupInfo(const cardbattle::CardBattlePlayerInfo* side) {
  if (side) {
    // Copied, so the caller's object may go away afterwards.
    m_playerLineupInfo = *side;
  } else {
    m_playerLineupInfo.reset();
  }
}

TiXmlDocument* CGPlayerClientInfoManager::CreateXmlDocument(const char* path) {
  return CGScriptXmlDocument::Create(path);
}

void CGPlayerClientInfoManager::DestroyXmlDocument(TiXmlDocument* document) {
  CGScriptXmlDocument::Destroy(document);
}
