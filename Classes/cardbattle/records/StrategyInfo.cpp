/*
 * Writes and reads one strategy record; a null package writes nothing and makes parse return 0.
 */
#include "cardbattle/records/StrategyInfo.h"

#include "cardbattle/records/WireFields.h"

namespace cardbattle {

void StrategyInfo::create(SocketPackage* package) const { WriteRecord(*this, package); }

int StrategyInfo::parse(SocketPackageIn* package) { return ReadRecord(*this, package); }

}  // namespace cardbattle
