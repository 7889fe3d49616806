#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "cardbattle/records/CardBattlePlayerInfo.h"
#include "cardbattle/records/CardBattleRandInfo.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/records/CardBattleSpecialInfo.h"
#include "core/record/CGPlayerEventRewardProgress.h"
#include "core/record/CGPlayerInfo.h"
#include "core/shop/CGGoodsInfo.h"

// A battle the server started and waits to see ended: everything it needs to re-run it.
struct DevPendingBattle {
  enum Kind {
    E_NONE = -1,
    E_STORY = 0,
    E_CAMPAIGN = 1,
    E_PVP = 3,
    E_COMPETE = 4,
    E_DAILY_RANK = 5,
    E_BOSS = 6
  };
  int m_kind = E_NONE;
  int m_id = 0;          // battle info id, campaign id, opponent index, boss id
  int m_difficulty = 0;  // story level difficulty; compete type
  int m_battleKey = 0;   // campaign battles
  int m_bossIndex = -1;  // boss battles: the boss card of the opponent and its HP when the battle started
  int m_bossHp = -1;
  int m_bossMaxHp = -1;
  int m_maxTurn = 0;         // half-turns; 0 keeps the rules engine's limit (boss battles with a turn limit)
  bool m_bigWalls = false;   // compete type 1: both walls have 999999 HP
  cardbattle::CardBattlePlayerInfo m_own;
  cardbattle::CardBattlePlayerInfo m_opponent;
  cardbattle::CardBattleRandInfo m_randInfo;
  cardbattle::CardBattleSpecialInfo m_specialInfo;
};

// One player the server keeps: the record it shares with the client, and what only the server knows.
struct DevPlayer {
  int m_accountId = 0;
  CGPlayerInfo m_info;
  DevPendingBattle m_battle;
  int m_pendingPayMoney = 0;  // paid but not yet credited by a payment check
  bool m_startCardChosen = false;
  std::map<long long, int> m_rolledBless;  // card instance id -> inscription rolled and not yet confirmed
  CGPlayerEventRewardProgress m_eventRewardProgress;
  std::vector<CGGoodsInfo> m_mysteryGoods;
  int m_mysteryRefreshCount = 0;
  std::map<int, int> m_giftsBought;  // gift id -> count
  long m_bossChancesUntil = 0;       // the end (server seconds) of the boss appearance the chances are for
  // The story battles fought, by level id x 3 + difficulty: the newest first, at most kStoredBattles each.
  std::map<int, std::vector<cardbattle::CardBattleReplayInfo>> m_storyBattles;
  static constexpr size_t kStoredBattles = 10;
};
