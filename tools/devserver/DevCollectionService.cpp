/*
 * Handles the requests that change a player's lineups, cards and strategies. Register adds the
 * handlers to the table, all with E_PLAYER access, and DevGame::Dispatch sets context.m_player
 * before it calls one, so they use it without a null check. A handler makes its checks first, with
 * any gold payment as the last step that can fail, and changes the collection after that, so a
 * refused request leaves the player as before. Cards and strategies are given up only when they
 * stand in no lineup, which keeps saved lineups from naming something this service has removed.
 */
#include "DevCollectionService.h"

#include <set>

#include "DevCollection.h"
#include "DevHandlerTable.h"
#include "DevWorld.h"
#include "core/message/CollectionMessages.h"
#include "core/message/ResultCode.h"

namespace {

namespace rc = ResultCode;

// A card the player may give away (sell, feed, trade): owned, unlocked and in no lineup.
int CheckSpareCard(const CGPlayerInfo& info, long long uid) {
  auto card = info.m_vectorCardsInfo.find(uid);
  // The first test that applies names the refusal, so a locked card that is also in a lineup is
  // reported as E_CARD_INFO_ERROR, not as E_CARD_IN_DECK.
  if (card == info.m_vectorCardsInfo.end()) return rc::E_CARD_NOT_EXIST;
  if (card->second.m_locked) return rc::E_CARD_INFO_ERROR;
  if (info.m_PlayerDeckInfo.IsCardInDecks(uid)) return rc::E_CARD_IN_DECK;
  return rc::E_SUCCESS;
}

int CheckSpareStrategy(const CGPlayerInfo& info, long long uid) {
  auto strategy = info.m_mapStrategyInfo.find(uid);
  if (strategy == info.m_mapStrategyInfo.end()) return rc::E_STRATEGY_NOT_EXIST;
  if (strategy->second.m_locked) return rc::E_STRATEGY_INFO_ERROR;
  if (info.m_PlayerDeckInfo.IsStrategyInDecks(uid)) return rc::E_STRATEGY_IN_DECK;
  return rc::E_SUCCESS;
}

// The chosen materials (0 places skipped): each spare, none twice, none the grown one.
template <class Check>
int CheckMaterials(const CGPlayerInfo& info, long long grown, const long long (&materials)[kGrowupMaterialCount],
                   Check check, std::vector<long long>& chosen) {
  std::set<long long> seen;
  for (long long uid : materials) {
    if (uid == 0) continue;
    // insert reports false in `second` for a UID already seen, so materials 7, 0, 7 fail at the
    // second 7. `chosen` may be partly filled by then, and callers use it only on success.
    if (uid == grown || !seen.insert(uid).second) return rc::E_CARD_SON_SAME;
    int code = check(info, uid);
    if (code != rc::E_SUCCESS) return code;
    chosen.push_back(uid);
  }
  return chosen.empty() ? rc::E_CARD_INFO_ERROR : rc::E_SUCCESS;
}

// A lineup the player may fight with: a battle lineup of 0..3; in each lineup at most eight entries, cards
// only in the usable slots (0 is an empty slot), each an owned card, no card and no card definition twice,
// the cost within the player's limit; a strategy the player owns, or none.
int CheckLineups(const CGPlayerInfo& info, const cardbattle::PlayerDeckInfo& decks) {
  if (decks.m_currentDeck < 0 || decks.m_currentDeck >= cardbattle::PlayerDeckInfo::kDeckCount)
    return rc::E_UPDATE_DECK_ERROR;
  for (int d = 0; d < cardbattle::PlayerDeckInfo::kDeckCount; ++d) {
    const std::vector<long long>& lineup = decks.m_deckCards[d];
    if (lineup.size() > static_cast<size_t>(DevCollection::kDeckSlots)) return rc::E_UPDATE_DECK_ERROR;
    std::set<long long> seen;
    std::set<int> definitions;
    int cost = 0;
    for (size_t slot = 0; slot < lineup.size(); ++slot) {
      const long long uid = lineup[slot];
      // Skipped before the slot test, so empty entries may lie beyond the usable slots: with
      // m_slot at 5, eight entries pass if the last three are 0. A lineup of zeros alone passes
      // too, though MakeOwnSide returns false for it.
      if (uid == 0) continue;
      auto card = info.m_vectorCardsInfo.find(uid);
      // The lookup must come first because the last test reads card->second. Both sets start anew
      // for each lineup, so a card may stand in several lineups but not twice in one.
      if (card == info.m_vectorCardsInfo.end() || static_cast<int>(slot) >= info.m_baseInfo.m_slot ||
          !seen.insert(uid).second || !definitions.insert(card->second.m_CardID).second)
        return rc::E_UPDATE_DECK_ERROR;
      cost += card->second.GetCost();
    }
    if (cost > info.m_baseInfo.m_cost) return rc::E_UPDATE_DECK_COST_ERROR;
    if (decks.m_deckStrategy[d] != 0 && !info.find_strategy(decks.m_deckStrategy[d]))
      return rc::E_UPDATE_DECK_ERROR;
  }
  return rc::E_SUCCESS;
}

// Either takes the full price or changes nothing; a balance equal to the price goes through and
// leaves 0. `gold` must not be negative, as that would raise the balance.
int SpendGold(CGPlayerBaseInfo& base, int gold) {
  if (base.m_gold < gold) return rc::E_NOT_ENOUGH_GOLD;
  base.m_gold -= gold;
  return rc::E_SUCCESS;
}

}  // namespace

