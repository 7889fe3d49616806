/*
 * Shows one strategy's picture, level, experience and description. setParam copies the record;
 * onEnter makes the picture and calls initDetail, which finds the definition by the record's id
 * and the experience needed by its growth type and level. That amount steers both bar and text:
 * below 1 the bar is full and "MAX" replaces the numbers. The parts are built from the copy, so a
 * new record shows only when they are built again.
 */
#include "ui/detail/CGStrategyDetailLayer.h"

#include <algorithm>

#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/StrategyExp.h"
#include "common/CGTextFormatter.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CLabelRichText.h"
#include "ui/widget/StrategySprite.h"

namespace {

constexpr const char* kCharMap = "fonts/number1.plist";

// The anchor sets which way the number grows: x 1 keeps its right end at the position, x 0 its
// left end. Null, with nothing added, when the label can't be made.
zivo::LabelAtlas* AddNumber(zivo::Node* host, const std::string& text, const zivo::Vec2& anchor,
                            const zivo::Vec2& position, const char* name) {
  zivo::LabelAtlas* label = zivo::LabelAtlas::create(text, kCharMap);
  if (label == nullptr) return nullptr;
  label->setScale(0.9f);
  label->setAnchorPoint(anchor);
  label->setPosition(position);
  label->setName(name);
  host->addChild(label);
  return label;
}

}  // namespace

bool CGStrategyDetailLayer::init() { return initFrame("UI/CardDetail/bg3.png"); }

void CGStrategyDetailLayer::setParam(void* strategy) {
  // The cast is unchecked, so the pointer must be to a StrategyInfo. Null keeps the strategy set
  // before.
  if (strategy != nullptr) m_detailStrategy = *static_cast<const cardbattle::StrategyInfo*>(strategy);
}

// The callback is replaced even when a null strategy leaves the record as it was.
void CGStrategyDetailLayer::setParam(void* strategy, CommonCallBack callBack) {
  setParam(strategy);
  SetCallBack(std::move(callBack));
}

// The filled width, held between 0 and kBarWidth: 50 of 200 gives a quarter of it, 250 of 200 the
// full width, a negative exp 0. A need below 1 returns early with a full bar, which also avoids
// dividing by zero.
float CGStrategyDetailLayer::ExpBarWidth(int exp, int need) {
  if (need < 1) return kBarWidth;
  const float share = static_cast<float>(exp) / static_cast<float>(need);
  return std::min(std::max(share, 0.0f), 1.0f) * kBarWidth;
}

void CGStrategyDetailLayer::onEnter() {
  CGDetailLayer::onEnter();
  Drop(m_background);
  m_background = AddPicture(this, "UI/StrategyMenu/StrategyBG.png", zivo::Vec2(320, 670), "background");
  Drop(m_strategySprite);
  if ((m_strategySprite = StrategySprite::create(m_detailStrategy, StrategySprite::E_TYPE_LARGE))) {
    m_strategySprite->setPosition(320, 670);
    m_strategySprite->setName("strategy");
    addChild(m_strategySprite);
  }
  initDetail();
}

void CGStrategyDetailLayer::onExit() {
  CGDetailLayer::onExit();
  Drop(m_background);
  Drop(m_strategySprite);
  Drop(m_detailNode);
}

void CGStrategyDetailLayer::initDetail() {
  ResetNode(m_detailNode, "detail");
  const cardbattle::CardBattleStrategy* definition =
      cardbattle::CardBattleStrategy::GetCardBattleStrategy(m_detailStrategy.m_StrategyID);
  // The node has already been replaced, so an unknown id leaves it empty instead of showing an
  // earlier strategy's details.
  if (definition == nullptr) return;

  if (zivo::Sprite* icon = AddPicture(m_detailNode, "UI/MainMenu/LV.png", zivo::Vec2(300, 530), "levelIcon"))
    icon->setScale(0.8f);
  if (zivo::LabelAtlas* level =
          zivo::LabelAtlas::create(CGTextFormatter::Format("%d", m_detailStrategy.m_Level), kCharMap)) {
    level->setColor(zivo::Color3B(235, 238, 195));
    level->setPosition(330, 518);
    level->setName("level");
    m_detailNode->addChild(level);
  }

  const cardbattle::StrategyExp* table = cardbattle::StrategyExp::GetInstance();
  // Without the table the need is 0, and the pop-up looks as it does for a strategy with nothing
  // left to gain.
  const int need = table ? table->GetExp(definition->m_growExp, m_detailStrategy.m_Level) : 0;
  if (zivo::Sprite* barBg =
          AddPicture(m_detailNode, "UI/UpgradeMenu/ExpBarBG.png", zivo::Vec2(180, 465), "expBarBg"))
    barBg->setAnchorPoint(zivo::Vec2(0, 0));
  // The bar is cut from the picture's left part by the rectangle, not squeezed to the width. With
  // its anchor at the left, it starts at x 180 however full it is.
  if (zivo::Sprite* bar = zivo::Sprite::create(
          "UI/UpgradeMenu/ExpBar.png", zivo::Rect(0, 0, ExpBarWidth(m_detailStrategy.m_Exp, need), 22))) {
    bar->setAnchorPoint(zivo::Vec2(0, 0));
    bar->setScaleY(1.05f);
    bar->setPosition(180, 466);
    bar->setName("expBar");
    m_detailNode->addChild(bar);
  }
  AddPicture(m_detailNode, "UI/MainMenu/EXP.png", zivo::Vec2(173, 471), "expIcon");

  if (need < 1) {
    if (zivo::LabelBMFont* max = zivo::LabelBMFont::create("MAX", "fonts/number1.fnt")) {
      max->setAnchorPoint(zivo::Vec2(0.5f, 0));
      max->setScale(0.9f);
      max->setPosition(325, 470);
      max->setName("expMax");
      m_detailNode->addChild(max);
    }
  } else {
    // The experience ends at x 327 and the need starts at 343, with the slash between them. Longer
    // numbers grow outwards, so 5 and 12345 both leave the slash where it is.
    AddNumber(m_detailNode, CGTextFormatter::Format("%d", m_detailStrategy.m_Exp), zivo::Vec2(1, 0),
              zivo::Vec2(327, 470), "exp");
    AddNumber(m_detailNode, "/", zivo::Vec2(0, 0), zivo::Vec2(325, 470), "expSlash");
    AddNumber(m_detailNode, CGTextFormatter::Format("%d", need), zivo::Vec2(0, 0), zivo::Vec2(343, 470),
              "expNeed");
  }
  AddDescription(m_detailStrategy.m_Level);
}

// Adds the text for the given level, which need not be the record's. It removes nothing, so it
// counts on the empty node that initDetail has just made.
void CGStrategyDetailLayer::AddDescription(int level) {
  const cardbattle::CardBattleStrategy* definition =
      cardbattle::CardBattleStrategy::GetCardBattleStrategy(m_detailStrategy.m_StrategyID);
  if (definition == nullptr || m_detailNode == nullptr) return;
  if (CLabelRichText* text = CLabelRichText::create(definition->GetDescriptionLeveled(level), kFontName, 24,
                                                    zivo::Size(400, 200))) {
    text->setPosition(150, 180);
    text->setName("description");
    m_detailNode->addChild(text);
  }
}
