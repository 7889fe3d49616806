#pragma once

#include "cardbattle/records/CardWareInfo.h"
#include "core/app/Zivo2dPtr.h"
#include "engine/base/Vec2.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "ui/widget/CGMarkSlot.h"
#include "ui/widget/CGPressControl.h"

namespace cardbattle {
class Card;
class CardBaseInfo;
}  // namespace cardbattle

namespace zivo {
class LabelBMFont;
class Node;
class Sprite;
}  // namespace zivo

class CLabelNumberAttack;
class CLabelNumberHP;

// The card as every screen shows it: full card (type 0), head icon (1) or field card (2), with the marks of
// the list screens (selected, disabled with its reason, in lineup, locked). Built from a record it never
// changes; built from a battle card it follows that card on the battle board (rolling numbers, afflictions,
// stealth and shield, swing, raise, moves, the prepare hourglass). Control events: touch down, click (32),
// touch up outside, cancel and, once enabled, the long press (512) after 1 s.
//
// Every part has a node name, so screens and tests can find it: "cardImage", "nameImage", "shadow", "headBg",
// "headImage", "headFrame", "attackIcon", "hpIcon", "costIcon", "prepareIcon", "levelIcon", "rareBadge",
// "countryIcon", "star1".., "attackNumber", "hpNumber", "costLabel", "prepareLabel", "levelLabel",
// "hourglass", "affliction0".."affliction8", "bombCount", "stealth", "shield", "stealthBreak", "shieldBreak";
// marks: "selectedMark", "disabledMask", "reasonMark", "inDeckMark", "lockMark".
class CardSprite : public CGPressControl {
 public:
  enum { E_TYPE_FULL = 0, E_TYPE_HEAD = 1, E_TYPE_FIELD = 2 };
  enum { E_REASON_IN_DECK = 1, E_REASON_SAME_CARD = 2, E_REASON_OVER_COST = 4 };
  static constexpr int kAfflictionKinds = 9;
  static constexpr int kMaxShownPrepareTurns = 9;
  static constexpr int kBigHp = 1000000;
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kRaise = 20;
  static constexpr const char* kCardImageFormat = "card/Standard/%d.png";
  static constexpr const char* kFallbackCardImage = "card/Standard/103.png";
  static constexpr const char* kNameImageFormat = "card/Name/%d.png";
  static constexpr const char* kHeadImageFormat = "card/Small/%d.png";
  static constexpr const char* kFallbackHeadImage = "card/Small/1.png";
  static constexpr const char* kHeadFrameFormat = "UI/Card/touxiang%d.png";
  static constexpr const char* kTalkFrameImage = "UI/Card/touxiangTalk.png";
  static constexpr const char* kHeadBackground = "UI/Card/touxiangBG.png";
  static constexpr const char* kNumberFont = "fonts/number.fnt";
  static constexpr const char* kBigNumberFont = "fonts/number1.fnt";
  static constexpr const char* kGlintLayout = "ccbPic/ccbPic/eft_sFls.ccbi";
  static constexpr const char* kHourglassLayout = "ccbPic/ccbPic/eft_icn_hrg.ccbi";

  static CardSprite* create(int cardId);
  static CardSprite* create(int cardId, int level, int stars, bool tradeable);
  static CardSprite* create(const cardbattle::CardWareInfo& record);
  static CardSprite* create(cardbattle::Card* card);
  // The record of a card id at a level and stars (from its definition when there is one).
  static cardbattle::CardWareInfo MakeRecord(int cardId, int level, int stars, bool tradeable);
  ~CardSprite() override;

  virtual bool InitWithCardInfo(const cardbattle::CardWareInfo& record);
  using CGPressControl::init;
  virtual bool init(cardbattle::Card* card);

  void setCardSpriteType(int type);
  int getCardSpriteType() const { return m_type; }
  void setShowCardImage(bool show);
  void Select(bool selected);
  bool IsSelect() const { return m_selected; }
  void setCardEnabled(bool enabled, int reason);
  bool IsCardEnabled() const { return m_cardEnabled; }
  void setCardIndeck(bool inDeck);
  void setCardLock(bool locked);
  void setShowShadow(bool show);
  void setShowSmallBorder(bool small);
  void ShowRareSprite(bool show);
  void ShowPrepareSprite(bool show);
  void setShowPrepareTurns(bool show, bool withHourglass);

