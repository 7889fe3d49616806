#pragma once

#include "cardbattle/records/StrategyInfo.h"
#include "ui/widget/CGMarkSlot.h"
#include "ui/widget/CGPressControl.h"

namespace zivo {
class LabelBMFont;
class Sprite;
}  // namespace zivo

// A strategy as lists, lineups and growth screens show it: type 0 the standard card, 1 the small picture, any
// other the large picture, with the marks of the list screens and the card widget's touch rule (moves are
// ignored while selected). Parts: "background", "picture", "levelIcon", "levelLabel"; marks "selectedMark",
// "disabledMask", "inDeckMark", "lockMark". Strategy id 0 is an empty slot: nothing shows, the size stays.
class StrategySprite : public CGPressControl {
 public:
  enum { E_TYPE_STANDARD = 0, E_TYPE_SMALL = 1, E_TYPE_LARGE = 2 };

  static StrategySprite* create(const cardbattle::StrategyInfo& record, int type);
  using CGPressControl::init;
  virtual bool init(const cardbattle::StrategyInfo& record, int type);

  void Select(bool selected);
  bool IsSelect() const { return m_selected; }
  void setStrategyEnabled(bool enabled, int reason);
  void setStrategyIndeck(bool inDeck);
  void setStrategyLock(bool locked);

  const cardbattle::StrategyInfo& GetStrategyInfo() const { return m_record; }
  int GetType() const { return m_type; }

 protected:
  StrategySprite() = default;
  bool IgnoresMoves() const override { return m_selected; }
  // The picture of a strategy id in one of the folders, or of the stand-in strategy 5 when missing.
  static zivo::Sprite* CreatePicture(const char* folder, int strategyId);

 private:
  cardbattle::StrategyInfo m_record;
  int m_type = E_TYPE_STANDARD;
  bool m_selected = false;
  CGMarkSlot m_selectedMark;
  CGMarkSlot m_disabledMask;
  CGMarkSlot m_inDeckMark;
  CGMarkSlot m_lockMark;
};
