#pragma once

#include "engine/base/RefPtr.h"

// The owning handle of the game's code: the engine's handle under the game's name.
template <class T>
using Zivo2dPtr = zivo::RefPtr<T>;
