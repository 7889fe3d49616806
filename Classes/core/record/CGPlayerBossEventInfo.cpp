/*
 * Resets the boss event state and works out how much a side's cards raise its points.
 */
#include "core/record/CGPlayerBossEventInfo.h"

#include "cardbattle/data/CardBaseInfo.h"
#include "core/boss/CGBossShowInfoManager.h"

// The history points, the player counts and the boss keep their values.
void CGPlayerBossEventInfo::Clear() {
  m_eventid = -1;
  m_pts = 0;
  m_rank = -1;
  m_chance = 0;
  m_lastbossid = -1;
}

float CGPlayerBossEventInfo::CalcPtsParam(const cardbattle::CardBattlePlayerInfo& side, int showId) {
  const CGBossShowInfoManager* shows = CGBossShowInfoManager::GetInstance();
  const CGBossShowInfo* show = shows ? shows->FindBossShowInfo(showId) : nullptr;
  float param = 1.0f;
  if (!show) return param;
  // An effect of 25 adds 0.25 per match, so three matches give 1.75.
  float perMatch = static_cast<float>(show->m_effectParam) / 100.0f;
  for (const cardbattle::CardInfo& card : side.m_vectorCardInfo) {
    const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(card.m_CardID);
    // Without a definition there is no country or sex to compare, so the card adds nothing.
    if (!definition) continue;
    int matches = show->CountEffectMatches(card.m_CardID, definition->GetCountry(), definition->IsFemale());
    for (int i = 0; i < matches; ++i) param += perMatch;
  }
  return param;
}
