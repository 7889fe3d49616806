#pragma once

#include <vector>

#include "core/player/CardSelectInfo.h"
#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class LabelTTF;
class Node;
}  // namespace zivo

// The combined sale (58), built as far as the pickers need it: it owns one block for cards and one for
// strategies (mode 1, at most 8 each, returning here), fills them from the player's collection with the
// lineup members disabled, enters the card list (12) or the strategy list (15), and on its next entry shows
// the selections the lists handed back (up to eight icons of each) and the gold they would sell for. The
// sale request itself is not built. Node names: "cardButton", "strategyButton", "returnButton", "goldLabel",
// "cardIcon<i>", "strategyIcon<i>".
class CGSellLayer : public CGScreenLayer {
 public:
  static constexpr int kScreenId = 58;
  static constexpr int kBagScreen = 54;
  static constexpr int kCardListScreen = 12;
  static constexpr int kStrategyListScreen = 15;
  static constexpr int kMaxEach = 8;

  static CGSellLayer* create();
  bool init() override;
  void onEnter() override;

  void onSelectCard(zivo::Ref* sender, unsigned event);
  void onSelectStrategy(zivo::Ref* sender, unsigned event);
  void onReturn(zivo::Ref* sender, unsigned event);
  void Refresh();

  CardSelectInfo& GetCardSelectInfo() { return m_cardSelectInfo; }
  CardSelectInfo& GetStrategySelectInfo() { return m_strategySelectInfo; }
  int GetGold() const { return m_gold; }
  const std::vector<zivo::Node*>& GetIcons() const { return m_icons; }

 private:
  CGSellLayer();

  CardSelectInfo m_cardSelectInfo;
  CardSelectInfo m_strategySelectInfo;
  std::vector<zivo::Node*> m_icons;
  zivo::LabelTTF* m_goldLabel = nullptr;
  int m_gold = 0;
};
