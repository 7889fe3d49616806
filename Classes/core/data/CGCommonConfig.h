#pragma once

#include <map>
#include <string>

#include "common/CGSingleton.h"

// Prices, costs, recovery amounts and opening levels of "CommonConfig.xml". Rank arrays of five are indexed
// d, c, b, a, s (0..4); arrays of six start with e (0 = e ... 5 = s).
class CGCommonConfig : public CGSingleton<CGCommonConfig> {
 public:
  CGCommonConfig();

  // Restores the defaults, then reads the file; false (defaults kept) when it cannot be read or has no root
  // `Configs`.
  bool Load(const std::string& path);

  // The gold of growing a card: count x the gold of its experience entry at that index.
  int GetGrowupGold(int cardId, int index, int count) const;
  // Sum over the levels a = from .. to - 1 of the rank's compose gold x 2^(a - 1); levels outside 1..32 add
  // 0.
  int GetComposeGold(int rank, int from, int to) const;
  int GetStrategyGrowupGold(int rank, int count) const;
  int GetStrategySellGold(int rank) const;
  int GetBlessGold(int grade) const;
  int GetInscriptionCostAdd(int grade) const;
  int GetBlessUpgradeRate(int level) const;

  // The price of the n-th AP recovery of the day: doubles with each, up to 16 times the base.
  static int GetAPRecoverCost(int times);
  static int GetPPRecoverCost(int times);

  int m_cardGrowupGold[5];
  int m_cardComposeGold[5];
  int m_blessGold[6];
  int m_strategyGrowupGold[5];
  int m_strategySellGold[5];
  int m_inscriptionCostAdd[6];
  std::map<int, int> m_blessUpgradeRate;
  int m_ginsengRecoverAP;
  int m_allRecoverAP;
  int m_allRecoverAPCost;
  int m_ganodermaRecoverPP;
  int m_allRecoverPP;
  int m_allRecoverPPCost;
  int m_eventOpenLevel;
  int m_tradeOpenLevel;
  int m_strategyOpenLevel;
  int m_dailyRankOpenLevel;
  int m_speedOpenLevel;
  int m_maxSellCount;
  int m_tradePayed;
  int m_strategyPieceOne;
  int m_strategyPieceTen;

 private:
  // The singleton, or a default configuration before it exists.
  static const CGCommonConfig& current();
};
