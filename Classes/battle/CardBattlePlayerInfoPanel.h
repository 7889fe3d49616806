#pragma once

#include "engine/scene/Node.h"

namespace zivo {
class LabelTTF;
class ProgressTimer;
}  // namespace zivo
class CardSprite;
class CLabelNumberHP;

// One side's panel on the battle board: name, level, the wall's HP bar and number, the head picture.
// Hidden until SetPlayerInfo. Node names: "playerName", "playerLevel", "hpBar", "hpNumber", "headCard".
class CardBattlePlayerInfoPanel : public zivo::Node {
 public:
  static constexpr float kHpBarSeconds = 0.3f;

  static CardBattlePlayerInfoPanel* create();
  bool init() override;

  void SetPlayerInfo(const char* name, int level, int hp, bool enemy, bool self, int headIcon);
  // The number rolls to `hp`; the bar runs to its share of the full HP when it changed.
  void UpdateHP(int hp);

  int GetShownHp() const { return m_shownHp; }
  int GetFullHp() const { return m_fullHp; }
  bool IsEnemy() const { return m_isEnemy; }
  zivo::ProgressTimer* GetHpBar() const { return m_hpBar; }
  CLabelNumberHP* GetHpNumber() const { return m_hpNumber; }

 protected:
  CardBattlePlayerInfoPanel() = default;

 private:
  zivo::LabelTTF* m_nameLabel = nullptr;
  zivo::LabelTTF* m_levelLabel = nullptr;
  zivo::ProgressTimer* m_hpBar = nullptr;
  CLabelNumberHP* m_hpNumber = nullptr;
  CardSprite* m_headCard = nullptr;
  int m_shownHp = 0;
  int m_fullHp = 0;
  bool m_isEnemy = false;
  bool m_isSelf = true;
};
