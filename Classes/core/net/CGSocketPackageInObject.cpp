/*
 * Builds the script-side wrapper of a reply reader and finishes its initialisation.
 */
#include "core/net/CGSocketPackageInObject.h"

#include "engine/base/Create.h"

CGSocketPackageInObject* CGSocketPackageInObject::create(SocketPackageIn* package) {
  auto* object = new CGSocketPackageInObject(package);
  return zivo::finishCreate(object, object->init());
}
