#pragma once

class DevHandlerTable;
class DevWorld;

// Card bless: an owned inscription goes onto a card at its maximum stars and level, out of every lineup, for
// gold by the inscription's rarity. Inscription 0 is the random one: the server rolls an inscription that the
// player then confirms (or not) for that card.
class DevBlessService {
 public:
  static constexpr int kRandomInscription = 0;
  static constexpr int kGoldPerRare = 1000;

  explicit DevBlessService(DevWorld& world) : m_world(world) {}
  void Register(DevHandlerTable& table);

 private:
  // An inscription for the card other than its current one and free of conflict; 0 when there is none.
  int Roll(int cardId, int currentInscription);

  DevWorld& m_world;
};
