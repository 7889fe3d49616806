#pragma once

#include <map>
#include <vector>

#include "cardbattle/records/CardInfo.h"
#include "cardbattle/records/InscriptionInfo.h"
#include "cardbattle/records/PlayerDeckInfo.h"
#include "cardbattle/records/StrategyInfo.h"
#include "cardbattle/records/StrategyPieceInfo.h"
#include "common/wire/WireRecord.h"
#include "core/activity/CGActivityPlayerInfo.h"
#include "core/data/CGPlayerMailInfo.h"
#include "core/record/CGPlayerBaseInfo.h"
#include "core/record/CGPlayerBossEventInfo.h"
#include "core/record/CGPlayerCardGuide.h"
#include "core/record/CGPlayerCompeteInfo.h"
#include "core/record/CGPlayerLevelProcess.h"
#include "core/record/CGPlayerPVPEventInfo.h"
#include "core/record/CGPlayerRewardProgress.h"
#include "core/reward/CGGeneralRewardsReturn.h"

// The client copy of the whole player, as the login reply carries it.
class CGPlayerInfo {
 public:
  using CardMap = std::map<long long, cardbattle::CardInfo>;
  using StrategyMap = std::map<long long, cardbattle::StrategyInfo>;
  using StrategyPieceMap = std::map<int, cardbattle::StrategyPieceInfo>;
  using InscriptionMap = std::map<int, cardbattle::InscriptionInfo>;

  int size_card() const { return static_cast<int>(m_vectorCardsInfo.size()); }
  int size_strategy() const { return static_cast<int>(m_mapStrategyInfo.size()); }
  int size_strategypiece() const { return static_cast<int>(m_mapStrategyPieceInfo.size()); }
  int size_inscription() const { return static_cast<int>(m_mapInscriptionInfo.size()); }
  int size_showCardVector() const { return static_cast<int>(m_showCardVector.size()); }

  // Entry i of the display list; outside the list a default card that belongs to no list.
  cardbattle::CardInfo& getValue_showcard(int i);

  bool find_card(long long uid) const { return m_vectorCardsInfo.count(uid) != 0; }
  bool find_strategy(long long uid) const { return m_mapStrategyInfo.count(uid) != 0; }
  bool find_strategypiece(int strategyId) const { return m_mapStrategyPieceInfo.count(strategyId) != 0; }
  bool find_inscription(int inscriptionId) const { return m_mapInscriptionInfo.count(inscriptionId) != 0; }

  // The entry of the id; a missing id gets a default entry inserted and returned (scripts write through
  // these). The game's own code asks the look-ups below, which never insert.
  cardbattle::CardInfo& getValue_card(long long uid) { return m_vectorCardsInfo[uid]; }
  cardbattle::StrategyInfo& getValue_strategy(long long uid) { return m_mapStrategyInfo[uid]; }
  cardbattle::StrategyPieceInfo& getValue_strategypiece(int strategyId) {
    return m_mapStrategyPieceInfo[strategyId];
  }
  cardbattle::InscriptionInfo& getValue_inscription(int inscriptionId) {
    return m_mapInscriptionInfo[inscriptionId];
  }

  // The owned entry of the id, or null; nothing is inserted.
  cardbattle::CardInfo* CardEntry(long long uid) { return EntryOf(m_vectorCardsInfo, uid); }
  cardbattle::StrategyInfo* StrategyEntry(long long uid) { return EntryOf(m_mapStrategyInfo, uid); }
  cardbattle::StrategyPieceInfo* StrategyPieceEntry(int strategyId) {
    return EntryOf(m_mapStrategyPieceInfo, strategyId);
  }
  cardbattle::InscriptionInfo* InscriptionEntry(int inscriptionId) {
    return EntryOf(m_mapInscriptionInfo, inscriptionId);
  }

