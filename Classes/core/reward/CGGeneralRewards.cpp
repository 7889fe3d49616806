/*
 * Builds and edits an ordered list of reward items, filled from XML children or through the Push
 * methods. Those methods go through push, which appends a default item of the wanted type, and
 * then fill in the payload. The tradeable setters and SpreadGoldAndExp change only items already
 * in the list, so they have to run after the items are added.
 */
#include "core/reward/CGGeneralRewards.h"

#include <tinyxml.h>

#include <climits>

int CGGeneralRewards::Load(const TiXmlElement* element) {
  if (!element) return 1;
  for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
    CGGeneralRewardInfo item;
    // A fresh item per child keeps payloads from carrying over, and one that fails may be half
    // filled, so it is dropped.
    if (item.Load(child)) m_rewards.push_back(item);
  }
  return 1;
}

const CGGeneralRewardInfo& CGGeneralRewards::GetReward(int i) const {
  static const CGGeneralRewardInfo kNone;
  if (i < 0 || i >= RewardCount()) return kNone;
  return m_rewards[static_cast<size_t>(i)];
}

void CGGeneralRewards::SetCardTradeable(bool tradeable) {
  for (CGGeneralRewardInfo& item : m_rewards) {
    if (item.m_type == CGGeneralRewardInfo::E_CARD) item.m_card.m_tradeable = tradeable;
  }
}

void CGGeneralRewards::SetPoolTradeable(bool tradeable) {
  for (CGGeneralRewardInfo& item : m_rewards) {
    if (item.m_type == CGGeneralRewardInfo::E_POOL) item.m_poolreward.m_tradeable = tradeable;
  }
}

namespace {

// Truncated toward zero; products beyond the int range saturate.
int scaled(int value, float factor) {
  float product = static_cast<float>(value) * factor;
  // 2147483520 is the largest float below 2^31, so what passes both tests fits the cast; the
  // negated form also catches NaN.
  if (!(product < 2147483520.0f)) return INT_MAX;
  if (!(product > -2147483520.0f)) return INT_MIN;
  return static_cast<int>(product);
}

}  // namespace

void CGGeneralRewards::SpreadGoldAndExp() {
  for (CGGeneralRewardInfo& item : m_rewards) {
    if (item.m_type != CGGeneralRewardInfo::E_GOLD && item.m_type != CGGeneralRewardInfo::E_EXP) continue;
    // Saved because m_value is overwritten before the upper bound is computed. 1000 becomes 950 to
    // 1050, but 100 becomes 95 to 104, since 1.05f lies just below 1.05. An existing m_value1 is
    // ignored, and a second call would start from the lowered value.
    int value = item.m_value;
    item.m_value = scaled(value, 0.95f);
    item.m_value1 = scaled(value, 1.05f);
  }
}

CGGeneralRewardInfo& CGGeneralRewards::push(int type) {
  m_rewards.emplace_back();
  m_rewards.back().m_type = type;
  // The reference points into the vector, so it must not be used after another push, which may
  // move the items.
  return m_rewards.back();
}

void CGGeneralRewards::PushGold(int amount) {
  CGGeneralRewardInfo& item = push(CGGeneralRewardInfo::E_GOLD);
  // Equal bounds keep the amount fixed until SpreadGoldAndExp widens it.
  item.m_value = item.m_value1 = amount;
}

void CGGeneralRewards::PushExp(int amount) {
  CGGeneralRewardInfo& item = push(CGGeneralRewardInfo::E_EXP);
  item.m_value = item.m_value1 = amount;
}

// m_value1 stays 0, which GetMailDBData reads as a fixed amount for gold and exp.
void CGGeneralRewards::PushValue(int type, int amount) { push(type).m_value = amount; }

void CGGeneralRewards::PushCard(const CGCardRewardInfo& card, int count) {
  CGGeneralRewardInfo& item = push(CGGeneralRewardInfo::E_CARD);
  item.m_card = card;
  // The count sits on the item because the card payload has no count of its own, unlike pieces and
  // pools.
  item.m_value = count;
}

void CGGeneralRewards::PushStrategy(const CGStrategyRewardInfo& strategy, int count) {
  CGGeneralRewardInfo& item = push(CGGeneralRewardInfo::E_STRATEGY);
  item.m_strategy = strategy;
  item.m_value = count;
}

void CGGeneralRewards::PushStrategyPiece(const CGStrategyPieceRewardInfo& piece) {
  push(CGGeneralRewardInfo::E_STRATEGY_PIECE).m_strategypiece = piece;
}

void CGGeneralRewards::PushPool(const CGCardPoolRewardInfo& pool) {
  push(CGGeneralRewardInfo::E_POOL).m_poolreward = pool;
}

void CGGeneralRewards::PushCardInstance(const cardbattle::CardInfo& card) {
  push(CGGeneralRewardInfo::E_CARD_INSTANCE).m_cardInstance = card;
}

void CGGeneralRewards::PushStrategyInstance(const cardbattle::StrategyInfo& strategy) {
  push(CGGeneralRewardInfo::E_STRATEGY_INSTANCE).m_strategyInstance = strategy;
}

void CGGeneralRewards::PushInscriptionInstance(const cardbattle::InscriptionInfo& inscription) {
  push(CGGeneralRewardInfo::kInscriptionType).m_inscription = inscription;
}
