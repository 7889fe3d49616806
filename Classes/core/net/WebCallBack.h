#pragma once

#include "engine/base/Callback.h"

class PackageMessageReturn;

// The reply callback of every request: a target and its member function taking the reply and answering true
// when it handled it. It keeps its target alive, so a screen dropped while its request is in flight is never
// called back freed.
using WebCallBack = zivo::Callback<PackageMessageReturn*>;