  // Adds the entry when the id is absent; an existing entry stays unchanged.
  void insert_card(long long uid, const cardbattle::CardInfo& card) { m_vectorCardsInfo.emplace(uid, card); }
  void insert_strategy(long long uid, const cardbattle::StrategyInfo& s) {
    m_mapStrategyInfo.emplace(uid, s);
  }
  void insert_strategypiece(int id, const cardbattle::StrategyPieceInfo& p) {
    m_mapStrategyPieceInfo.emplace(id, p);
  }
  void insert_inscription(int id, const cardbattle::InscriptionInfo& i) {
    m_mapInscriptionInfo.emplace(id, i);
  }

  void erase_card(long long uid) { m_vectorCardsInfo.erase(uid); }
  void erase_strategy(long long uid) { m_mapStrategyInfo.erase(uid); }
  void erase_strategypiece(int strategyId) { m_mapStrategyPieceInfo.erase(strategyId); }
  void erase_inscription(int inscriptionId) { m_mapInscriptionInfo.erase(inscriptionId); }

  void CopyFrom(const CardMap& cards) { m_vectorCardsInfo = cards; }
  void CopyFrom(const StrategyMap& strategies) { m_mapStrategyInfo = strategies; }
  void CopyFrom(const StrategyPieceMap& pieces) { m_mapStrategyPieceInfo = pieces; }
  void CopyFrom(const InscriptionMap& inscriptions) { m_mapInscriptionInfo = inscriptions; }

  // Rebuilds the display list from all owned cards, greater card power first.
  void calcShowCardVectorInfo();

  // What a granting reply gives: the base record replaces the player's; every card in state E_NORMAL is
  // stored under its instance id and joins the card guide; every strategy is stored under its instance id;
  // piece and inscription stacks add to the player's. The display list is not rebuilt.
  void UpdateReward(const CGPlayerBaseInfo& baseInfo, const CGGeneralRewardsReturn& rewards);

  // The reply's copy of an owned card or strategy replaces the player's; one the player does not own is
  // ignored.
  void ReplaceCard(const cardbattle::CardInfo& card);
  void ReplaceStrategy(const cardbattle::StrategyInfo& strategy);
  // Adds to (or, below zero, takes from) the stack of that id; a new stack starts from nothing.
  void AddStrategyPieces(int strategyId, int count);
  void AddInscriptions(int inscriptionId, int count);

  CGPlayerBaseInfo m_baseInfo;
  CardMap m_vectorCardsInfo;                           // a map despite its name
  std::vector<cardbattle::CardInfo> m_showCardVector;  // not on the wire
  CGPlayerLevelProcess m_levelProcess;
  cardbattle::PlayerDeckInfo m_PlayerDeckInfo;
  StrategyMap m_mapStrategyInfo;
  StrategyPieceMap m_mapStrategyPieceInfo;
  CGPlayerPVPEventInfo m_pvpEventInfo;
  CGPlayerBossEventInfo m_bossEventInfo;
  CGPlayerMailInfo m_mailInfo;
  CGPlayerRewardProgress m_rewardProgress;
  CGActivityPlayerInfo m_activityGetInfo;
  CGPlayerCardGuide m_cardGuide;
  CGPlayerCompeteInfo m_competeInfo;
  InscriptionMap m_mapInscriptionInfo;

  // The maps travel as lists in ascending id; an id read twice keeps its first entry.
  WIRE_FIELDS(m_baseInfo, wire::keyedBy(m_vectorCardsInfo, &cardbattle::CardInfo::m_CardUID), m_levelProcess,
              m_PlayerDeckInfo, wire::keyedBy(m_mapStrategyInfo, &cardbattle::StrategyInfo::m_StrategyUID),
              wire::keyedBy(m_mapStrategyPieceInfo, &cardbattle::StrategyPieceInfo::m_StrategyID),
              m_pvpEventInfo, m_bossEventInfo, m_mailInfo, m_rewardProgress, m_activityGetInfo, m_cardGuide,
              m_competeInfo,
              wire::keyedBy(m_mapInscriptionInfo, &cardbattle::InscriptionInfo::m_inscriptionId))

 private:
  template <class Map>
  static typename Map::mapped_type* EntryOf(Map& map, const typename Map::key_type& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
  }
};
