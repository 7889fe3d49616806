#pragma once

#include "core/message/ShopMessages.h"

class CGPlayerInfo;

// What the shop replies change in the player record.

// The rewards with the base record (so do the other granting replies of the shops).
void ApplyReply(const PackageMessageReturnBuyCard& reply, CGPlayerInfo& player);
// The rewards with the base record, then the rule's progress is stored.
void ApplyReply(const PackageMessageReturnReceiveReward& reply, CGPlayerInfo& player);
// The rewards with the base record, then the taken activities are replaced.
void ApplyReply(const PackageMessageReturnActivityGet& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnSmeltingExchange& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnReceiveEventReward& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnMesteryShopBuy& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnGiftShopBuy& reply, CGPlayerInfo& player);
// Money above the player's is credited (the total paid grows by the difference, nothing is left waiting to
// be credited) and the VIP level is set. Returns the money credited, 0 when none.
int ApplyReply(const PackageMessageReturnCheckPay& reply, CGPlayerInfo& player);
