#pragma once

#include <set>

#include "core/record/CGPlayerInfo.h"

// Questions about what the player owns. The set queries add to the given set; they never clear it.
class CGPlayerCollectionQuery {
 public:
  // Copy the owned entry into `out` and answer true; false with `out` untouched when it is not owned.
  static bool GetCardInfo(const CGPlayerInfo& player, long long uid, cardbattle::CardInfo& out);
  static bool GetStrategyInfo(const CGPlayerInfo& player, long long uid, cardbattle::StrategyInfo& out);
  static bool GetInscriptionInfo(const CGPlayerInfo& player, int id, cardbattle::InscriptionInfo& out);

  static void GetSameCards(const CGPlayerInfo& player, int cardId, std::set<long long>& uids);
  static void GetAllCards(const CGPlayerInfo& player, std::set<long long>& uids);
  static void GetAllStrategies(const CGPlayerInfo& player, std::set<long long>& uids);
  // Cards at the most stars of their definition; cards without definition are left out.
  static void GetMaxStarsCards(const CGPlayerInfo& player, std::set<long long>& uids);
  // Cards at or above the level cap of their stars.
  static void GetMaxLevelCards(const CGPlayerInfo& player, std::set<long long>& uids);

  // Piece stacks that can be exchanged for their strategy; stacks without a strategy definition do not count.
  static int CheckCanExchangeStrategyNumber(const CGPlayerInfo& player);
};
