/*
 * Writes and reads one piece stack; parse returns 1 on success and 0 once a read fails.
 */
#include "cardbattle/records/StrategyPieceInfo.h"

#include "cardbattle/records/WireFields.h"

namespace cardbattle {

void StrategyPieceInfo::create(SocketPackage* package) const { WriteRecord(*this, package); }

int StrategyPieceInfo::parse(SocketPackageIn* package) { return ReadRecord(*this, package); }

}  // namespace cardbattle
