/*
 * Answers the requests for selling, buying, cancelling and searching wares, and for listing,
 * reading, emptying and deleting mails. A listed card leaves its owner's record and lives in the
 * world's ware table, while a second table keyed by the same ware id names the seller; selling
 * writes both entries, and buying or cancelling erases both. The two halves meet at a sale: the
 * price leaves the buyer at once and becomes the seller's money when the receive handler grants
 * the mail's attachment. Handlers that change a mailbox recount its unread mails before they
 * answer.
 */
#include "DevMarketMailService.h"

#include "DevCollection.h"
#include "DevHandlerTable.h"
#include "DevWorld.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "core/message/MarketMailMessages.h"
#include "core/message/ResultCode.h"

namespace {

namespace rc = ResultCode;

// Puts the mail at the end of the recipient's box and then recounts, so the stored unread count
// takes in the new mail. Its id is what later read, receive and delete requests name.
void SendMail(DevWorld& world, DevPlayer& to, int type, const std::string& title, const CGGeneralRewards& attach) {
  CGMailData mail;
  mail.m_mailUID = world.NewUid();
  mail.m_type = type;
  mail.m_title = title;
  mail.m_sendTime = world.Now();
  mail.m_state = CGMailData::ES_UNREAD;
  mail.m_attach = attach;
  to.m_info.m_mailInfo.m_mails.push_back(mail);
  to.m_info.m_mailInfo.CalcUnreadCount();
}

// Walks the whole seller table: with entries 7 -> 1, 8 -> 2 and 9 -> 1, player 1 gets 2.
int SellerWareCount(DevWorld& world, int playerId) {
  int count = 0;
  for (const auto& [ware, seller] : world.WareSellers()) count += seller == playerId ? 1 : 0;
  return count;
}

}  // namespace

