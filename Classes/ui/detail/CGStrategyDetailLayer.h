#pragma once

#include "cardbattle/records/StrategyInfo.h"
#include "ui/detail/CGDetailLayer.h"

namespace zivo {
class Node;
}
class StrategySprite;

// The strategy detail pop-up: the strategy's picture over its background, its level, experience bar and the
// description at its level. Filled when it enters the stage, emptied when it leaves. Variants add action
// buttons (CGStrategyDetailDeckLayer and the others).
//
// Node names for tests: "background", "strategy", "detail" and in it "levelIcon", "level", "expBarBg",
// "expBar", "expIcon", "expMax" or "exp", "expSlash", "expNeed", and "description".
class CGStrategyDetailLayer : public CGDetailLayer {
 public:
  static constexpr float kBarWidth = 278;
  static constexpr const char* kFontName = "Thonburi";

  static CGStrategyDetailLayer* create() { return Make<CGStrategyDetailLayer>(); }
  bool init() override;

  // The strategy shown (`cardbattle::StrategyInfo*`), copied.
  void setParam(void* strategy) override;
  virtual void setParam(void* strategy, CommonCallBack callBack);
  template <class T>
  void setParam(void* strategy, T* target, bool (T::*selector)(void*)) {
    setParam(strategy, selector ? CommonCallBack(target, selector) : CommonCallBack());
  }
  virtual void initDetail();

  void onEnter() override;
  void onExit() override;

  const cardbattle::StrategyInfo& GetStrategyInfo() const { return m_detailStrategy; }
  // The width of the experience bar for `exp` of `need`: that share of 278 points, kept to 0..278; full when
  // no more is needed (the highest level).
  static float ExpBarWidth(int exp, int need);

 protected:
  // The description at a level as rich text at (150, 180) in the detail node.
  void AddDescription(int level);

  cardbattle::StrategyInfo m_detailStrategy;
  zivo::Sprite* m_background = nullptr;
  StrategySprite* m_strategySprite = nullptr;
  zivo::Node* m_detailNode = nullptr;
};
