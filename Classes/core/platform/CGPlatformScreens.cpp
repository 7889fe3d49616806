/*
 * Keeps the single installed screens pointer; installing null removes the current one.
 */
#include "core/platform/CGPlatformScreens.h"

namespace {
CGPlatformScreens* s_screens = nullptr;
}

CGPlatformScreens* CGPlatformScreens::Get() { return s_screens; }

void CGPlatformScreens::Install(CGPlatformScreens* screens) { s_screens = screens; }
