/*
 * Takes the dying delegate off the director's keypad dispatcher, which only compares its address.
 */
#include "engine/input/KeypadDelegate.h"

#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"

namespace zivo {

KeypadDelegate::~KeypadDelegate() { Director::getInstance()->getKeypadDispatcher()->removeDelegate(this); }

}  // namespace zivo
