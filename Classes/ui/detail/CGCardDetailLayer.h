#pragma once

#include <vector>

#include "cardbattle/records/CardWareInfo.h"
#include "ui/detail/CGDetailLayer.h"

namespace cardbattle {
class CardBaseInfo;
}
namespace zivo {
class LabelTTF;
class Node;
class ScrollView;
}  // namespace zivo
class CardSprite;

// The card detail pop-up: the card, its faction flag, name, tradability note and description, and the skills
// at a chosen star count (the star button opens a list of every star level of the card). Filled when it
// enters the stage, emptied when it leaves. Variants add action buttons (CGCardDetailDeckLayer and the
// others); scripts may take the close instead of a native callback (setParam_lua).
//
// Node names for tests: "card", "faction", "name", "tradeNote", "description", "starButton", "skillPad",
// "skillList", "shareButton", "closeButton"; pad buttons have tags 1..stars; skill rows "skillPlate<r>",
// "skillName<r>", "skillText<r>", the inscription row "inscriptionPlate", "inscriptionText".
class CGCardDetailLayer : public CGDetailLayer {
 public:
  static constexpr float kListWidth = 592;
  static constexpr float kListHeight = 285;
  static constexpr float kRowHeight = 91;
  static constexpr const char* kFontName = "Thonburi";

  static CGCardDetailLayer* create();
  ~CGCardDetailLayer() override;
  bool init() override;

  // The card shown: a ware record (`cardbattle::CardWareInfo*`), copied.
  void setParam(void* ware) override;
  // The card and the callback (an empty one leaves none).
  virtual void setParam(void* ware, CommonCallBack callBack);
  template <class T>
  void setParam(void* ware, T* target, bool (T::*selector)(void*)) {
    setParam(ware, selector ? CommonCallBack(target, selector) : CommonCallBack());
  }
  // The same for a card record (the ware fields empty) and for a typed ware record.
  void setParam(const cardbattle::CardInfo* card, CommonCallBack callBack);
  void setParam(const cardbattle::CardWareInfo* ware, CommonCallBack callBack);
  template <class T>
  void setParam(const cardbattle::CardInfo* card, T* target, bool (T::*selector)(void*)) {
    setParam(card, selector ? CommonCallBack(target, selector) : CommonCallBack());
  }
  template <class T>
  void setParam(const cardbattle::CardWareInfo* ware, T* target, bool (T::*selector)(void*)) {
    setParam(ware, selector ? CommonCallBack(target, selector) : CommonCallBack());
  }
  // Scripts: the card through setParam, no native callback, and the script handler that the close calls once
  // with 0 and releases.
  void setParam_lua(void* ware, int handler);

  void onBtnClose(zivo::Ref* sender, unsigned event) override;
  void onShare(zivo::Ref* sender, unsigned event);
  void onBtnSkill(zivo::Ref* sender, unsigned event);
  void onBtnSkillSelect(zivo::Ref* sender, unsigned event);

  void onEnter() override;
  void onExit() override;
  bool touchBegan(zivo::Touch* touch) override;

  void SetSkillPadVisible(bool visible);
  const cardbattle::CardWareInfo& GetCardInfo() const { return m_cardInfo; }
  int GetScriptHandler() const { return m_scriptHandler; }
  int GetShownStars() const { return m_shownStars; }
  CGControlButton* GetShareButton() const { return m_shareButton; }

 protected:
  CGCardDetailLayer() = default;
  void initCardDetail(const cardbattle::CardWareInfo& card);
  void InitCardSkillPad(const cardbattle::CardBaseInfo& definition);
  void ShowCardSkill(const cardbattle::CardBaseInfo& definition, int stars, int inscriptionId);
  // Moves the share button (when there is one) to a variant's place, or hides it.
  void MoveShareButton(const zivo::Vec2& position);
  void HideShareButton();

  cardbattle::CardWareInfo m_cardInfo;
  int m_scriptHandler = 0;
  CardSprite* m_cardSprite = nullptr;
  zivo::Sprite* m_factionSprite = nullptr;
  zivo::LabelTTF* m_nameLabel = nullptr;
  zivo::LabelTTF* m_tradeLabel = nullptr;
  zivo::LabelTTF* m_descLabel = nullptr;
  CGControlButton* m_starButton = nullptr;
  zivo::Sprite* m_skillPad = nullptr;
  zivo::ScrollView* m_skillList = nullptr;
  CGControlButton* m_shareButton = nullptr;
  int m_shownStars = 0;

 private:
  void ReleaseScriptHandler();
  void AddSkillRows(zivo::Node* content, const std::vector<int>& skills, int inscriptionId, float height);
};
