/*
 * Turns a kind number into an object of the matching subclass and fills the fields that the
 * subclasses share. The caller owns the result.
 */
#include "cardbattle/affliction/CardAffliction.h"

#include "cardbattle/affliction/CardAfflictionBomb.h"
#include "cardbattle/affliction/CardAfflictionCurse.h"
#include "cardbattle/affliction/CardAfflictionFire.h"
#include "cardbattle/affliction/CardAfflictionNoAttack.h"
#include "cardbattle/affliction/CardAfflictionNoMagic.h"
#include "cardbattle/affliction/CardAfflictionNoPassive.h"
#include "cardbattle/affliction/CardAfflictionPoison.h"
#include "cardbattle/affliction/CardAfflictionStun.h"
#include "cardbattle/affliction/CardAfflictionWound.h"

namespace cardbattle {

CardAffliction* CardAffliction::createAffliction(int kind, int value, Card* card) {
  CardAffliction* affliction = nullptr;
  switch (kind) {
    case E_FIRE: affliction = new CardAfflictionFire(); break;
    case E_POISON: affliction = new CardAfflictionPoison(); break;
    case E_BOMB: affliction = new CardAfflictionBomb(); break;
    case E_NO_ATTACK: affliction = new CardAfflictionNoAttack(); break;
    case E_NO_MAGIC: affliction = new CardAfflictionNoMagic(); break;
    case E_STUN: affliction = new CardAfflictionStun(); break;
    case E_WOUND: affliction = new CardAfflictionWound(); break;
    case E_CURSE: affliction = new CardAfflictionCurse(); break;
    case E_NO_PASSIVE: affliction = new CardAfflictionNoPassive(); break;
    // Returns before the common fields are written, so an unknown kind allocates nothing and
    // callers must expect null.
    default: return nullptr;
  }
  // The constructors take neither value nor card, so the object is complete only after these
  // lines. The bomb and damage-over-time kinds use m_card in exec without a null test.
  affliction->m_value = value;
  affliction->m_kind = kind;
  affliction->m_card = card;
  return affliction;
}

}  // namespace cardbattle
