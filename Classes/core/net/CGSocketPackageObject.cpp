/*
 * Builds the script-side wrapper of a write buffer and finishes its initialisation.
 */
#include "core/net/CGSocketPackageObject.h"

#include "engine/base/Create.h"

CGSocketPackageObject* CGSocketPackageObject::create(SocketPackage* package) {
  auto* object = new CGSocketPackageObject(package);
  return zivo::finishCreate(object, object->init());
}