  // Battle board.
  void updateCardValues(bool immediate);
  void updateCardIcons();
  void UpdatePrepareTurns();
  void startSandClockAnimation();
  void EndSandClockAnimation();
  void setCardActiveState(bool active);
  void playSwingEffect();
  void stopSwingEffect();
  void RunActionMoveTo(const zivo::Vec2& target, float delay, bool visibleAfter, bool fieldAfter);
  void createSandClock() {}
  void CheckDied() {}

  // Turns the widget about its x or y axis (degrees) through its node camera.
  void SetRotateX(float degrees);
  void SetRotateY(float degrees);

  void setOpacity(uint8_t opacity) override;
  void onExit() override;

  const cardbattle::CardWareInfo& GetCardInfo() const { return m_wareInfo; }
  cardbattle::Card* GetCard() const { return m_card; }
  zivo::Node* GetContent() const { return m_content; }
  CLabelNumberAttack* GetAttackNumber() const { return m_attackNumber; }
  CLabelNumberHP* GetHpNumber() const { return m_hpNumber; }
  bool IsOwnSide() const { return m_ownSide; }

 protected:
  CardSprite() = default;
  bool IsPressInside(const zivo::Touch* touch) const override;
  bool IgnoresMoves() const override { return m_selected; }

 private:
  struct Build;
  bool BuildFace(const Build& build);
  void ApplyType();
  void PlaceNumbers();
  zivo::Vec2 Centre() const;
  static void RemoveNode(zivo::Node*& slot);
  // Removes a node read from a layout and lets go of its animation.
  static void DropAnimated(zivo::Node*& node, Zivo2dPtr<zivo::LayoutAnimationManager>& animation);
  void UpdateAffliction(int kind, int value);
  void UpdateLoopEffect(zivo::Node*& running, zivo::Node*& breaking, int count, const char* loopName,
                        int loopFrames, const char* breakName, int breakFrames, float breakSeconds,
                        const char* name);
  void PlayGlint();
  void EndMove();
  float BattleSpeed() const;

  int m_type = E_TYPE_FULL;
  cardbattle::Card* m_card = nullptr;
  cardbattle::CardWareInfo m_wareInfo;
  const cardbattle::CardBaseInfo* m_definition = nullptr;
  zivo::Node* m_content = nullptr;
  bool m_cardEnabled = true;
  bool m_selected = false;
  bool m_ownSide = true;
  bool m_showShadow = false;
  bool m_smallBorder = true;
  bool m_bigHp = false;
  bool m_visibleAfterMove = true;
  bool m_fieldAfterMove = false;

  zivo::Sprite* m_cardImage = nullptr;
  zivo::Sprite* m_nameImage = nullptr;
  zivo::Sprite* m_shadow = nullptr;
  zivo::Sprite* m_headBg = nullptr;
  zivo::Sprite* m_headImage = nullptr;
  zivo::Sprite* m_headFrame = nullptr;
  zivo::Sprite* m_attackIcon = nullptr;
  zivo::Sprite* m_hpIcon = nullptr;
  zivo::Sprite* m_costIcon = nullptr;
  zivo::Sprite* m_prepareIcon = nullptr;
  zivo::Sprite* m_levelIcon = nullptr;
  zivo::Sprite* m_rareBadge = nullptr;
  zivo::Sprite* m_countryIcon = nullptr;
  std::vector<zivo::Sprite*> m_stars;
  CLabelNumberAttack* m_attackNumber = nullptr;
  CLabelNumberHP* m_hpNumber = nullptr;
  zivo::LabelBMFont* m_costLabel = nullptr;
  zivo::LabelBMFont* m_prepareLabel = nullptr;
  zivo::LabelBMFont* m_levelLabel = nullptr;
  zivo::Node* m_hourglass = nullptr;
  Zivo2dPtr<zivo::LayoutAnimationManager> m_hourglassAnimation;
  Zivo2dPtr<zivo::LayoutAnimationManager> m_glintAnimation;

  zivo::Node* m_afflictionIcons[kAfflictionKinds] = {};
  zivo::LabelBMFont* m_bombCount = nullptr;
  zivo::Node* m_stealthEffect = nullptr;
  zivo::Node* m_shieldEffect = nullptr;
  zivo::Node* m_stealthBreak = nullptr;
  zivo::Node* m_shieldBreak = nullptr;

  CGMarkSlot m_selectedMark;
  CGMarkSlot m_disabledMask;
  CGMarkSlot m_reasonMark;
  CGMarkSlot m_inDeckMark;
  CGMarkSlot m_lockMark;
};
