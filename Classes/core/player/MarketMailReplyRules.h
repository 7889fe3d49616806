#pragma once

#include "core/message/MarketMailMessages.h"

class CGPlayerInfo;

// What the market and mail replies change in the player record.

// The card put on sale leaves the player's cards.
void ApplyReply(const PackageMessageReturnWareSell& reply, CGPlayerInfo& player);
// The money is set (the ware leaves the search results, which the screens keep).
void ApplyReply(const PackageMessageReturnWareBuy& reply, CGPlayerInfo& player);
// The mailbox is replaced and its unread mails counted.
void ApplyReply(const PackageMessageReturnGetMail& reply, CGPlayerInfo& player);
// The mail takes its new state and loses its attachment; the rewards with the base record; unread mails
// recounted.
void ApplyReply(const PackageMessageReturnReceiveMail& reply, CGPlayerInfo& player);
// The mail takes its new state; unread mails recounted.
void ApplyReply(const PackageMessageReturnReadMail& reply, CGPlayerInfo& player);
// The mail goes; unread mails recounted.
void ApplyReply(const PackageMessageReturnDeleteMail& reply, CGPlayerInfo& player);
