#pragma once

#include "cardbattle/records/CardWareInfo.h"
#include "ui/widget/CGPressControl.h"

namespace zivo {
class Sprite;
}

// A head-icon-only card (reward lists, opponents' lineups, the card guide): head background, head picture
// and frame, with the card widget's touch rule and no long press. Parts are named "headBg", "headImage",
// "headFrame".
class CGCardSpriteMini : public CGPressControl {
 public:
  static constexpr const char* kEmptyCardImage = "UI/CardGuide/img_eptCrd.png";

  static CGCardSpriteMini* create(int cardId, bool talkFrame);
  static CGCardSpriteMini* create(int cardId, int level, int stars, bool tradeable, bool talkFrame);
  static CGCardSpriteMini* create(const cardbattle::CardWareInfo& record, bool talkFrame);

  virtual bool InitWithCardInfo(const cardbattle::CardWareInfo& record, bool talkFrame);
  const cardbattle::CardWareInfo& GetCardInfo() const { return m_wareInfo; }

 protected:
  CGCardSpriteMini() = default;
  bool IsPressInside(const zivo::Touch* touch) const override;

 private:
  cardbattle::CardWareInfo m_wareInfo;
  zivo::Sprite* m_headBg = nullptr;
  zivo::Sprite* m_headImage = nullptr;
  zivo::Sprite* m_frame = nullptr;
};
