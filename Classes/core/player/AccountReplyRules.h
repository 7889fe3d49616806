#pragma once

#include "core/message/AccountMessages.h"

class CGPlayerInfo;

// What the account replies change in the player record.

// The reply's player record replaces the player's.
void ApplyReply(const PackageMessageReturnCreatePlayer& reply, CGPlayerInfo& player);
// The base record replaces the player's (so do the other base-record replies).
void ApplyReply(const PackageMessageReturnRecoverAP& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnRecoverPP& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnBuyBag& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnChangeHeadIcon& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnCommitInviteKey& reply, CGPlayerInfo& player);
// The new name and rename demand go into the player's base record.
void ApplyReply(const PackageMessageReturnPlayerRename& reply, CGPlayerInfo& player);
// Cards in state E_NORMAL join the player's cards (an id already owned keeps its record) and card guide; the
// lineups are replaced.
void ApplyReply(const PackageMessageReturnChooseStartCard& reply, CGPlayerInfo& player);
