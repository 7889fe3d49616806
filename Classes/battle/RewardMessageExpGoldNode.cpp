/*
 * Draws the exp and gold amounts in init, then plays up to three stamps one at a time: exp
 * multiplier, gold multiplier, victory conditions. endMoveIn is one step of that chain: it starts
 * at most one stamp and returns, and the end of an exp or gold stamp calls it again. Each step
 * uses up its own condition, so no stamp repeats. The node is not ready while a stamp plays and
 * becomes ready when the chain ends.
 */
#include "battle/RewardMessageExpGoldNode.h"

#include <cstdlib>

#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "ui/ccb/CGCCBLoaders.h"
#include "ui/text/TipsTextManager.h"

RewardMessageExpGoldNode* RewardMessageExpGoldNode::create(int exp, float expMultiplier, int gold,
                                                           float goldMultiplier, bool battleTitle, bool won,
                                                           const std::string& text, bool conditionsMet) {
  auto* node = new RewardMessageExpGoldNode();
  return zivo::finishCreate(
      node, node->init(exp, expMultiplier, gold, goldMultiplier, battleTitle, won, text, conditionsMet));
}

bool RewardMessageExpGoldNode::init(int exp, float expMultiplier, int gold, float goldMultiplier,
                                    bool battleTitle, bool won, const std::string& text, bool conditionsMet) {
  if (!zivo::Node::init()) return false;
  m_expMultiplier = expMultiplier;
  m_goldMultiplier = goldMultiplier;
  m_battleTitle = battleTitle;
  m_conditionsMet = conditionsMet;
  m_text = text;
  float goldRow = -25;
  if (!battleTitle) {
    if (zivo::Sprite* back = AddPicture("UI/BonusMenu/ResultBak.png", zivo::Vec2(0, 0))) back->setScale(0.8f);
    if (zivo::Sprite* title = AddPicture("UI/BonusMenu/GetTitle.png", zivo::Vec2(0, 112)))
      title->setScale(0.8f);
  } else {
    goldRow = -5;
    AddPicture(won ? "UI/BonusMenu/ResultBak.png" : "UI/BonusMenu/FailedBak.png", zivo::Vec2(0, 0));
    AddPicture(won ? "UI/BonusMenu/BattleVictory.png" : "UI/BonusMenu/BattleFailed.png", zivo::Vec2(0, 140));
    AddLabel(TextString::GetTextString("BATTLE_RESULT"), 30, kDarkLabel, zivo::Vec2(0, 90));
    // The conditions' stamp is placed over this box, so m_hasBox is set only when the picture
    // loads. The caption is a child of the box, and its place (201, 26) is in the box's own
    // coordinates.
    if (zivo::Sprite* box = AddPicture("UI/BonusMenu/img_cdtBg.png", zivo::Vec2(0, -70))) {
      m_hasBox = true;
      // A loss without text shows one of two tip pictures, picked by a random bit; a given text is
      // shown whatever the result; a win without text shows a game tip.
      if (!won && text.empty()) {
        AddPicture((lrand48() & 1) ? "UI/BonusMenu/tip_fld2.png" : "UI/BonusMenu/tip_fld.png",
                   zivo::Vec2(201, 26), box);
      } else if (!text.empty()) {
        AddLabel(text, 24, kDarkLabel, zivo::Vec2(201, 26), box);
      } else {
        TipsTextManager* tips = TipsTextManager::Create();
        std::string tip =
            std::string(TextString::GetTextString("GAME_TIPS")) + tips->GetTipsTextStringDirect(-1);
        AddLabel(tip, 20, kDarkLabel, zivo::Vec2(201, 26), box);
      }
    }
  }
  AddPicture("UI/MainMenu/EXP.png", zivo::Vec2(-60, 40));
  AddPicture("UI/ShopMenu/iconGold.png", zivo::Vec2(-60, goldRow));
  if (auto* label = AddLabel(std::to_string(exp), 30, kDarkLabel, zivo::Vec2(70, 40)))
    label->setName("expNumber");
  if (auto* label = AddLabel(std::to_string(gold), 30, kDarkLabel, zivo::Vec2(70, goldRow)))
    label->setName("goldNumber");
  return true;
}

// The wait of 0.35 s outlasts the layer's 0.3 s slide, so the stamps start on a node at rest.
void RewardMessageExpGoldNode::startMoveIn() {
  scheduleOnce(&RewardMessageExpGoldNode::endMoveIn, kMoveInWait);
}

void RewardMessageExpGoldNode::endMoveIn(float) {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  // AddLayout takes a pointer to a RewardMessageNode member; the cast holds because it is called
  // on this same node.
  const auto next =
      static_cast<void (RewardMessageNode::*)()>(&RewardMessageExpGoldNode::EndSuccessAnimation1);
  if (m_expMultiplier > 1.0f) {
    model->m_expParam = m_expMultiplier;
    // Reset before AddLayout, which runs the callback at once when the layout is missing or has no
    // animation. That callback re-enters endMoveIn, and a multiplier still above 1 would recurse
    // without end.
    m_expMultiplier = 1.0f;
    m_bReady = false;
    AddLayout(kStampLayout, {{"tag_stp", &CGCCBMakeLoader<CGCCBPVPExpParamLoader>}}, zivo::Vec2(150, 40),
              this, 0, next);
    return;
  }
  if (m_goldMultiplier > 1.0f) {
    model->m_goldParam = m_goldMultiplier;
    m_goldMultiplier = 1.0f;
    m_bReady = false;
    AddLayout(kStampLayout, {{"tag_stp", &CGCCBMakeLoader<CGCCBPVPGoldParamLoader>}},
              zivo::Vec2(150, m_hasBox ? -5 : -25), this, 0, next);
    return;
  }
  // Last link of the chain: its callback is EndSuccessAnimation, which only marks the node ready
  // instead of calling endMoveIn again.
  if (m_battleTitle && !m_text.empty() && m_hasBox && !m_conditionStampShown) {
    m_conditionStampShown = true;
    m_bReady = false;
    const CGCCBRegistration stamp =
        m_conditionsMet ? CGCCBRegistration{"tag_stp", &CGCCBMakeLoader<CGCCBBattlePassedLoader>}
                        : CGCCBRegistration{"tag_stp", &CGCCBMakeLoader<CGCCBBattleUnpassLoader>};
    AddLayout(kStampLayout, {stamp}, zivo::Vec2(180, -65), this, 0,
              static_cast<void (RewardMessageNode::*)()>(&RewardMessageExpGoldNode::EndSuccessAnimation));
    return;
  }
  m_bReady = true;
}

void RewardMessageExpGoldNode::EndSuccessAnimation() { m_bReady = true; }

void RewardMessageExpGoldNode::EndSuccessAnimation1() { endMoveIn(0); }
