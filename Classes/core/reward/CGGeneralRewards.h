#pragma once

#include <vector>

#include "common/wire/WireRecord.h"
#include "core/reward/CGGeneralRewardInfo.h"

class TiXmlElement;

// A reward bundle: an ordered list of items, read from the XML tables and from replies.
class CGGeneralRewards {
 public:
  virtual ~CGGeneralRewards() = default;

  // Appends an item for every child element that loads; the others are skipped. Returns 1.
  virtual int Load(const TiXmlElement* element);

  int RewardCount() const { return static_cast<int>(m_rewards.size()); }
  // Item i; an index outside the list gives a default item.
  const CGGeneralRewardInfo& GetReward(int i) const;

  void PushGold(int amount);
  void PushExp(int amount);
  void PushMoney(int amount) { PushValue(CGGeneralRewardInfo::E_MONEY, amount); }
  void PushTicket(int amount) { PushValue(CGGeneralRewardInfo::E_TICKET, amount); }
  void PushGinseng(int amount) { PushValue(CGGeneralRewardInfo::E_GINSENG, amount); }
  void PushGanoderma(int amount) { PushValue(CGGeneralRewardInfo::E_GANODERMA, amount); }
  void PushToken(int amount) { PushValue(CGGeneralRewardInfo::E_TOKEN, amount); }
  void PushAP(int amount) { PushValue(CGGeneralRewardInfo::E_AP, amount); }
  void PushValue(int type, int amount);
  void PushCard(const CGCardRewardInfo& card, int count);
  void PushStrategy(const CGStrategyRewardInfo& strategy, int count);
  void PushStrategyPiece(const CGStrategyPieceRewardInfo& piece);
  void PushPool(const CGCardPoolRewardInfo& pool);
  void PushCardInstance(const cardbattle::CardInfo& card);
  void PushStrategyInstance(const cardbattle::StrategyInfo& strategy);
  void PushInscriptionInstance(const cardbattle::InscriptionInfo& inscription);

  // Card rewards (type E_CARD), respectively card-pool rewards, take the tradeable flag.
  void SetCardTradeable(bool tradeable);
  void SetPoolTradeable(bool tradeable);
  void SetCardAndPoolTradeable(bool tradeable) {
    SetCardTradeable(tradeable);
    SetPoolTradeable(tradeable);
  }
  // Every gold and exp reward of amount v becomes the range int(v x 0.95) .. int(v x 1.05), in single
  // precision.
  void SpreadGoldAndExp();

  std::vector<CGGeneralRewardInfo> m_rewards;

  WIRE_FIELDS(m_rewards)

 private:
  CGGeneralRewardInfo& push(int type);
};