// Handlers that capture this need the service to outlive the table. They use m_player without a
// null check because E_PLAYER access requires a player.
void DevMarketMailService::Register(DevHandlerTable& table) {
  const auto player = DevHandlerTable::E_PLAYER;

  table.Add<PackageMessageWareSell, PackageMessageReturnWareSell>(
      player, [this](const PackageMessageWareSell& request, PackageMessageReturnWareSell& reply,
                     DevContext& context) {
        CGPlayerInfo& info = context.m_player->m_info;
        if (!info.find_card(request.m_cardUID)) return static_cast<int>(rc::E_CARD_NOT_EXIST);
        // A copy, not a reference: the card is erased from the player's record below and its id is
        // still needed for the reply.
        const cardbattle::CardInfo card = info.getValue_card(request.m_cardUID);
        if (!card.m_tradeable || card.m_locked) return static_cast<int>(rc::E_CANNOT_TRADE);
        if (info.m_PlayerDeckInfo.IsCardInDecks(card.m_CardUID)) return static_cast<int>(rc::E_CARD_IN_DECK);
        if (request.m_price <= 0 || request.m_price > kMaxPrice) return static_cast<int>(rc::E_WARE_PRICE_ERROR);
        const int playerId = info.m_baseInfo.m_playerId;
        // With 10 wares listed the next one is refused; a sale or a cancel frees a place.
        if (SellerWareCount(m_world, playerId) >= kMaxWaresPerSeller)
          return static_cast<int>(rc::E_WARE_SELL_OVER_MAX);
        cardbattle::CardWareInfo ware;
        static_cast<cardbattle::CardInfo&>(ware) = card;
        ware.m_WareUID = m_world.NewUid();
        ware.m_price = request.m_price;
        ware.m_selltime = m_world.Now();
        m_world.Wares()[ware.m_WareUID] = ware;
        m_world.WareSellers()[ware.m_WareUID] = playerId;
        // The card leaves the player only after it is stored as a ware, and a refusal above leaves
        // the player's cards untouched.
        info.erase_card(card.m_CardUID);
        reply.m_cardUID = card.m_CardUID;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageWareBuy, PackageMessageReturnWareBuy>(
      player, [this](const PackageMessageWareBuy& request, PackageMessageReturnWareBuy& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        auto ware = m_world.Wares().find(request.m_wareUID);
        if (ware == m_world.Wares().end()) return static_cast<int>(rc::E_WARE_NOT_EXIST);
        int sellerId = m_world.WareSellers()[request.m_wareUID];
        if (sellerId == me.m_info.m_baseInfo.m_playerId) return static_cast<int>(rc::E_CANNOT_TRADE);
        if (me.m_info.m_baseInfo.m_money < ware->second.m_price) return static_cast<int>(rc::E_NOT_ENOUGH_MONEY);
        // The refusals all lie above this line, so a refused purchase changes nothing. With 500
        // money and a price of 120 the buyer keeps 380.
        me.m_info.m_baseInfo.m_money -= ware->second.m_price;
        CGGeneralRewardsReturn granted;
        m_collection.GrantCard(me, ware->second, granted);
        // If the seller is not found, the purchase still completes and no mail is sent.
        if (DevPlayer* seller = m_world.FindPlayer(sellerId)) {
          CGGeneralRewards payment;
          payment.PushMoney(ware->second.m_price);
          SendMail(m_world, *seller, CGMailData::EMT_SELL_WARE, "Your card was sold", payment);
        }
        reply.m_wareUID = request.m_wareUID;
        reply.m_money = me.m_info.m_baseInfo.m_money;
        // Erasing ends the iterator's life, so it waits until the price and the card have been
        // read; the seller entry then goes by id.
        m_world.Wares().erase(ware);
        m_world.WareSellers().erase(request.m_wareUID);
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageWareCancel, PackageMessageReturnWareCancel>(
      player, [this](const PackageMessageWareCancel& request, PackageMessageReturnWareCancel& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        auto ware = m_world.Wares().find(request.m_wareUID);
        if (ware == m_world.Wares().end()) return static_cast<int>(rc::E_WARE_NOT_EXIST);
        if (m_world.WareSellers()[request.m_wareUID] != me.m_info.m_baseInfo.m_playerId)
          return static_cast<int>(rc::E_CANNOT_CANCEL_OTHERS_WARE);
        // The card returns under the instance id it was sold with, and before the erase below ends
        // the iterator.
        me.m_info.insert_card(ware->second.m_CardUID, ware->second);
        reply.m_wareUID = request.m_wareUID;
        m_world.Wares().erase(ware);
        m_world.WareSellers().erase(request.m_wareUID);
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageWareSearch, PackageMessageReturnWareSearch>(
      player, [this](const PackageMessageWareSearch& request, PackageMessageReturnWareSearch& reply,
                     DevContext& context) {
        const int me = context.m_player->m_info.m_baseInfo.m_playerId;
        for (const auto& [uid, ware] : m_world.Wares()) {
          // The limit counts matches, not wares looked at: the walk passes over wares that do not
          // fit until 40 are in the reply.
          if (static_cast<int>(reply.m_wares.size()) >= kSearchLimit) break;
          const bool own = m_world.WareSellers()[uid] == me;
          bool match = false;
          // 0 finds a card id, 1 a rarity, 2 the sender's own wares and 3 everyone else's; 0 and 1
          // leave out the sender's own, which the buy handler would refuse.
          switch (request.m_searchType) {
            case 0: match = !own && ware.m_CardID == request.m_cardId; break;
            case 1: {
              const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(ware.m_CardID);
              match = !own && definition && definition->GetRare() == request.m_rare;
              break;
            }
            case 2: match = own; break;
            case 3: match = !own; break;
            default: return static_cast<int>(rc::E_ERROR);
          }
          if (match) reply.m_wares.push_back(ware);
        }
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageGetMail, PackageMessageReturnGetMail>(
      player, [](const PackageMessageGetMail&, PackageMessageReturnGetMail& reply, DevContext& context) {
        reply.m_mailInfo = context.m_player->m_info.m_mailInfo;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageReadMail, PackageMessageReturnReadMail>(
      player, [](const PackageMessageReadMail& request, PackageMessageReturnReadMail& reply, DevContext& context) {
        CGPlayerMailInfo& box = context.m_player->m_info.m_mailInfo;
        CGMailData* mail = box.GetMailData(request.m_mailUID);
        if (!mail) return static_cast<int>(rc::E_MAIL_NOT_FOUND);
        // Only an unread mail moves to read, so reading a mail whose attachment was received keeps
        // that state, which the receive handler checks.
        if (mail->m_state == CGMailData::ES_UNREAD) mail->m_state = CGMailData::ES_READ;
        box.CalcUnreadCount();
        reply.m_mailUID = request.m_mailUID;
        reply.m_state = mail->m_state;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageReceiveMail, PackageMessageReturnReceiveMail>(
      player, [this](const PackageMessageReceiveMail& request, PackageMessageReturnReceiveMail& reply,
                     DevContext& context) {
        DevPlayer& me = *context.m_player;
        CGPlayerMailInfo& box = me.m_info.m_mailInfo;
        CGMailData* mail = box.GetMailData(request.m_mailUID);
        if (!mail) return static_cast<int>(rc::E_MAIL_NOT_FOUND);
        // Covers mails without an attachment and those already emptied, so a second request for
        // the same mail grants nothing.
        if (!mail->HaveAttachment() || mail->m_state == CGMailData::ES_RECEIVED_ATTACHMENT)
          return static_cast<int>(rc::E_MAIL_ATTACHMENT_NOT_FOUND);
        // Granted before ClearAttachment, which would leave nothing to grant; the base info is
        // copied to the reply afterwards so that it shows the new balance.
        m_collection.GrantBundle(me, mail->m_attach, reply.m_rewards);
        mail->ClearAttachment();
        mail->m_state = CGMailData::ES_RECEIVED_ATTACHMENT;
        box.CalcUnreadCount();
        reply.m_mailUID = request.m_mailUID;
        reply.m_state = mail->m_state;
        reply.m_baseInfo = me.m_info.m_baseInfo;
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageDeleteMail, PackageMessageReturnDeleteMail>(
      player, [](const PackageMessageDeleteMail& request, PackageMessageReturnDeleteMail& reply,
                 DevContext& context) {
        CGPlayerMailInfo& box = context.m_player->m_info.m_mailInfo;
        if (!box.GetMailData(request.m_mailUID)) return static_cast<int>(rc::E_MAIL_NOT_FOUND);
        box.RemoveMailData(request.m_mailUID);
        box.CalcUnreadCount();
        reply.m_mailUID = request.m_mailUID;
        return static_cast<int>(rc::E_SUCCESS);
      });
}
