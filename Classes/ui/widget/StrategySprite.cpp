/*
 * Builds a strategy card in one of three layouts and lets list screens put marks on it afterwards.
 * init loads the pictures and fixes the control's size; the marks are placed from that size, so
 * they must come after it. Each mark has its own slot, which the setters fill or empty
 * independently, except that setStrategyEnabled also drives the in-deck mark.
 */
#include "ui/widget/StrategySprite.h"

#include <string>

#include "cardbattle/data/CardBattleStrategy.h"
#include "common/CGTextFormatter.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CardSprite.h"

namespace {

constexpr int kStandInStrategy = 5;

// The background of a strategy card in a folder by the definition's rarity.
std::string Background(const char* folder, const cardbattle::CardBattleStrategy* definition) {
  // An unknown strategy counts as rarity 0 and, like every rarity other than 1 and 2, gets
  // bak3.png.
  int rare = definition ? definition->m_rare : 0;
  const char* image = rare == 1 ? "bak2.png" : rare == 2 ? "bak.png" : "bak3.png";
  return std::string("strategy/") + folder + "/" + image;
}

}  // namespace

StrategySprite* StrategySprite::create(const cardbattle::StrategyInfo& record, int type) {
  auto* sprite = new StrategySprite();
  return zivo::finishCreate(sprite, sprite->init(record, type));
}

zivo::Sprite* StrategySprite::CreatePicture(const char* folder, int strategyId) {
  const std::string format = std::string("strategy/") + folder + "/%d.png";
  zivo::Sprite* picture = zivo::Sprite::create(CGTextFormatter::Format(format, strategyId));
  // The second attempt can fail as well, so callers must expect null.
  if (picture == nullptr) picture = zivo::Sprite::create(CGTextFormatter::Format(format, kStandInStrategy));
  if (picture != nullptr) picture->setName("picture");
  return picture;
}

bool StrategySprite::init(const cardbattle::StrategyInfo& record, int type) {
  if (!Control::init()) return false;
  m_record = record;
  m_type = type;
  const cardbattle::CardBattleStrategy* definition =
      cardbattle::CardBattleStrategy::GetCardBattleStrategy(record.m_StrategyID);
  zivo::Sprite* background = nullptr;
  if (type == E_TYPE_SMALL) {
    background = CreatePicture("Small", record.m_StrategyID);
    if (background == nullptr) return false;
    background->setScale(2);
    // Scaling a node leaves its content size alone, so the control's size is doubled separately: a
    // 40 by 50 picture gives an 80 by 100 control.
    setContentSize(background->getContentSize() * 2);
  } else {
    const bool standard = type == E_TYPE_STANDARD;
    const char* folder = standard ? "Standard" : "XL";
    background = zivo::Sprite::create(Background(folder, definition));
    if (background == nullptr) return false;
    background->setName("background");
    // A missing picture is tolerated here because the background already gives the size; the small
    // type has no background and fails instead.
    if (zivo::Sprite* picture = CreatePicture(folder, record.m_StrategyID)) {
      picture->setPosition(standard ? zivo::Vec2(110, 40) : zivo::Vec2(117, 102));
      background->addChild(picture);
    }
    setContentSize(background->getContentSize());
  }
  const zivo::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
  background->setPosition(centre);
  // Hiding the background hides the picture that is its child. The level icon and label belong to
  // the control itself, which is why they repeat this test.
  background->setVisible(record.m_StrategyID != 0);
  addChild(background);

  if (type == E_TYPE_STANDARD) {
    if (zivo::Sprite* icon = zivo::Sprite::create("UI/Card/LV.png")) {
      icon->setPosition(centre + zivo::Vec2(63, -15));
      icon->setScale(0.8f);
      icon->setName("levelIcon");
      icon->setVisible(record.m_StrategyID != 0);
      addChild(icon);
    }
    if (zivo::LabelBMFont* level =
            zivo::LabelBMFont::create(std::to_string(record.m_Level), CardSprite::kNumberFont)) {
      level->setPosition(centre + zivo::Vec2(92, -10));
      level->setScale(0.4f);
      // Anchored at its right edge, the number grows to the left, and 5 and 50 end at the same
      // point.
      level->setAnchorPoint(zivo::Vec2(1, 0.5f));
      level->setName("levelLabel");
      level->setVisible(record.m_StrategyID != 0);
      addChild(level);
    }
  }
  return true;
}

void StrategySprite::Select(bool selected) {
  // The flag does more than drive the mark: IgnoresMoves returns it, so it also changes how
  // touches are treated.
  m_selected = selected;
  const zivo::Size& size = getContentSize();
  m_selectedMark.Set(selected, this, "UI/CardDetail/selected.png",
                     zivo::Vec2(size.width * 3 / 4, size.height / 2), false, "selectedMark");
}

void StrategySprite::setStrategyEnabled(bool enabled, int reason) {
  SetClickEnabled(enabled);
  if (enabled) {
    // Enabling clears the in-deck mark too, even one set directly through setStrategyIndeck; a
    // caller that wants it kept must set it again afterwards.
    m_disabledMask.Remove();
    m_inDeckMark.Remove();
    return;
  }
  const zivo::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
  m_disabledMask.Add(this, "UI/StrategyMenu/disable.png", centre, false, "disabledMask");
  // Only the low 16 bits name the reason, so 0x10000 | E_REASON_IN_DECK still matches. Other
  // reasons add the mask alone and leave an existing in-deck mark in place.
  if ((reason & 0xFFFF) == CardSprite::E_REASON_IN_DECK) setStrategyIndeck(true);
}

void StrategySprite::setStrategyIndeck(bool inDeck) {
  if (zivo::Sprite* mark = m_inDeckMark.Set(inDeck, this, "UI/Common/InBattle.png",
                                            zivo::Vec2(0, getContentSize().height), true, "inDeckMark")) {
    // The anchor is the mark's top left corner, which makes it hang inside the control's own top
    // left corner.
    mark->setAnchorPoint(zivo::Vec2(0, 1));
  }
}

void StrategySprite::setStrategyLock(bool locked) {
  const zivo::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
  m_lockMark.Set(locked, this, "UI/Common/tag_lckCrd.png", centre, true, "lockMark");
}
