#pragma once

#include "collection/lineup/CGLineupWorkingCopy.h"
#include "core/player/CardSelectInfo.h"
#include "engine/base/Vec2.h"
#include "ui/scene/CGLineupEditorGuard.h"
#include "ui/screen/CGScreenLayer.h"

namespace cardbattle {
class CardInfo;
class StrategyInfo;
}  // namespace cardbattle
namespace zivo {
class LabelBMFont;
class LabelTTF;
class Node;
class Sprite;
}  // namespace zivo
class CardSpriteInDeck;
class CGControlButton;
class PackageMessageReturn;
class StrategySprite;

// The lineup editor (21), a top-menu screen of the hub frame, built once and kept in the root scene's cache.
// The player edits a working copy of the four lineups: the cards of the usable slots (the first m_slot of
// eight, by tapping a slot or dragging cards between slots once the tutorial is finished), the strategy (from
// tutorial progress 20 on) and its start turn, and which lineup fights. The pickers (12 and 15) report back
// through the editor's two parameter blocks. The copy is sent when the player leaves for another top-menu
// screen and it differs from the player's lineups (the root scene asks CGLineupEditorGuard); the editor then
// switches itself once the save is answered. A refused save keeps the edits and the edit flag.
//
// Node names: "content" (everything but the share button), "slot<i>", "strategySlot", "tab<t>", "fightFlag",
// "costLabel", "setCurrentButton", "aiButton", "aiPanel" with "aiTurn<k>", "aiTurnLabel<k>" and "aiOkButton",
// "shareButton", "overlay" with "lockImage<i>" and "unlockLabel", "effects", "cardDetail", "strategyDetail".
class EditPlayerDeckLayer : public CGScreenLayer, public CGLineupEditorGuard {
 public:
  static constexpr int kScreenId = 21;
  static constexpr int kHomeScreen = 4;
  static constexpr int kCardPickerScreen = 12;
  static constexpr int kStrategyPickerScreen = 15;
  static constexpr int kStrategyOpensAt = 20;
  static constexpr int kSaveReplyStep = 203;
  static constexpr int kSlotCount = CGLineupWorkingCopy::kSlotCount;
  static constexpr int kDeckCount = CGLineupWorkingCopy::kDeckCount;
  static constexpr int kAiPanelZOrder = 11;
  static constexpr int kEffectZOrder = 10;
  static constexpr int kAiPanelPriority = -10;
  static constexpr int kAiButtonPriority = -11;
  static constexpr float kSlotScale = 0.5f;
  static constexpr int kUnlockFrames = 16;
  static constexpr float kUnlockFrameSeconds = 0.13f;

  static EditPlayerDeckLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  // Slot i is centred at (170 + 128 (i mod 4), 670 - 190 (i div 4)); tab t at (50, 740 - 102 t); the fight
  // flag of lineup d at (80, 775 - 102 d).
  static zivo::Vec2 SlotCentre(int slot);
  static zivo::Vec2 TabPosition(int deck);
  static zivo::Vec2 FlagPosition(int deck);

  void Refresh();
  void PlayUnlockEffect();

  // CGLineupEditorGuard.
  bool checkCurrentDeckEmpty() override;
  bool sendMessageAndEnterLayer(int to) override;
  bool checkNeedUpdate() const;
  void sendUpdateDeckMessage();
  bool onWebUpdateDeck(PackageMessageReturn* reply);

  void onBtnDeckIndex(zivo::Ref* sender, unsigned event);
  void onBtnSetCurrent(zivo::Ref* sender, unsigned event);
  void onCardClicked(zivo::Ref* sender, unsigned event);
  void onCardDragEnd(zivo::Ref* sender, unsigned event);
  void onStrategyClicked(zivo::Ref* sender, unsigned event);
  bool onDeckCardDetailCallBack(void* type);
  bool onDeckStrategyDetailCallBack(void* type);
  void onBtnSetAI(zivo::Ref* sender, unsigned event);
  void onBtnAiTurnClick(zivo::Ref* sender, unsigned event);
  void onBtnAiOkClick(zivo::Ref* sender, unsigned event);
  void onShare(zivo::Ref* sender, unsigned event);

