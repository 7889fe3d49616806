#pragma once

namespace cardbattle {

class Card;

// One delayed damage, applied by the battle in a later step.
class CardDamageTemp {
 public:
  enum Type {
    E_NORMAL = 0,      // normal damage to m_target
    E_MAGIC = 1,       // magic damage to m_target
    E_CARD_WALL = 2,   // damage to a wall caused by m_attacker (m_target's wall, or the attacker's enemy wall)
    E_ENEMY_WALL = 3,  // damage to the attacker's enemy wall
  };

  CardDamageTemp() = default;
  CardDamageTemp(int type, int damage, Card* attacker, Card* target)
      : m_type(type), m_damage(damage), m_attacker(attacker), m_target(target) {}

  int m_type = E_NORMAL;
  int m_damage = -1;
  Card* m_attacker = nullptr;
  Card* m_target = nullptr;
};

}  // namespace cardbattle
