#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/records/CardInfoWithState.h"
#include "cardbattle/records/CardWareInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "common/CGDateTime.h"
#include "common/CGSingleton.h"
#include "core/activity/CGPlayerBillboardInfo.h"
#include "core/record/CGPlayerInfo.h"
#include "core/player/CardSelectInfo.h"
#include "core/reward/CGRewardInfo.h"
#include "core/shop/CGShopInfo.h"
#include "core/shop/CGShopStruct.h"

class CGBattleFieldInfo;
class CGBossEventInfo;
class CGMenubarAnimation;
struct CGSpecialReward;
class CGWorkdayEventInfo;
struct LoginReplyInfo;
class TiXmlDocument;
namespace cardbattle {
class CardBaseInfo;
}
namespace zivo {
class Node;
}

// The in-memory model of the player for the whole run: what the server told the client and what screens hand
// to each other. Nothing of it is stored on disk. Main thread only.
//
// Data-table records are held by id and looked up on use, so that a reload of the tables leaves nothing
// dangling.
class CGPlayerClientInfoManager : public CGSingleton<CGPlayerClientInfoManager> {
 public:
  // m_currentBattleType
  enum {
    CBT_NORMAL = 0,
    CBT_CAMPAIGN = 1,
    CBT_WORKDAY_CAMPAIGN = 2,
    CBT_PVP = 3,
    CBT_DAILY_RANK_PVP = 4,
    CBT_BOSS_EVENT = 5,  // set only by scripts
  };
  // m_currentBattleMode
  enum {
    ECBM_NORMAL = 0,
    ECBM_DEMO = 1,
    ECBM_REPLAY = 2,
    ECBM_NO_START = 3,  // set only by scripts
  };

  // The model; created on first use.
  static CGPlayerClientInfoManager* Instance() { return Create(); }

  // Server clock: server time = local time now + (server time - local time when it was received).
  // A date-time that does not convert to seconds is logged and changes nothing.
  void SetServerTime(const CGDateTime& serverTime);
  long long GetServerTime_t() const;
  CGDateTime GetServerTime() const;

  // What a login or registration reply gives the model: the account id and verification value, the server
  // clock, the player record, the weekly schedule's special levels and activities (CGSpecialLevelShow), the
  // notice board (emptied, then the reply's board when its title is not empty), the login-reward flag and
  // the shop record. The message counter, the stored account and the login reply's own fields stay with the
  // login screen.
  void ApplyLoginReply(const LoginReplyInfo& login);

  bool IsTutorialFinished() const;
  // Step 103 takes the given record's progress; any other step moves an unfinished progress one step on.
  void UpdatePlayerTutorialProgress(const CGPlayerBaseInfo& baseInfo, int step);

  // Regeneration of AP (one point per 480 s) and PP (one per 3600 s) up to the limits of the player's VIP
  // level; the hub frame calls both every second.
  void UpdateAP();
  void UpdatePP();

  // A presentation time at the current battle speed: t x 0.7 at speed 1, t / speed above.
  float BattleSpeedTimeAdjust(float seconds) const;

  // The reply's base record replaces the player's and its rewards join the collection.
  void UpdateReward(const CGPlayerBaseInfo& baseInfo, const CGGeneralRewardsReturn& rewards);

  // The entries of m_nextRewards that the player has reached.
  int size_achievedReward() const;

  // The reward of the current boss event for the number of players in it (of the week, respectively) at the
  // server time now: the first template whose band and date window hold them, else the first template; null
  // without a current event or without templates.
  const CGSpecialReward* GetCurrentBossReward() const;
  const CGSpecialReward* GetCurrentWeekBossReward() const;

  // Lineup d is 0..3; anything else gives 0 or null. Pointers are into the player's maps.
  int GetDeckCardCount(int deck);
  int GetCurrentDeckCardCount();
  cardbattle::CardInfo* GetDeckCard(int deck, int slot);
  cardbattle::CardInfo* GetCurrentDeckCard(int slot);
  cardbattle::StrategyInfo* GetDeckStrategy(int deck);
  cardbattle::StrategyInfo* GetCurrentDeckStrategy();

