#pragma once

#include <string>

#include "core/player/CGPlayerClientInfoManager.h"
#include "ui/ccb/CGCCBNode.h"

// The number placeholders of the result layouts: the win streak, the reward multipliers and the player's
// values before and after a level-up, each read from the player model as the layout is read.
class CGCCBLabels {
 public:
  static constexpr const char* kNumberFont = "fonts/number1.fnt";
  static constexpr const char* kFontName = "Thonburi";
  static constexpr float kFontSize = 30;

  // "X" and the value with `decimals` decimals; `trimOneZero` drops one trailing "0" (1.50 -> X1.5).
  static std::string MultiplierText(float value, int decimals, bool trimOneZero);
  // The streak shown for a PVP combo: the combo minus 1, or 15 for a combo of 1.
  static int ComboShown(int combo);

  // The labels as content children of `node`.
  static void AddMultiplier(CGCCBNode& node, float value, int decimals, bool trimOneZero);
  static void AddValue(CGCCBNode& node, int value);
  static void AddCombo(CGCCBNode& node, int combo);
};

// A multiplier of the player model in the bitmap font, coloured (247, 226, 37), at (2, 2).
template <class Derived, float CGPlayerClientInfoManager::*Field, int Decimals, bool TrimOneZero = false>
class CGCCBMultiplierLabel : public CGCCBNodeFor<Derived> {
 public:
  bool init() override {
    if (!CGCCBNode::init()) return false;
    CGCCBLabels::AddMultiplier(*this, CGPlayerClientInfoManager::Instance()->*Field, Decimals, TrimOneZero);
    return true;
  }
};

// A value of one of the player model's base records ("%d", "Thonburi" 30, colour (51, 1, 1)) at (2, 2).
template <class Derived, CGPlayerBaseInfo CGPlayerClientInfoManager::*Record, auto Field>
class CGCCBBaseInfoLabel : public CGCCBNodeFor<Derived> {
 public:
  bool init() override {
    if (!CGCCBNode::init()) return false;
    CGCCBLabels::AddValue(*this, static_cast<int>((CGPlayerClientInfoManager::Instance()->*Record).*Field));
    return true;
  }
};

// The win streak of the PVP event, in the bitmap font, scale 0.8, anchored (1, 0.5) at (10, 3).
class CGCCBComboNumber : public CGCCBNodeFor<CGCCBComboNumber> {
 public:
  bool init() override;
};

class CGCCBPVPPtsParam
    : public CGCCBMultiplierLabel<CGCCBPVPPtsParam, &CGPlayerClientInfoManager::m_ptsParam, 2> {};
class CGCCBPVPExpParam
    : public CGCCBMultiplierLabel<CGCCBPVPExpParam, &CGPlayerClientInfoManager::m_expParam, 2, true> {};
class CGCCBPVPGoldParam
    : public CGCCBMultiplierLabel<CGCCBPVPGoldParam, &CGPlayerClientInfoManager::m_goldParam, 1> {};

class CGCCBOldLevel : public CGCCBBaseInfoLabel<CGCCBOldLevel, &CGPlayerClientInfoManager::m_oldBaseInfo,
                                                &CGPlayerBaseInfo::m_level> {};
class CGCCBOldCost : public CGCCBBaseInfoLabel<CGCCBOldCost, &CGPlayerClientInfoManager::m_oldBaseInfo,
                                               &CGPlayerBaseInfo::m_cost> {};
class CGCCBOldHp : public CGCCBBaseInfoLabel<CGCCBOldHp, &CGPlayerClientInfoManager::m_oldBaseInfo,
                                             &CGPlayerBaseInfo::m_Hp> {};
class CGCCBOldAp : public CGCCBBaseInfoLabel<CGCCBOldAp, &CGPlayerClientInfoManager::m_oldBaseInfo,
                                             &CGPlayerBaseInfo::m_AP> {};
class CGCCBNewLevel : public CGCCBBaseInfoLabel<CGCCBNewLevel, &CGPlayerClientInfoManager::m_newBaseInfo,
                                                &CGPlayerBaseInfo::m_level> {};
class CGCCBNewCost : public CGCCBBaseInfoLabel<CGCCBNewCost, &CGPlayerClientInfoManager::m_newBaseInfo,
                                               &CGPlayerBaseInfo::m_cost> {};
class CGCCBNewHp : public CGCCBBaseInfoLabel<CGCCBNewHp, &CGPlayerClientInfoManager::m_newBaseInfo,
                                             &CGPlayerBaseInfo::m_Hp> {};
class CGCCBNewAp : public CGCCBBaseInfoLabel<CGCCBNewAp, &CGPlayerClientInfoManager::m_newBaseInfo,
                                             &CGPlayerBaseInfo::m_AP> {};
