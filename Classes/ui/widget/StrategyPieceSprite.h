#pragma once

#include "cardbattle/records/StrategyPieceInfo.h"
#include "ui/widget/StrategySprite.h"

// A stack of strategy pieces: the strategy's small picture at its natural size; showRift adds the rift.
class StrategyPieceSprite : public StrategySprite {
 public:
  static constexpr const char* kRiftImage = "strategy/Small/Rift.png";

  static StrategyPieceSprite* create(const cardbattle::StrategyPieceInfo& piece);
  using StrategySprite::init;
  virtual bool init(const cardbattle::StrategyPieceInfo& piece);
  void showRift();

  const cardbattle::StrategyPieceInfo& GetPieceInfo() const { return m_piece; }

 private:
  StrategyPieceSprite() = default;

  cardbattle::StrategyPieceInfo m_piece;
};
