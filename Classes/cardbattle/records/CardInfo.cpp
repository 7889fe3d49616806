/*
 * Builds a card's stats from its definition, prices it for a lineup and orders cards by power.
 * Definitions are looked up by id on each call, so the tables must be loaded first.
 */
#include "cardbattle/records/CardInfo.h"

#include "cardbattle/CardBattleServices.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/InscriptionBaseInfo.h"

namespace cardbattle {

int CardInfo::parseOld(SocketPackageIn* package) {
  wire::WireReader reader(package);
  return oldWireFields(reader) ? 1 : 0;
}

bool CardInfo::MakeInfo(int cardId, int level, int stars) {
  const CardBaseInfo* info = CardBaseInfo::GetCardBaseInfo(cardId);
  if (info == nullptr) return false;
  // Growth counts levels above the first: with base attack 100 and 12.5 per level, level 1 gives
  // 100 and level 5 gives 150.
  float growth = static_cast<float>(level - 1);
  m_CardID = cardId;
  m_Attack = info->GetAttack() + growth * info->GetAPL();
  m_HP = info->GetHP() + growth * info->GetHPL();
  m_Level = level;
  m_Stars = stars;
  return true;
}

int CardInfo::GetCost() const {
  const CardBaseInfo* info = CardBaseInfo::GetCardBaseInfo(m_CardID);
  // A card without a definition costs 0 before any inscription cost.
  int cost = info ? info->GetCost() : 0;
  if (const InscriptionBaseInfo* inscription = InscriptionBaseInfo::GetInscriptionBaseInfo(m_inscriptionId)) {
    cost += CardBattleServices::GetInscriptionCostAdd(inscription->m_rare);
  }
  return cost;
}

bool CardSort(const CardInfo& a, const CardInfo& b) {
  // The strict comparison makes equal powers tie, as std::sort requires.
  return CardBaseInfo::GetCardPower(a) > CardBaseInfo::GetCardPower(b);
}

}  // namespace cardbattle
