#pragma once

class DevHandlerTable;
class DevWorld;

// Lineups, and the card and strategy changes: compose, grow, sell, lock, exchange and buy pieces.
class DevCollectionService {
 public:
  static constexpr int kSellGoldPerCard = 50;
  static constexpr int kSellGoldPerStrategy = 30;
  static constexpr int kComposeGold = 100;
  static constexpr int kGrowGoldPerMaterial = 20;
  static constexpr int kExpPerMaterial = 25;
  static constexpr int kPieceGold = 100;
  static constexpr int kPiecesPerStrategy = 10;

  explicit DevCollectionService(DevWorld& world) : m_world(world) {}
  void Register(DevHandlerTable& table);

 private:
  DevWorld& m_world;
};
