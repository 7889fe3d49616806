#pragma once

#include "collection/list/CardSelectLayer.h"

namespace zivo {
class Sprite;
}

// The son-card picker of card growth (13): the card list with experience-material cards first and a tip under
// the grid with the experience the selected sons give and, when the growth screen has chosen its mother,
// the gold the growth will cost. Node name of the tip: "infoPanel".
class CGExpCardSelectLayer : public CardSelectLayer {
 public:
  static constexpr int kScreenId = 13;
  static constexpr float kExpX = 25;
  static constexpr float kGoldX = 178;

  static CGExpCardSelectLayer* create();
  void onExit() override;
  void UpdateInfo() override;
  void SortCard(std::vector<cardbattle::CardWareInfo>& cards) override;

  zivo::Sprite* GetInfoPanel() const { return m_infoPanel; }

 private:
  CGExpCardSelectLayer() : CardSelectLayer(kScreenId) {}

  zivo::Sprite* m_infoPanel = nullptr;
};
