#pragma once

#include "core/message/EventMessages.h"

class CGPlayerInfo;

// What the event replies change in the player record.

// The weekend event state is replaced.
void ApplyReply(const PackageMessageReturnGetPVPPlayers& reply, CGPlayerInfo& player);
// The base record replaces the player's (so do the other start replies).
void ApplyReply(const PackageMessageReturnPVPStart& reply, CGPlayerInfo& player);
// The rewards with the base record, then the weekend event state is replaced.
void ApplyReply(const PackageMessageReturnPVPEnd& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnDailyRankStart& reply, CGPlayerInfo& player);
// The daily-rank state is stored under the reply's compete type.
void ApplyReply(const PackageMessageReturnGetCompetePlayers& reply, CGPlayerInfo& player);
// The daily-rank state is stored under the reply's compete type.
void ApplyReply(const PackageMessageReturnJoinCompete& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnCompeteStart& reply, CGPlayerInfo& player);
// The rewards with the base record, then the daily-rank state of the compete type.
void ApplyReply(const PackageMessageReturnCompeteEnd& reply, CGPlayerInfo& player);
// The boss event state is replaced.
void ApplyReply(const PackageMessageReturnBossGetPlayer& reply, CGPlayerInfo& player);
void ApplyReply(const PackageMessageReturnBossStart& reply, CGPlayerInfo& player);
// The rewards with the base record, then the boss event state is replaced.
void ApplyReply(const PackageMessageReturnBossEnd& reply, CGPlayerInfo& player);