void DevCollectionService::Register(DevHandlerTable& table) {
  const auto player = DevHandlerTable::E_PLAYER;

  table.Add<PackageMessageUpdatePlayerDeck, PackageMessageReturnUpdatePlayerDeck>(
      player, [](const PackageMessageUpdatePlayerDeck& request, PackageMessageReturnUpdatePlayerDeck&,
                 DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        const int code = CheckLineups(info, request.m_deckInfo);
        if (code == rc::E_SUCCESS) info.m_PlayerDeckInfo = request.m_deckInfo;
        return code;
      });

  table.Add<PackageMessageCardLock, PackageMessageReturnCardLock>(
      player, [](const PackageMessageCardLock& request, PackageMessageReturnCardLock& reply, DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        // The casts give every return the type int: a lambda without a stated return type needs
        // them all alike, and other handlers also return an int `code`.
        if (!info.find_card(request.m_cardUID)) return static_cast<int>(rc::E_CARD_NOT_EXIST);
        cardbattle::CardInfo& card = info.getValue_card(request.m_cardUID);
        card.m_locked = request.m_lock ? 1 : 0;
        reply.m_card = card;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageStrategyLock, PackageMessageReturnStrategyLock>(
      player, [](const PackageMessageStrategyLock& request, PackageMessageReturnStrategyLock& reply,
                 DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        if (!info.find_strategy(request.m_strategyUID)) return static_cast<int>(rc::E_STRATEGY_NOT_EXIST);
        cardbattle::StrategyInfo& strategy = info.getValue_strategy(request.m_strategyUID);
        // A strategy can be locked while it is in a lineup. The lock bars selling it or using it
        // as a material, through CheckSpareStrategy, but not growing it.
        strategy.m_locked = request.m_lock ? 1 : 0;
        reply.m_strategy = strategy;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageCardSell, PackageMessageReturnCardSell>(
      player, [](const PackageMessageCardSell& request, PackageMessageReturnCardSell& reply, DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        // A set, so a UID listed twice is paid once: 7, 7, 9 sells two cards for 100 gold and 2
        // tokens. The reply lists the UIDs in ascending order.
        std::set<long long> unique(request.m_cardUIDs.begin(), request.m_cardUIDs.end());
        // All cards are checked before the first is erased; in a single loop, a bad UID late in
        // the list would refuse the request after some cards were gone.
        for (long long uid : unique) {
          int code = CheckSpareCard(info, uid);
          if (code != rc::E_SUCCESS) return code;
        }
        for (long long uid : unique) {
          info.erase_card(uid);
          reply.m_cardUIDs.push_back(uid);
        }
        info.m_baseInfo.m_gold += kSellGoldPerCard * static_cast<int>(unique.size());
        info.m_baseInfo.m_token += static_cast<int>(unique.size());
        reply.m_gold = info.m_baseInfo.m_gold;
        reply.m_token = info.m_baseInfo.m_token;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageStrategySell, PackageMessageReturnStrategySell>(
      player, [](const PackageMessageStrategySell& request, PackageMessageReturnStrategySell& reply,
                 DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        std::set<long long> unique(request.m_strategyUIDs.begin(), request.m_strategyUIDs.end());
        for (long long uid : unique) {
          int code = CheckSpareStrategy(info, uid);
          if (code != rc::E_SUCCESS) return code;
        }
        for (long long uid : unique) {
          info.erase_strategy(uid);
          reply.m_strategyUIDs.push_back(uid);
        }
        info.m_baseInfo.m_gold += kSellGoldPerStrategy * static_cast<int>(unique.size());
        reply.m_gold = info.m_baseInfo.m_gold;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageCardStrategySell, PackageMessageReturnCardStrategySell>(
      player, [](const PackageMessageCardStrategySell& request, PackageMessageReturnCardStrategySell& reply,
                 DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        std::set<long long> cards(request.m_cardUIDs.begin(), request.m_cardUIDs.end());
        std::set<long long> strategies(request.m_strategyUIDs.begin(), request.m_strategyUIDs.end());
        for (long long uid : cards) {
          int code = CheckSpareCard(info, uid);
          if (code != rc::E_SUCCESS) return code;
        }
        // This check must also come before the first erase: a strategy that cannot be sold would
        // otherwise leave the cards erased without payment.
        for (long long uid : strategies) {
          int code = CheckSpareStrategy(info, uid);
          if (code != rc::E_SUCCESS) return code;
        }
        for (long long uid : cards) info.erase_card(uid);
        for (long long uid : strategies) info.erase_strategy(uid);
        reply.m_cardUIDs.assign(cards.begin(), cards.end());
        reply.m_strategyUIDs.assign(strategies.begin(), strategies.end());
        info.m_baseInfo.m_gold += kSellGoldPerCard * static_cast<int>(cards.size()) +
                                  kSellGoldPerStrategy * static_cast<int>(strategies.size());
        reply.m_gold = info.m_baseInfo.m_gold;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageCardCompose, PackageMessageReturnCardCompose>(
      player, [](const PackageMessageCardCompose& request, PackageMessageReturnCardCompose& reply,
                 DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        // The main card only has to exist; it may be locked or in a lineup. The material is used
        // up, so it must pass the spare check.
        if (!info.find_card(request.m_mainCardUID)) return static_cast<int>(rc::E_CARD_NOT_EXIST);
        if (request.m_materialCardUID == request.m_mainCardUID) return static_cast<int>(rc::E_CARD_SON_SAME_AS_MOTHER);
        int code = CheckSpareCard(info, request.m_materialCardUID);
        // CheckSpareCard does not know that the card is a material, so its lineup code is turned
        // into the one for materials here.
        if (code == rc::E_CARD_IN_DECK) code = rc::E_CARD_SON_IN_DECK;
        if (code != rc::E_SUCCESS) return code;
        cardbattle::CardInfo& main = info.getValue_card(request.m_mainCardUID);
        const cardbattle::CardInfo& material = info.getValue_card(request.m_materialCardUID);
        if (main.m_CardID != material.m_CardID) return static_cast<int>(rc::E_CARD_NOT_SAME);
        // Equal stars are accepted, and the material's stars do not add up: main 3 with material 1
        // gives 4, as does material 3.
        if (material.m_Stars > main.m_Stars) return static_cast<int>(rc::E_CARD_SON_STAR_BIG);
        code = SpendGold(info.m_baseInfo, kComposeGold);
        if (code != rc::E_SUCCESS) return code;
        cardbattle::CardInfo composed = main;
        if (!composed.MakeInfo(main.m_CardID, main.m_Level, main.m_Stars + 1)) ++composed.m_Stars;
        main = composed;
        // `material` refers to the entry erased here, so nothing may read it below this line.
        info.erase_card(request.m_materialCardUID);
        reply.m_mainCardUID = request.m_mainCardUID;
        reply.m_materialCardUID = request.m_materialCardUID;
        reply.m_card = main;
        reply.m_gold = info.m_baseInfo.m_gold;
        return code;
      });

  table.Add<PackageMessageCardGrowup, PackageMessageReturnCardGrowup>(
      player, [](const PackageMessageCardGrowup& request, PackageMessageReturnCardGrowup& reply,
                 DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        if (!info.find_card(request.m_cardUID)) return static_cast<int>(rc::E_CARD_NOT_EXIST);
        std::vector<long long> chosen;
        // The grown card itself gets only the existence check above, so a card that is locked or
        // in a lineup can grow.
        int code = CheckMaterials(info, request.m_cardUID, request.m_materialUIDs, CheckSpareCard, chosen);
        if (code != rc::E_SUCCESS) return code;
        code = SpendGold(info.m_baseInfo, kGrowGoldPerMaterial * static_cast<int>(chosen.size()));
        if (code != rc::E_SUCCESS) return code;
        cardbattle::CardInfo& card = info.getValue_card(request.m_cardUID);
        // Each material counts the same whatever its level or stars. Three cost 60 gold and give
        // 75 experience: a card at 40 reaches 115, gains one level and has 15 left.
        card.m_Exp += kExpPerMaterial * static_cast<int>(chosen.size());
        while (card.m_Exp >= 100) {
          // Subtracted before the copy, so `grown` starts from the remainder; copied first, it
          // could bring the 100 back when assigned to `card`, and the loop would not end.
          card.m_Exp -= 100;
          cardbattle::CardInfo grown = card;
          if (!grown.MakeInfo(card.m_CardID, card.m_Level + 1, card.m_Stars)) ++grown.m_Level;
          card = grown;
        }
        for (long long uid : chosen) info.erase_card(uid);
        reply.m_cardUID = request.m_cardUID;
        std::copy(std::begin(request.m_materialUIDs), std::end(request.m_materialUIDs), reply.m_materialUIDs);
        reply.m_card = info.getValue_card(request.m_cardUID);
        reply.m_gold = info.m_baseInfo.m_gold;
        return code;
      });

  table.Add<PackageMessageStrategyGrowup, PackageMessageReturnStrategyGrowup>(
      player, [](const PackageMessageStrategyGrowup& request, PackageMessageReturnStrategyGrowup& reply,
                 DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        if (!info.find_strategy(request.m_strategyUID)) return static_cast<int>(rc::E_STRATEGY_NOT_EXIST);
        std::vector<long long> chosen;
        int code = CheckMaterials(info, request.m_strategyUID, request.m_materialUIDs, CheckSpareStrategy, chosen);
        // CheckMaterials is shared and answers with the card code, so a strategy that is repeated
        // or is its own material gets the strategy code here.
        if (code == rc::E_CARD_SON_SAME) code = rc::E_STRATEGY_SON_SAME;
        if (code != rc::E_SUCCESS) return code;
        code = SpendGold(info.m_baseInfo, kGrowGoldPerMaterial * static_cast<int>(chosen.size()));
        if (code != rc::E_SUCCESS) return code;
        cardbattle::StrategyInfo& strategy = info.getValue_strategy(request.m_strategyUID);
        strategy.m_Exp += kExpPerMaterial * static_cast<int>(chosen.size());
        // A strategy grows by its level number alone, with no MakeInfo: 90 experience and two
        // materials make 140, which is one level up and 40 left.
        while (strategy.m_Exp >= 100) {
          strategy.m_Exp -= 100;
          ++strategy.m_Level;
        }
        for (long long uid : chosen) info.erase_strategy(uid);
        reply.m_strategyUID = request.m_strategyUID;
        std::copy(std::begin(request.m_materialUIDs), std::end(request.m_materialUIDs), reply.m_materialUIDs);
        reply.m_strategy = strategy;
        reply.m_gold = info.m_baseInfo.m_gold;
        return code;
      });

  table.Add<PackageMessageBuyStrategyPiece, PackageMessageReturnBuyStrategyPiece>(
      player, [this](const PackageMessageBuyStrategyPiece& request, PackageMessageReturnBuyStrategyPiece& reply,
                     DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        // The fixed amounts bound both the loop and the price; a negative count would make
        // SpendGold add gold.
        if (request.m_count != 1 && request.m_count != 10) return static_cast<int>(rc::E_ERROR);
        int code = SpendGold(info.m_baseInfo, kPieceGold * request.m_count);
        if (code != rc::E_SUCCESS) return code;
        for (int i = 0; i < request.m_count; ++i) {
          // One draw per piece, so ten pieces for 1000 gold can hold the same id several times;
          // the reply lists them in the order drawn.
          int strategyId = m_world.RandomBetween(1, 3);
          info.AddStrategyPieces(strategyId, 1);
          reply.m_strategyIds.push_back(strategyId);
        }
        reply.m_gold = info.m_baseInfo.m_gold;
        return code;
      });

  table.Add<PackageMessageStrategyExchange, PackageMessageReturnStrategyExchange>(
      player, [this](const PackageMessageStrategyExchange& request, PackageMessageReturnStrategyExchange& reply,
                     DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        if (!info.find_strategypiece(request.m_strategyId) ||
            info.getValue_strategypiece(request.m_strategyId).m_count < kPiecesPerStrategy)
          return static_cast<int>(rc::E_STRATEGY_PIECE_NOT_EXIST);
        // Ten pieces go and the rest stay, so 13 leaves 3. Pieces are counted per strategy id,
        // while each strategy gets its own UID, so exchanging twice gives two separate strategies.
        info.AddStrategyPieces(request.m_strategyId, -kPiecesPerStrategy);
        cardbattle::StrategyInfo strategy;
        strategy.m_StrategyUID = m_world.NewUid();
        strategy.m_StrategyID = request.m_strategyId;
        strategy.m_Level = 1;
        info.insert_strategy(strategy.m_StrategyUID, strategy);
        reply.m_strategy = strategy;
        return static_cast<int>(rc::E_SUCCESS);
      });
}
