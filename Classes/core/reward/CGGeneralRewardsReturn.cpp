/*
 * Resets and tests what a reply granted; the nine amounts are listed by hand in both functions, so
 * a new one must be added to each.
 */
#include "core/reward/CGGeneralRewardsReturn.h"

void CGGeneralRewardsReturn::Init() {
  m_gold = m_money = m_ticket = m_ginseng = m_exp = m_pts = m_ap = m_ganoderma = m_token = 0;
  m_goldparam = m_expparam = m_ptsparam = 1.0f;
}

bool CGGeneralRewardsReturn::HaveReward() const {
  return m_gold != 0 || m_money != 0 || m_ticket != 0 || m_ginseng != 0 || m_exp != 0 || m_pts != 0 ||
         m_ap != 0 || m_ganoderma != 0 || m_token != 0 || !m_cards.empty() || !m_strategies.empty() ||
         !m_strategypieces.empty() || !m_inscriptions.empty();
}
