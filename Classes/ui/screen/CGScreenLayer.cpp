/*
 * Supplies defaults that do nothing, so a screen overrides just the hooks it needs; getParam
 * answers null since setParam stores nothing.
 */
#include "ui/screen/CGScreenLayer.h"

void CGScreenLayer::setParam(void*) {}
void* CGScreenLayer::getParam() { return nullptr; }
bool CGScreenLayer::StartAnimateIn() { return false; }
bool CGScreenLayer::UpdateAnimateIn(float) { return false; }
void CGScreenLayer::EndAnimateIn() {}
bool CGScreenLayer::StartAnimateOut() { return false; }
bool CGScreenLayer::UpdateAnimateOut(float) { return false; }
void CGScreenLayer::EndAnimateOut() {}
