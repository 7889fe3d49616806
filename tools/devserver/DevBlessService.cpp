/*
 * Handles the two requests that put an inscription on a card. A bless request passes all its
 * checks before gold and one owned inscription are taken. A chosen inscription is then written to
 * the card at once, while a random one is only remembered in the player's m_rolledBless. The
 * confirm request finishes a random bless by matching that remembered roll, so it works only after
 * a random bless of the same card.
 */
#include "DevBlessService.h"

#include <vector>

#include "DevHandlerTable.h"
#include "DevPlayer.h"
#include "DevWorld.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "core/message/CollectionMessages.h"
#include "core/message/ResultCode.h"

namespace {

namespace rc = ResultCode;
using cardbattle::InscriptionBaseInfo;

}  // namespace

// Gathers every id that could go on the card and picks one by a random index. Leaving out the
// current inscription means a roll always offers a change.
int DevBlessService::Roll(int cardId, int currentInscription) {
  std::vector<int> candidates;
  for (int id : InscriptionBaseInfo::GetInscriptionIds()) {
    if (id != kRandomInscription && id != currentInscription && !InscriptionBaseInfo::GetConflict(cardId, id))
      candidates.push_back(id);
  }
  // Without this the index range would be 0 to -1. Id 0 is never a candidate, so the caller can
  // read 0 as "nothing fits".
  if (candidates.empty()) return 0;
  return candidates[static_cast<size_t>(m_world.RandomBetween(0, static_cast<int>(candidates.size()) - 1))];
}

void DevBlessService::Register(DevHandlerTable& table) {
  const auto player = DevHandlerTable::E_PLAYER;

  table.Add<PackageMessageCardBless, PackageMessageReturnCardBless>(
      player, [this](const PackageMessageCardBless& request, PackageMessageReturnCardBless& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        CGPlayerInfo& info = me.m_info;
        auto card = info.m_vectorCardsInfo.find(request.m_cardUID);
        if (card == info.m_vectorCardsInfo.end()) return static_cast<int>(rc::E_CARD_NOT_EXIST);
        cardbattle::CardInfo& mother = card->second;
        const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(mother.m_CardID);
        if (!definition || mother.m_Stars != definition->GetMaxStar() || mother.m_Level != definition->GetMaxLevel())
          return static_cast<int>(rc::E_BLESS_CARD_INVALID);
        if (info.m_PlayerDeckInfo.IsCardInDecks(request.m_cardUID)) return static_cast<int>(rc::E_CARD_IN_DECK);
        const bool random = request.m_inscriptionId == kRandomInscription;
        const InscriptionBaseInfo* inscription = InscriptionBaseInfo::GetInscriptionBaseInfo(request.m_inscriptionId);
        auto owned = info.m_mapInscriptionInfo.find(request.m_inscriptionId);
        // A random bless needs no definition, but the player must still own at least one of
        // inscription 0.
        if ((!random && !inscription) || owned == info.m_mapInscriptionInfo.end() || owned->second.m_count <= 0)
          return static_cast<int>(rc::E_INSCRIPTION_NOT_EXIST);
        if (!random && InscriptionBaseInfo::GetConflict(mother.m_CardID, request.m_inscriptionId))
          return static_cast<int>(rc::E_INSCRIPTION_CONFLICT);
        if (!random && mother.m_inscriptionId == request.m_inscriptionId)
          return static_cast<int>(rc::E_INSCRIPTION_SAME);
        // The roll comes before any payment, so a card that nothing fits costs the player nothing.
        const int rolled = random ? Roll(mother.m_CardID, mother.m_inscriptionId) : request.m_inscriptionId;
        if (rolled == 0) return static_cast<int>(rc::E_INSCRIPTION_NOT_EXIST);
        // A rarity of 3 costs 3000 gold; a random bless without a definition costs 1000.
        const int gold = kGoldPerRare * (inscription ? inscription->m_rare : 1);
        CGPlayerBaseInfo& base = info.m_baseInfo;
        if (base.m_gold < gold) return static_cast<int>(rc::E_NOT_ENOUGH_GOLD);
        base.m_gold -= gold;
        --owned->second.m_count;
        // The reply gets a copy showing the new inscription; for a random bless the player's own
        // card stays as it was.
        reply.m_card = mother;
        reply.m_card.m_inscriptionId = rolled;
        reply.m_choicePending = random;
        if (random) {
          // A second random bless of the same card replaces the roll still waiting.
          me.m_rolledBless[request.m_cardUID] = rolled;
        } else {
          ++mother.m_blessTimes;
          mother.m_inscriptionId = rolled;
          // Copied again so that the reply also carries the raised bless count.
          reply.m_card = mother;
        }
        reply.m_inscriptionId = request.m_inscriptionId;
        reply.m_gold = base.m_gold;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageComfirmRandomBless, PackageMessageReturnComfirmRandomBless>(
      player, [](const PackageMessageComfirmRandomBless& request, PackageMessageReturnComfirmRandomBless& reply,
                 DevContext& context) {
        DevPlayer& me = *context.m_player;
        auto rolled = me.m_rolledBless.find(request.m_cardUID);
        auto card = me.m_info.m_vectorCardsInfo.find(request.m_cardUID);
        // The confirmed id must equal the remembered roll, so a client cannot pick another
        // inscription here.
        if (rolled == me.m_rolledBless.end() || rolled->second != request.m_inscriptionId ||
            card == me.m_info.m_vectorCardsInfo.end())
          return static_cast<int>(rc::E_RANDOM_BLESS_VALID);
        // Each roll can be confirmed once; the price was already paid when it was made.
        me.m_rolledBless.erase(rolled);
        card->second.m_inscriptionId = request.m_inscriptionId;
        ++card->second.m_blessTimes;
        reply.m_card = card->second;
        return static_cast<int>(rc::E_SUCCESS);
      });
}