  bool GetCardInfo(long long uid, cardbattle::CardInfo& out) const;
  bool GetStrategyInfo(long long uid, cardbattle::StrategyInfo& out) const;
  bool GetInscriptionInfo(int id, cardbattle::InscriptionInfo& out) const;
  void GetSameCards(int cardId, std::set<long long>& uids) const;
  void GetAllCards(std::set<long long>& uids) const;
  void GetAllStrategies(std::set<long long>& uids) const;
  void GetMaxStarsCards(std::set<long long>& uids) const;
  void GetMaxLevelCards(std::set<long long>& uids) const;
  int CheckCanExchangeStrategyNumber() const;

  // Story map unlocks against the player's level progress.
  bool CheckBattleFieldEnable(const CGBattleFieldInfo* field) const;
  bool CheckCampaignEnable(const CGBattleFieldInfo* field) const;
  void GetEnabledBattleField(std::set<int>& fieldIds) const;
  void GetEnabledCampaign(std::set<int>& campaignIds) const;

  // Whether a limited item of the shop is on sale at the server time now.
  static bool LimitShopItemInsale();

  // The card a market search is for, looked up by its id; null when no search is pending.
  const cardbattle::CardBaseInfo* GetOtherBaseInfo() const;
  void SetOtherBaseInfo(const cardbattle::CardBaseInfo* definition);

  // The weekday event of the next campaign battle, held by its id; null when none is chosen.
  const CGWorkdayEventInfo* GetCurrentWorkdayEventInfo() const;
  void SetCurrentWorkdayEventInfo(const CGWorkdayEventInfo* event);
  // The boss event of the next boss battle, held by its place in the event table; null when none is chosen.
  const CGBossEventInfo* GetCurrentBossEventInfo() const;
  void SetCurrentBossEventInfo(const CGBossEventInfo* event);

  // The side the lineup screen shows: a copy of the given side (null clears it).
  const cardbattle::CardBattlePlayerInfo* GetPlayerLineupInfo() const;
  void SetPlayerLineupInfo(const cardbattle::CardBattlePlayerInfo* side);

  // For scripts.
  static TiXmlDocument* CreateXmlDocument(const char* path);
  static void DestroyXmlDocument(TiXmlDocument* document);

  int m_accountId = 0;
  int m_verification = 0;
  CGPlayerInfo m_playerInfo;
  CGPlayerBillboardInfo m_billboard;

  // The next battle, set by the screen that starts it and read by the battle screen.
  int m_currentBattleFieldId = 0;
  int m_currentBattleInfoId = 0;
  int m_currentBattleDifficulty = 0;
  int m_battleSpeed = 1;
  int m_currentCampaignId = 0;  // weekday campaigns: event id x 1000000 + campaign id
  int m_currentBattleType = CBT_NORMAL;
  int m_currentBattleMode = ECBM_NORMAL;
  std::string m_currentConditionStr;
  int m_currentBattleBackGround = 0;

  bool m_refreshShopItem = false;
  CGShopStruct m_shopStruct;
  CGShopInfo m_currentShopItem;
  cardbattle::CardBattleReplayInfo m_currentReplayInfo;

  // Growth and composition hand-over.
  int m_oldSlotNum = 0;
  bool m_bClearGrowupCard = false;
  bool m_bClearComposeCard = false;
  long long m_growupMotherCardUID = 0;
  long long m_growupMotherStrategyUID = 0;
  cardbattle::CardWareInfo m_growupMotherCard;
  cardbattle::CardWareInfo m_growupSonCard;
  cardbattle::CardWareInfo m_composeMotherCard;
  cardbattle::CardWareInfo m_composeSonCard;
  cardbattle::CardWareInfo m_composeNewCard;
  cardbattle::StrategyInfo m_growupMotherStrategy;
  cardbattle::StrategyInfo m_growupSonStrategy;
  int m_blessInscriptionId = 0;
  std::vector<int> m_buyStrategyPieceID;

