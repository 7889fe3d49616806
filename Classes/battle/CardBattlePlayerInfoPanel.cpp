/*
 * Builds one player's panel from labels, sprites and a progress bar, then keeps its HP display up
 * to date. init creates the fixed pieces and hides the panel, SetPlayerInfo fills them, swaps the
 * head picture and shows the panel, and UpdateHP moves the number and the bar. SetPlayerInfo has
 * to come first, because the HP it gets becomes the full value against which UpdateHP measures the
 * bar.
 */
#include "battle/CardBattlePlayerInfoPanel.h"

#include <string>

#include "battle/CProgressToNoRepeat.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CLabelNumberHP.h"
#include "ui/widget/CardSprite.h"

CardBattlePlayerInfoPanel* CardBattlePlayerInfoPanel::create() {
  auto* panel = new CardBattlePlayerInfoPanel();
  return zivo::finishCreate(panel, panel->init());
}

bool CardBattlePlayerInfoPanel::init() {
  if (!zivo::Node::init()) return false;
  // A piece that cannot be created is left out and init still succeeds, so the later methods test
  // each pointer again before using it.
  m_nameLabel = zivo::LabelTTF::create("", "Thonburi", 24);
  if (m_nameLabel) {
    m_nameLabel->enableShadow(zivo::Size(2, -2), 1.0f, 0);
    m_nameLabel->setPosition(-60, 35);
    m_nameLabel->setName("playerName");
    addChild(m_nameLabel);
  }
  m_levelLabel = zivo::LabelTTF::create("", "Thonburi", 24);
  if (m_levelLabel) {
    m_levelLabel->setPosition(50, 25);
    m_levelLabel->setName("playerLevel");
    addChild(m_levelLabel);
  }
  if (zivo::Sprite* back = zivo::Sprite::create("UI/BattleMenu/HPbg.png")) {
    back->setPosition(60, -35);
    addChild(back);
  }
  m_hpBar = zivo::ProgressTimer::create(zivo::Sprite::create("UI/BattleMenu/HP.png"));
  if (m_hpBar) {
    m_hpBar->setType(zivo::ProgressTimer::E_PROGRESS_BAR);
    // With the midpoint at x 0 and a change rate of 1 across and 0 down, the bar empties towards
    // its left edge at full height.
    m_hpBar->setMidpoint(zivo::Vec2(0, 0));
    m_hpBar->setBarChangeRate(zivo::Vec2(1, 0));
    m_hpBar->setPercentage(100);
    m_hpBar->setPosition(60, -35);
    m_hpBar->setName("hpBar");
    addChild(m_hpBar);
  }
  if (zivo::Sprite* icon = zivo::Sprite::create("ccbPic/lvUp/icn_hp.png")) {
    icon->setPosition(-13, -24);
    addChild(icon);
  }
  m_hpNumber = CLabelNumberHP::create("fonts/number.fnt");
  if (m_hpNumber) {
    m_hpNumber->setScale(0.5f);
    m_hpNumber->setPosition(100, -15);
    m_hpNumber->setName("hpNumber");
    addChild(m_hpNumber);
    m_hpNumber->UseChangeEffect(this, zivo::Vec2(100, 5), 0.5f, nullptr);
  }
  setVisible(false);
  return true;
}

void CardBattlePlayerInfoPanel::SetPlayerInfo(const char* name, int level, int hp, bool enemy, bool self,
                                              int headIcon) {
  if (m_nameLabel) m_nameLabel->setString(name ? name : "");
  if (m_levelLabel) m_levelLabel->setString("LV." + std::to_string(level));
  if (m_hpNumber) m_hpNumber->SetNumber(hp, true, true);
  // The starting HP counts as 100 percent from here on, and an UpdateHP with this same value
  // leaves the bar alone.
  m_shownHp = m_fullHp = hp;
  m_isEnemy = enemy;
  m_isSelf = self;
  // A second call replaces the old picture instead of stacking another one. The pointer is cleared
  // at once so that it does not outlive the removed node.
  if (m_headCard) {
    m_headCard->removeFromParent();
    m_headCard = nullptr;
  }
  m_headCard = CardSprite::create(headIcon);
  if (m_headCard) {
    m_headCard->setCardSpriteType(CardSprite::E_TYPE_HEAD);
    m_headCard->setPosition(-90, 0);
    m_headCard->setScale(0.5f);
    m_headCard->setShowSmallBorder(false);
    m_headCard->setTouchEnabled(false);
    m_headCard->setName("headCard");
    // Order -1 draws the picture behind the panel's other pieces.
    addChild(m_headCard, -1);
  }
  setVisible(true);
}

void CardBattlePlayerInfoPanel::UpdateHP(int hp) {
  if (m_hpNumber) m_hpNumber->SetNumber(hp, false, false);
  // The bar is skipped when no full HP is set, which also keeps the division below from a zero
  // divisor.
  if (m_fullHp <= 0 || hp == m_shownHp) return;
  m_shownHp = hp;
  if (m_hpBar) {
    // The conversion to float keeps the fraction: 750 of 3000 gives 25 percent, and 1 of 3 gives
    // about 33.3.
    const float percent = static_cast<float>(hp) * 100.0f / static_cast<float>(m_fullHp);
    m_hpBar->runAction(CProgressToNoRepeat::create(kHpBarSeconds, percent));
  }
}
