/*
 * Turns numbers of the player model into text labels inside placeholder nodes. The Add methods
 * share one path: format the text, create the label, style it and pass it to SetContent. When a
 * label cannot be created, the node is left without content and the caller is not told.
 */
#include "ui/ccb/CGCCBLabelNodes.h"

#include "common/CGTextFormatter.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"

std::string CGCCBLabels::MultiplierText(float value, int decimals, bool trimOneZero) {
  std::string text = CGTextFormatter::Format(decimals == 1 ? "X%.1f" : "X%.2f", value);
  // With two decimals, 1.50 becomes X1.5 and 2.00 becomes X2.0, since one character goes at most.
  if (trimOneZero && text.size() > 1 && text.back() == '0') text.pop_back();
  return text;
}

// A combo of 5 shows 4 and 2 shows 1, but 1 shows 15 instead of 0.
int CGCCBLabels::ComboShown(int combo) { return combo == 1 ? 15 : combo - 1; }

void CGCCBLabels::AddMultiplier(CGCCBNode& node, float value, int decimals, bool trimOneZero) {
  zivo::LabelBMFont* label =
      zivo::LabelBMFont::create(MultiplierText(value, decimals, trimOneZero), kNumberFont);
  if (label == nullptr) return;
  label->setColor(zivo::Color3B(247, 226, 37));
  node.SetContent(label, zivo::Vec2(2, 2));
}

void CGCCBLabels::AddValue(CGCCBNode& node, int value) {
  zivo::LabelTTF* label = zivo::LabelTTF::create(CGTextFormatter::Format("%d", value), kFontName, kFontSize);
  if (label == nullptr) return;
  label->setColor(zivo::Color3B(51, 1, 1));
  node.SetContent(label, zivo::Vec2(2, 2));
}

void CGCCBLabels::AddCombo(CGCCBNode& node, int combo) {
  zivo::LabelBMFont* label =
      zivo::LabelBMFont::create(CGTextFormatter::Format("%d", ComboShown(combo)), kNumberFont);
  if (label == nullptr) return;
  label->setScale(0.8f);
  // The right edge is fixed, so longer numbers grow to the left.
  label->setAnchorPoint(zivo::Vec2(1, 0.5f));
  node.SetContent(label, zivo::Vec2(10, 3));
}

bool CGCCBComboNumber::init() {
  if (!CGCCBNode::init()) return false;
  CGCCBLabels::AddCombo(*this, CGPlayerClientInfoManager::Instance()->m_playerInfo.m_pvpEventInfo.m_combo);
  return true;
}
