#pragma once

#include "ui/ccb/CGCCBNode.h"

// An empty slot of a layout that its owner fills.
class CGCCBEffect : public CGCCBNodeFor<CGCCBEffect> {};
