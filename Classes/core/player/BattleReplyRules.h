#pragma once

#include "core/message/BattleMessages.h"

class CGPlayerInfo;

// What the battle replies change in the player record.

// The AP after the start and its time go into the player's base record.
void ApplyReply(const PackageMessageReturnBattleStart& reply, CGPlayerInfo& player);
// The rewards with the base record, then the level's progress entry is replaced.
void ApplyReply(const PackageMessageReturnBattleEnd& reply, CGPlayerInfo& player);
// The AP after the start and its time go into the player's base record.
void ApplyReply(const PackageMessageReturnCampaignStart& reply, CGPlayerInfo& player);
// The rewards with the base record; a won battle also replaces the campaign's progress entry.
void ApplyReply(const PackageMessageReturnCampaignEnd& reply, CGPlayerInfo& player, bool won);
// The campaign's progress entry is replaced.
void ApplyReply(const PackageMessageReturnCampaignReset& reply, CGPlayerInfo& player);
// The rewards with the base record, then the level's progress entry is replaced.
void ApplyReply(const PackageMessageReturnBattleExplore& reply, CGPlayerInfo& player);