  // Rewards.
  CGPlayerBaseInfo m_oldBaseInfo;
  CGPlayerBaseInfo m_newBaseInfo;
  std::vector<CGRewardInfo> m_nextRewards;  // the next entry of each reward rule
  int m_currentReward = 0;
  bool m_resetRewardLayerOffset = false;

  // Market.
  CardSelectInfo m_marketCardSelect;
  bool m_needUpdateMyWares = false;
  long long m_mywaresUpdateTime = 0;
  std::vector<cardbattle::CardWareInfo> m_mywares;
  int m_otherCardId = -1;  // the card a search is for; below 0: none
  int m_searchWareType = 0;
  std::vector<cardbattle::CardWareInfo> m_otherswares;
  int m_currentWareRare = 5;
  std::vector<cardbattle::CardWareInfo> m_rarewares;
  bool m_clearSearchCardName = false;
  bool m_clearRecommendCard = true;

  bool m_refreshMails = true;
  bool m_refreshBillboard = true;

  int m_lineupPreLayer = -1;

  // Weekend PVP.
  bool m_refreshPVPPlayer = false;
  bool m_refreshPVPTop10 = false;
  std::vector<cardbattle::CardBattlePlayerInfo> m_pvpTop10;
  std::vector<int> m_pvpTop10Pts;
  int m_currentPVPPlayerIndex = 0;
  CGDateTime m_lastRefreshLastTopTime;
  std::vector<cardbattle::CardBattlePlayerInfo> m_pvpLastTop10;
  std::vector<int> m_pvpLastTop10Pts;
  int m_pvpLastSelfRank = 0;
  int m_pvpLastSelfPts = 0;

  // Hub and screen state.
  bool m_bShowLoginRewardLayer = false;
  bool m_bShowLoginBillboardLayer = false;
  bool m_bReturnToMainLayerAfterBattle = false;
  bool m_bResetSellLayer = false;
  cardbattle::CardInfoWithState m_buycardShow;
  bool m_bClearCache = false;
  CGMenubarAnimation* m_menubarAnimation = nullptr;  // owned by the screen that shows it
  std::set<int> m_newBattleField;
  int m_newBattleFieldCount = 0;
  std::set<int> m_newCampaign;
  int m_newCampaignCount = 0;
  float m_ptsParam = 1.0f;
  float m_goldParam = 1.0f;
  float m_expParam = 1.0f;

  // Daily rank.
  int m_currentCompeteType = 0;
  long long m_lastUpdateDailyRankOpponentTime = 0;
  long long m_lastUpdateDailyRankTop10Time = 0;
  int m_lastDailyRankSelfRank = -1;
  std::vector<cardbattle::CardBattlePlayerInfo> m_dailyRankTop10;
  std::vector<cardbattle::CardBattlePlayerInfo> m_dailyRankArroundme10;
  std::vector<int> m_dailyRankArroundme10rank;
  int m_dailyRankPage = 0;
  bool m_dailyRankTop10Reset = false;
  zivo::Node* m_pvpRewardLayerRootNode = nullptr;  // owned by the scene graph

  bool m_bStoryBattleReplay = false;
  int m_castEffectId = 0;
  int m_currentWorkdayEventId = -1;  // weid; below 0: none
  std::string m_accessToken;
  CGDateTime m_ShareTime;
  bool m_refreshBossPlayer = false;
  bool m_refreshBossTop10 = false;
  int m_currentBossId = 0;
  int m_currentBossEventIndex = -1;  // place in the boss event table; below 0: none

  long long m_serverTime = 0;             // seconds, as last received
  long long m_localTimeAtServerTime = 0;  // local seconds when it was received

 private:
  std::optional<cardbattle::CardBattlePlayerInfo> m_playerLineupInfo;
};
