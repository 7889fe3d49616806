/*
 * Keeps the installed bridge in one pointer; `Install` replaces it without deleting the old one.
 */
#include "core/app/CGScriptBridge.h"

namespace {
CGScriptBridge* s_bridge = nullptr;
}

CGScriptBridge* CGScriptBridge::Get() { return s_bridge; }

void CGScriptBridge::Install(CGScriptBridge* bridge) { s_bridge = bridge; }
