/*
 * Unregisters the dying delegate from the director's touch dispatcher, whichever list holds it.
 */
#include "engine/input/TouchDelegate.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace zivo {

TouchDelegate::~TouchDelegate() { Director::getInstance()->getTouchDispatcher()->forgetDelegate(this); }

}  // namespace zivo
