#include "core/player/CGPlayerClientInfoManager.h"

#include "cardbattle/data/CardBaseInfo.h"
#include "common/GameCommon.h"
#include "core/player/CGPlayerCollectionQuery.h"
#include "core/player/CGPlayerDeckLookup.h"
#include "core/player/CGScriptXmlDocument.h"
#include "core/player/CGTutorialProgress.h"

void CGPlayerClientInfoManager::SetServerTime(const CGDateTime& serverTime) {
  const long long seconds = serverTime.GetTime_t();
  if (seconds < 0) {
    GameCommon::GameLog("server time %s refused", serverTime.GetTime_Str().c_str());
    return;
  }
  m_serverTime = seconds;
  m_localTimeAtServerTime = CGDateTime::getCurrentTime();
  CGDateTime::SetServerTimeOffset(static_cast<long>(m_serverTime - m_localTimeAtServerTime));
}

long long CGPlayerClientInfoManager::GetServerTime_t() const {
  return static_cast<long long>(CGDateTime::getCurrentTime()) + m_serverTime - m_localTimeAtServerTime;
}

CGDateTime CGPlayerClientInfoManager::GetServerTime() const {
  CGDateTime now;
  now.SetTime_t(static_cast<long>(GetServerTime_t()));
  return now;
}

bool CGPlayerClientInfoManager::IsTutorialFinished() const {
  return CGTutorialProgress::IsFinished(m_playerInfo.m_baseInfo.m_tutorial);
}

void CGPlayerClientInfoManager::UpdatePlayerTutorialProgress(const CGPlayerBaseInfo& baseInfo, int step) {
  int& progress = m_playerInfo.m_baseInfo.m_tutorial;
  progress = CGTutorialProgress::Advance(progress, baseInfo.m_tutorial, step);
}

float CGPlayerClientInfoManager::BattleSpeedTimeAdjust(float seconds) const {
  // A speed below 1 (an unreadable setting) plays at speed 1 rather than dividing by it.
  if (m_battleSpeed <= 1) return seconds * 0.7f;
  return seconds / static_cast<float>(m_battleSpeed);
}

void CGPlayerClientInfoManager::UpdateReward(const CGPlayerBaseInfo& baseInfo,
                                             const CGGeneralRewardsReturn& rewards) {
  m_playerInfo.UpdateReward(baseInfo, rewards);
}

int CGPlayerClientInfoManager::GetDeckCardCount(int deck) {
  return CGPlayerDeckLookup::CardCount(m_playerInfo, deck);
}

int CGPlayerClientInfoManager::GetCurrentDeckCardCount() {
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

bool CGPlayerClientInfoManager::LimitShopItemInsale() {
  const CGPlayerClientInfoManager* model = Instance();
  const long long now = model->GetServerTime_t();
  for (const CGShopInfo& item : model->m_shopStruct.m_shopItems) {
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
  m_otherCardId = definition ? definition->GetID() : -1;
}

const cardbattle::CardBattlePlayerInfo* CGPlayerClientInfoManager::GetPlayerLineupInfo() const {
  return m_playerLineupInfo ? &*m_playerLineupInfo : nullptr;
}

void CGPlayerClientInfoManager::SetPlayerLineupInfo(const cardbattle::CardBattlePlayerInfo* side) {
  if (side) {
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
