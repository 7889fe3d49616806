#pragma once

#include "core/message/CollectionMessages.h"

class CGPlayerInfo;

// What the collection replies change in the player record.

// The composed card replaces the main card, the material card goes, the gold is set.
void ApplyReply(const PackageMessageReturnCardCompose& reply, CGPlayerInfo& player);
// The grown card replaces the player's, the listed materials go, the gold is set.
void ApplyReply(const PackageMessageReturnCardGrowup& reply, CGPlayerInfo& player);
// The sold cards go; gold and tokens are set.
void ApplyReply(const PackageMessageReturnCardSell& reply, CGPlayerInfo& player);
// The card replaces the player's copy.
void ApplyReply(const PackageMessageReturnCardLock& reply, CGPlayerInfo& player);
// The grown strategy replaces the player's, the listed materials go, the gold is set.
void ApplyReply(const PackageMessageReturnStrategyGrowup& reply, CGPlayerInfo& player);
// The strategy's exchange price in pieces is paid and the new strategy added.
void ApplyReply(const PackageMessageReturnStrategyExchange& reply, CGPlayerInfo& player);
// One piece of each listed strategy; the gold is set.
void ApplyReply(const PackageMessageReturnBuyStrategyPiece& reply, CGPlayerInfo& player);
// The sold strategies go; the gold is set.
void ApplyReply(const PackageMessageReturnStrategySell& reply, CGPlayerInfo& player);
// The sold cards and strategies go; the gold is set.
void ApplyReply(const PackageMessageReturnCardStrategySell& reply, CGPlayerInfo& player);
// The strategy replaces the player's copy.
void ApplyReply(const PackageMessageReturnStrategyLock& reply, CGPlayerInfo& player);
// Without a pending choice the card replaces the player's; one inscription of the kind used is spent; the
// gold is set.
void ApplyReply(const PackageMessageReturnCardBless& reply, CGPlayerInfo& player);
// The card replaces the player's copy.
void ApplyReply(const PackageMessageReturnComfirmRandomBless& reply, CGPlayerInfo& player);