  int GetDeckIndex() const { return m_deckIndex; }
  int GetSelectSlot() const { return m_selectSlot; }
  int GetTotalCost() const { return m_totalCost; }
  int GetAiIndex() const { return m_aiIndex; }
  int GetNextLayer() const { return m_nextLayer; }
  const cardbattle::PlayerDeckInfo& GetDeckInfo() const { return m_copy.m_deckInfo; }
  CardSelectInfo& GetCardSelectInfo() { return m_cardSelectInfo; }
  CardSelectInfo& GetStrategySelectInfo() { return m_strategySelectInfo; }
  CardSpriteInDeck* GetSlot(int slot) const {
    return CGLineupWorkingCopy::IsSlotIndex(slot) ? m_slots[slot] : nullptr;
  }
  zivo::Node* GetContent() const { return m_content; }
  zivo::Node* GetEffectNode() const { return m_effects; }
  zivo::Node* GetOverlay() const { return m_overlay; }

 private:
  EditPlayerDeckLayer();

  bool InitLayout();
  void InitSetAiUI();
  void getDeckInfo();
  void setDeckInfo();
  void backToMain();
  int calcCost() const;
  void createCardSpriteDeck(int slot, const cardbattle::CardInfo& card);
  void createCardSpriteDeckEmpty(int slot);
  void createCardSpriteDeckLocked(int slot);
  void createLockedDescriptionLabel(int slot);
  void createStrategySpriteDeck(const cardbattle::StrategyInfo& strategy);
  void showSelectLayer(const cardbattle::CardInfo* replaced);
  void showStrategySelectLayer();
  void swapCard(CardSpriteInDeck* dragged, CardSpriteInDeck* target);
  void RemoveStrategySprite();
  // Replaces the pop-up in `slot` by a new one of the record, answered by `callback`, and hides the content.
  template <class Popup, class Record>
  void ShowDetail(zivo::Node*& slot, Record* record, bool (EditPlayerDeckLayer::*callback)(void*),
                  const char* name) {
    if (slot != nullptr) slot->removeFromParentAndCleanup(true);
    slot = nullptr;
    Popup* popup = Popup::create();
    if (popup == nullptr) return;
    popup->setParam(record, this, callback);
    popup->setName(name);
    slot = popup;
    addChild(popup);
    m_content->setVisible(false);
  }
  void RemoveDetails();
  void ResetStrategyTurn();
  void ShowTurnChoices();
  int SlotOf(const zivo::Ref* widget) const;
  long long LineupStrategy() const;
  void Enter(int to);

  CGLineupWorkingCopy m_copy;
  int m_deckIndex = -1;
  int m_selectSlot = -1;
  int m_totalCost = 0;
  int m_aiIndex = 0;
  int m_nextLayer = -1;
  CardSelectInfo m_cardSelectInfo;
  CardSelectInfo m_strategySelectInfo;

  zivo::Node* m_content = nullptr;
  zivo::Node* m_overlay = nullptr;
  zivo::Node* m_effects = nullptr;
  CardSpriteInDeck* m_slots[kSlotCount] = {};
  StrategySprite* m_strategySprite = nullptr;
  CGControlButton* m_tabs[kDeckCount] = {};
  zivo::Sprite* m_flag = nullptr;
  zivo::LabelBMFont* m_costLabel = nullptr;
  CGControlButton* m_setCurrentButton = nullptr;
  CGControlButton* m_aiButton = nullptr;
  CGControlButton* m_aiPanel = nullptr;
  CGControlButton* m_turnButtons[4] = {};
  zivo::LabelTTF* m_turnLabels[4] = {};
  CGControlButton* m_aiOkButton = nullptr;
  zivo::Node* m_cardDetail = nullptr;
  zivo::Node* m_strategyDetail = nullptr;
};
