/*
 * Passes an inscription stack to the shared record writer and reader, which both use its one field
 * list.
 */
#include "cardbattle/records/InscriptionInfo.h"

#include "cardbattle/records/WireFields.h"

namespace cardbattle {

void InscriptionInfo::create(SocketPackage* package) const { WriteRecord(*this, package); }

int InscriptionInfo::parse(SocketPackageIn* package) { return ReadRecord(*this, package); }

}  // namespace cardbattle
