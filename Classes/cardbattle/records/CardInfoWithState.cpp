/*
 * Passes a card and its state to the shared record writer and reader, which both use its one field
 * list.
 */
#include "cardbattle/records/CardInfoWithState.h"

#include "cardbattle/records/WireFields.h"

namespace cardbattle {

void CardInfoWithState::create(SocketPackage* package) const { WriteRecord(*this, package); }

int CardInfoWithState::parse(SocketPackageIn* package) { return ReadRecord(*this, package); }

}  // namespace cardbattle
