/*
 * Runs the lineup editor screen on a working copy of the player's lineups. Entering calls Refresh,
 * which either loads the copy or applies what a picker left in its select block, and then rebuilds
 * the widgets. Clicks, drags and the start turn panel change just the copy. Leaving through
 * sendMessageAndEnterLayer sends it if it differs, and the reply handler stores it in the player's
 * record before moving on. m_deckIndex ties this together: a valid index means editing is in
 * progress, while -1 makes the next Refresh load anew.
 */
#include "collection/lineup/EditPlayerDeckLayer.h"

#include <algorithm>
#include <string>

#include "cardbattle/data/CardBattleStrategy.h"
#include "collection/lineup/CGLineupPickerBlock.h"
#include "collection/lineup/CGStrategyStartTurn.h"
#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "core/message/CollectionMessages.h"
#include "core/net/WebClient.h"
#include "core/platform/AccessPlatForm.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/table/CGPlayerExpConfig.h"
#include "engine/base/Create.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/detail/CGCardDetailVariants.h"
#include "ui/detail/CGDetailButtons.h"
#include "ui/detail/CGStrategyDetailVariants.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGFrameAnimation.h"
#include "ui/widget/CGVisibleArea.h"
#include "ui/widget/CardSpriteInDeck.h"
#include "ui/widget/InscriptionSprite.h"
#include "ui/widget/StrategySprite.h"

namespace {

// Shared by the lock picture and the unlock effect, so that the animation plays exactly where the
// lock was drawn.
constexpr float kLockOffsetX = 13;
constexpr const char* kFontName = "Thonburi";
const zivo::Vec2 kStrategyCentre(400, 340);
constexpr const char* kScreenshot = "screenshot.jpg";

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// Returns null and adds nothing when the picture cannot be made, so callers that go on to use the
// sprite test it first.
zivo::Sprite* AddPicture(zivo::Node* host, const char* image, const zivo::Vec2& at, int zOrder = 0) {
  zivo::Sprite* sprite = zivo::Sprite::create(image);
  if (sprite == nullptr) return nullptr;
  sprite->setPosition(at);
  host->addChild(sprite, zOrder);
  return sprite;
}

zivo::LabelTTF* AddText(zivo::Node* host, const std::string& text, float size, const zivo::Color3B& colour,
                        const zivo::Vec2& at) {
  zivo::LabelTTF* label = zivo::LabelTTF::create(text, kFontName, size);
  label->setColor(colour);
  label->setPosition(at);
  host->addChild(label);
  return label;
}

// The handler's class is a template parameter, so target and member function have to match at
// compile time. A null result lets InitLayout refuse to build the screen without its essential
// buttons.
template <class T>
CGControlButton* AddButton(zivo::Node* host, const std::string& normal, const std::string& pressed,
                           const std::string& disabled, const zivo::Vec2& at, const char* name, T* target,
                           void (T::*handler)(zivo::Ref*, unsigned)) {
  CGControlButton* button = CGControlButton::CreateWithImages(normal, pressed, disabled);
  if (button == nullptr) return nullptr;
  button->setPosition(at);
  button->setName(name);
  button->addTargetWithActionForControlEvents(target, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  host->addChild(button);
  return button;
}

// The background is named after its picture.
void SetNormalImage(CGControlButton* button, const char* image) {
  zivo::Scale9Sprite* background = zivo::Scale9Sprite::create(image);
  // A picture that cannot be made leaves the button with the background it had.
  if (background == nullptr) return;
  background->setName(image);
  button->setBackgroundSpriteForState(background, zivo::E_CONTROL_STATE_NORMAL);
}

// Takes the pointer by reference and clears it, so a member never keeps pointing at a removed
// node. Null is accepted, which lets callers drop without testing.
template <class T>
void Drop(T*& node) {
  if (node != nullptr) node->removeFromParentAndCleanup(true);
  node = nullptr;
}

}  // namespace

// Both pickers return to this screen with one pick at most, which is why Refresh reads just the
// front of the selection.
EditPlayerDeckLayer::EditPlayerDeckLayer() {
  for (CardSelectInfo* block : {&m_cardSelectInfo, &m_strategySelectInfo}) {
    block->m_mode = CardSelectInfo::E_MODE_LINEUP;
    block->m_returnLayer = kScreenId;
    block->m_maxCount = 1;
  }
}

EditPlayerDeckLayer* EditPlayerDeckLayer::create() {
  auto* layer = new EditPlayerDeckLayer();
  return zivo::finishCreate(layer, layer->init());
}

// Four slots to a row, two rows. Slot 5 has column 1 and row 1, giving (170 + 128, 670 - 190) =
// (298, 480).
zivo::Vec2 EditPlayerDeckLayer::SlotCentre(int slot) {
  return zivo::Vec2(170.0f + 128.0f * static_cast<float>(slot % 4),
                    670.0f - 190.0f * static_cast<float>(slot / 4));
}

// Tabs run downwards in steps of 102, so lineup 2 sits at 740 - 204 = 536. FlagPosition uses the
// same step to stay beside its tab.
zivo::Vec2 EditPlayerDeckLayer::TabPosition(int deck) { return zivo::Vec2(50, 740.0f - 102.0f * deck); }

zivo::Vec2 EditPlayerDeckLayer::FlagPosition(int deck) { return zivo::Vec2(80, 775.0f - 102.0f * deck); }

bool EditPlayerDeckLayer::init() {
  if (!CGScreenLayer::init()) return false;
  // The containers must exist before InitLayout, which hangs its pictures on m_content. m_overlay
  // holds what Refresh throws away, while m_effects is separate so that a Refresh does not cut off
  // a running unlock animation.
  m_content = zivo::Node::create();
  m_content->setName("content");
  addChild(m_content);
  m_overlay = zivo::Node::create();
  m_overlay->setName("overlay");
  m_content->addChild(m_overlay);
  m_effects = zivo::Node::create();
  m_effects->setName("effects");
  m_content->addChild(m_effects, kEffectZOrder);
  if (!InitLayout()) return false;
  InitSetAiUI();
  return true;
}

bool EditPlayerDeckLayer::InitLayout() {
  AddPicture(m_content, "UI/EmbattleMenu/buzhenfengexian.png", zivo::Vec2(320, 794));
  AddPicture(m_content, "UI/EmbattleMenu/buzhen.png", zivo::Vec2(320, 794));
  AddPicture(m_content, "UI/EmbattleMenu/fenjiexian.png", zivo::Vec2(320, 282));
  // The backs lie at -100, empty slot widgets at -1 and cards at 0, so a card covers both.
  for (int i = 0; i < kSlotCount; ++i)
    AddPicture(m_content, "UI/EmbattleMenu/CardBak.png", SlotCentre(i), -100);
  AddPicture(m_content, "UI/BattleMenu/BingFa.png", kStrategyCentre, -100);
  AddPicture(m_content, "UI/EmbattleMenu/CostBak.png", zivo::Vec2(130, 340), -100);
  // Picture names count from 1 and tabs from 0. The pressed picture also serves as the disabled
  // one, because Refresh disables the shown lineup's tab and it should look held down.
  for (int t = 0; t < kDeckCount; ++t) {
    const std::string normal = CGTextFormatter::Format("UI/EmbattleMenu/Lineup%dBtn1.png", t + 1);
    const std::string pressed = CGTextFormatter::Format("UI/EmbattleMenu/Lineup%dBtn2.png", t + 1);
    const std::string name = "tab" + std::to_string(t);
    m_tabs[t] = AddButton(m_content, normal, pressed, pressed, TabPosition(t), name.c_str(), this,
                          &EditPlayerDeckLayer::onBtnDeckIndex);
    if (m_tabs[t] == nullptr) return false;
  }
  // Row 0 is provisional: Refresh moves the flag to the battle lineup.
  m_flag = AddPicture(m_content, "UI/EmbattleMenu/FightFlag.png", FlagPosition(0));
  if (m_flag != nullptr) m_flag->setName("fightFlag");
  m_costLabel = zivo::LabelBMFont::create("0/0", "fonts/number1.fnt");
  if (m_costLabel != nullptr) {
    m_costLabel->setPosition(190, 350);
    m_costLabel->setScale(1.2f);
    m_costLabel->setName("costLabel");
    m_content->addChild(m_costLabel);
  }
  m_setCurrentButton =
      AddButton(m_content, "UI/EmbattleMenu/CurLineupBtn1.png", "UI/EmbattleMenu/CurLineupBtn2.png",
                "UI/EmbattleMenu/CurLineupBtn3.png", zivo::Vec2(320, 230), "setCurrentButton", this,
                &EditPlayerDeckLayer::onBtnSetCurrent);
  m_aiButton = AddButton(m_content, "UI/EmbattleMenu/btn_ai1.png", "UI/EmbattleMenu/btn_ai2.png",
                         "UI/EmbattleMenu/btn_ai3.png", zivo::Vec2(580, 340), "aiButton", this,
                         &EditPlayerDeckLayer::onBtnSetAI);
  // Added to the layer itself instead of m_content, so hiding the content leaves this button
  // visible.
  if (AccessPlatForm::IsZerbix()) {
    AddButton(this, "UI/ShopMenu/btn_shareL1.png", "UI/ShopMenu/btn_shareL2.png",
              "UI/ShopMenu/btn_shareL3.png", zivo::Vec2(56, 232), "shareButton", this,
              &EditPlayerDeckLayer::onShare);
  }
  // Tabs and these two buttons are required. The flag and the cost label may be missing, and the
  // code using them tests for null.
  return m_setCurrentButton != nullptr && m_aiButton != nullptr;
}

void EditPlayerDeckLayer::InitSetAiUI() {
  m_aiPanel = CGControlButton::CreateWithImages("UI/Common/bgmask.png", "UI/Common/bgmask.png",
                                                "UI/Common/bgmask.png");
  // A missing panel does not fail init. onBtnSetAI checks for it and then simply does not open.
  if (m_aiPanel == nullptr) return;
  m_aiPanel->setPosition(CGVisibleCentre());
  // The panel is a control button too and receives touches, so the buttons lying on it get a
  // priority of their own.
  m_aiPanel->setTouchPriority(kAiPanelPriority);
  m_aiPanel->setVisible(false);
  m_aiPanel->setName("aiPanel");
  m_content->addChild(m_aiPanel, kAiPanelZOrder);
  AddPicture(m_aiPanel, "UI/EmbattleMenu/img_aiBg.png", zivo::Vec2(320, 510));
  AddText(m_aiPanel, TextString::GetTextString("SET_AI_LABEL1"), 24, zivo::Color3B(102, 0, 0),
          zivo::Vec2(320, 672));
  if (zivo::Sprite* line = AddPicture(m_aiPanel, "UI/Common/img_ivtCodLn.png", zivo::Vec2(320, 650)))
    line->setScaleX(0.55f);
  AddText(m_aiPanel, TextString::GetTextString("SET_AI_LABEL2"), 20, zivo::Color3B(51, 0, 0),
          zivo::Vec2(320, 630));
  for (int k = 0; k < CGStrategyStartTurn::kChoices; ++k) {
    const std::string name = "aiTurn" + std::to_string(k);
    m_turnButtons[k] = AddButton(m_aiPanel, "UI/Common/SortBtn4.png", "UI/Common/SortBtn5.png",
                                 "UI/Common/SortBtn5.png", zivo::Vec2(320, 580.0f - 54.0f * k), name.c_str(),
                                 this, &EditPlayerDeckLayer::onBtnAiTurnClick);
    if (m_turnButtons[k] == nullptr) continue;
    m_turnButtons[k]->setTouchPriority(kAiButtonPriority);
    // The tag carries the choice index, which onBtnAiTurnClick reads back from the sender.
    m_turnButtons[k]->setTag(k);
  }
  m_aiOkButton = AddButton(m_aiPanel, "UI/Common/ConfirmBtn1.png", "UI/Common/ConfirmBtn2.png",
                           "UI/Common/ConfirmBtn3.png", zivo::Vec2(320, 350), "aiOkButton", this,
                           &EditPlayerDeckLayer::onBtnAiOkClick);
  if (m_aiOkButton != nullptr) m_aiOkButton->setTouchPriority(kAiButtonPriority);
}

void EditPlayerDeckLayer::Enter(int to) {
  if (LoginScene* scene = LoginScene::GetRunning()) scene->EnterLayer(kScreenId, to, nullptr, false);
}

void EditPlayerDeckLayer::onEnter() {
  CGScreenLayer::onEnter();
  // Also the way back from a picker: m_deckIndex is still valid then, so the pick is applied to
  // the edited copy instead of loading over it.
  Refresh();
  PlayUnlockEffect();
  // No destination is chosen yet. backToMain reads a negative value as the home screen.
  m_nextLayer = -1;
  if (LoginScene* scene = LoginScene::GetRunning()) {
    scene->checkPayedMoney();
    scene->SetIsEditDeck(true);
  }
}

void EditPlayerDeckLayer::onExit() {
  // Details go first and the content is shown again, so the screen does not come back hidden.
  // m_deckIndex is left alone, which keeps unsaved edits across a visit to a picker.
  RemoveDetails();
  m_content->setVisible(true);
  m_effects->removeAllChildren();
  CGScreenLayer::onExit();
}

void EditPlayerDeckLayer::RemoveDetails() {
  Drop(m_cardDetail);
  // A strategy detail left open would lose its callback with the stage and could not close again.
  Drop(m_strategyDetail);
}

// ---- loading, cost and saving

void EditPlayerDeckLayer::getDeckInfo() { m_copy.Load(Model()->m_playerInfo); }

void EditPlayerDeckLayer::setDeckInfo() { m_copy.StoreInto(Model()->m_playerInfo.m_PlayerDeckInfo); }

int EditPlayerDeckLayer::calcCost() const { return m_copy.Cost(m_deckIndex, Model()->m_playerInfo); }

// 0, the value for no strategy, also covers the time when no lineup is shown, so callers can pass
// the result straight to a lookup.
long long EditPlayerDeckLayer::LineupStrategy() const {
  return CGLineupWorkingCopy::IsDeckIndex(m_deckIndex) ? m_copy.m_deckInfo.m_deckStrategy[m_deckIndex] : 0;
}

// Judges the working copy, not the saved record, and tells the player before returning true.
bool EditPlayerDeckLayer::checkCurrentDeckEmpty() {
  if (m_copy.BattleDeckHasCard(Model()->m_playerInfo)) return false;
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->MessageBox(0, TextString::GetTextString("CURRENT_DECK_EMPTY"));
  return true;
}

// True means the copy differs from the saved lineups, and the move to the new screen waits for
// onWebUpdateDeck. False means there is nothing to save. The index is then reset, so that the next
// visit loads again.
bool EditPlayerDeckLayer::sendMessageAndEnterLayer(int to) {
  m_nextLayer = to;
  if (checkNeedUpdate()) {
    sendUpdateDeckMessage();
    return true;
  }
  m_deckIndex = -1;
  return false;
}

bool EditPlayerDeckLayer::checkNeedUpdate() const {
  return m_copy.NeedsUpdate(Model()->m_playerInfo.m_PlayerDeckInfo);
}

void EditPlayerDeckLayer::sendUpdateDeckMessage() {
  // Changes the copy itself before it is read, so the lineups stored after the reply lack the same
  // lost cards as the request.
  m_copy.DropUnowned(Model()->m_playerInfo);
  PackageMessageUpdatePlayerDeck request;
  request.m_deckInfo = m_copy.ForSave();
  if (!WebClient::GetInstance()->send(&request, this, &EditPlayerDeckLayer::onWebUpdateDeck)) {
    // Nothing went out: the editor stays, and leaving it later saves again.
    GameCommon::GameLog("EditPlayerDeckLayer: lineup save not sent");
    if (LoginScene* scene = LoginScene::GetRunning()) scene->SetIsEditDeck(true);
  }
}

bool EditPlayerDeckLayer::onWebUpdateDeck(PackageMessageReturn* reply) {
  // A non-zero code is a refusal. Neither the player's record nor m_deckIndex is touched, so the
  // player can go on editing.
  if (reply->m_iReturnCode != 0) {
    // The edits stay in the working copy and the editor guards them again.
    if (LoginScene* scene = LoginScene::GetRunning()) scene->SetIsEditDeck(true);
    return false;
  }
  CGPlayerClientInfoManager* model = Model();
  model->UpdatePlayerTutorialProgress(model->m_playerInfo.m_baseInfo, kSaveReplyStep);
  // Has to precede backToMain: that call gives up the index, and the next Refresh reloads from the
  // player's record, which must hold the new lineups by then.
  setDeckInfo();
  backToMain();
  return true;
}

void EditPlayerDeckLayer::backToMain() {
  m_deckIndex = -1;
  Enter(m_nextLayer < 0 ? kHomeScreen : m_nextLayer);
}

// ---- the screen

void EditPlayerDeckLayer::Refresh() {
  // All widgets are dropped and rebuilt, so a changed entry needs no partial update. Dropping also
  // nulls m_slots, and locked slots stay null afterwards.
  for (CardSpriteInDeck*& slot : m_slots) Drop(slot);
  RemoveStrategySprite();
  m_overlay->removeAllChildren();
  CGPlayerClientInfoManager* model = Model();
  const CGPlayerBaseInfo& base = model->m_playerInfo.m_baseInfo;

  // With a valid index the copy holds edits and receives the pick. Otherwise it is loaded, which
  // replaces whatever it held.
  if (CGLineupWorkingCopy::IsDeckIndex(m_deckIndex)) {
    std::vector<long long>& picked = m_cardSelectInfo.m_selected;
    std::vector<long long>& pickedStrategy = m_strategySelectInfo.m_selected;
    // A card pick is tried before a strategy pick, and one call applies no more than one of them.
    if (m_selectSlot >= 0 && !picked.empty()) {
      // The slot must also be unlocked: with m_slot 5, slots 0 to 4 are accepted and slot 5 is
      // logged and refused. The pick is cleared either way, so it cannot be applied again by a
      // later Refresh.
      if (CGLineupWorkingCopy::IsSlotIndex(m_selectSlot) && m_selectSlot < base.m_slot)
        m_copy.SetEntry(m_deckIndex, m_selectSlot, picked.front());
      else
        GameCommon::GameLog("EditPlayerDeckLayer: slot %d refused", m_selectSlot);
      picked.clear();
    } else if (!pickedStrategy.empty()) {
      m_copy.m_deckInfo.m_deckStrategy[m_deckIndex] = pickedStrategy.front();
      pickedStrategy.clear();
      // The old start turn was counted from the previous strategy's base, so it does not carry
      // over to the new one.
      ResetStrategyTurn();
    }
  } else {
    getDeckInfo();
    m_deckIndex = model->m_playerInfo.m_PlayerDeckInfo.m_currentDeck;
    // A saved battle lineup out of range still gives the editor something to show, but the copy
    // keeps the saved number.
    if (!CGLineupWorkingCopy::IsDeckIndex(m_deckIndex)) m_deckIndex = 0;
  }

  // Clamped to what the screen has: m_slot 10 gives 8 and -1 gives 0.
  const int usable = std::max(0, std::min(base.m_slot, kSlotCount));
  bool anyCard = false;
  for (int i = 0; i < kSlotCount; ++i) {
    cardbattle::CardInfo card;
    const long long uid = m_copy.Entry(m_deckIndex, i);
    if (i >= usable) {
      createCardSpriteDeckLocked(i);
    } else if (uid != 0 && model->GetCardInfo(uid, card)) {
      createCardSpriteDeck(i, card);
      // Counts cards that got a widget, which later decides whether this lineup may become the
      // battle lineup.
      anyCard = anyCard || m_slots[i] != nullptr;
    } else {
      createCardSpriteDeckEmpty(i);
    }
  }
  // The label goes below the first locked slot, whose index equals the number of usable ones.
  if (usable < kSlotCount) createLockedDescriptionLabel(usable);

  cardbattle::StrategyInfo strategy;
  // A failed lookup falls back to a default strategy, whose widget stands for the empty place and
  // can still be clicked.
  if (!model->GetStrategyInfo(LineupStrategy(), strategy)) strategy = cardbattle::StrategyInfo();
  createStrategySpriteDeck(strategy);
  // Without a strategy a leftover start turn has no meaning, so it is zeroed in the copy. This can
  // by itself make the copy differ from the saved lineups.
  if (strategy.m_StrategyUID <= 0)
    ResetStrategyTurn();
  else if (m_aiButton != nullptr)
    m_aiButton->setEnabled(true);

  for (int t = 0; t < kDeckCount; ++t) m_tabs[t]->setEnabled(t != m_deckIndex);
  // Read from the copy, so the flag follows an unsaved choice as well.
  const int battleDeck = m_copy.m_deckInfo.m_currentDeck;
  if (m_flag != nullptr) m_flag->setPosition(FlagPosition(battleDeck));

  // Kept in a member because showSelectLayer hands it to the card picker as the lineup's cost. A
  // change that alters the sum must therefore pass through Refresh.
  m_totalCost = calcCost();
  if (m_costLabel != nullptr) {
    m_costLabel->setString(CGTextFormatter::Format("%d/%d", m_totalCost, base.m_cost));
    m_costLabel->setColor(m_totalCost > base.m_cost ? zivo::Color3B(255, 0, 0)
                                                    : zivo::Color3B(255, 255, 255));
  }
  Drop(m_cardDetail);
  m_content->setVisible(true);
  if (m_setCurrentButton != nullptr) m_setCurrentButton->setEnabled(anyCard && m_deckIndex != battleDeck);
  if (LoginScene* scene = LoginScene::GetRunning()) {
    // The widgets are new after each rebuild, so the tutorial has to be given them again.
    if (m_slots[1] != nullptr) scene->AddTutorialListener(m_slots[1]);
    if (m_strategySprite != nullptr) scene->AddTutorialListener(m_strategySprite);
  }
}

// Choice 0 and a stored turn of 0 belong together: ChoiceOf turns a stored 0 into the first
// choice. The button stays disabled until Refresh finds a strategy.
void EditPlayerDeckLayer::ResetStrategyTurn() {
  m_aiIndex = 0;
  if (CGLineupWorkingCopy::IsDeckIndex(m_deckIndex)) m_copy.m_deckInfo.m_strategyStartTurn[m_deckIndex] = 0;
  if (m_aiButton != nullptr) m_aiButton->setEnabled(false);
}

void EditPlayerDeckLayer::createCardSpriteDeck(int slot, const cardbattle::CardInfo& card) {
  CardSpriteInDeck* widget = CardSpriteInDeck::create(card);
  if (widget == nullptr) return;
  widget->setPosition(SlotCentre(slot));
  widget->setScale(kSlotScale);
  widget->setName("slot" + std::to_string(slot));
  widget->addTargetWithActionForControlEvents(this, &EditPlayerDeckLayer::onCardClicked,
                                              zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  widget->addTargetWithActionForControlEvents(this, &EditPlayerDeckLayer::onCardDragEnd,
                                              zivo::E_CONTROL_EVENT_DRAG_OUTSIDE);
  // Dragging waits for the end of the tutorial, while clicking works from the start.
  widget->SetDragEnabled(Model()->IsTutorialFinished());
  m_content->addChild(widget);
  m_slots[slot] = widget;
}

// An empty slot gets a widget so that it can be clicked to open the picker and can take a dropped
// card. It has no drag handler.
void EditPlayerDeckLayer::createCardSpriteDeckEmpty(int slot) {
  CardSpriteInDeck* widget = CardSpriteInDeck::create();
  if (widget == nullptr) return;
  widget->setPosition(SlotCentre(slot));
  widget->setScale(kSlotScale);
  widget->setName("slot" + std::to_string(slot));
  widget->addTargetWithActionForControlEvents(this, &EditPlayerDeckLayer::onCardClicked,
                                              zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_content->addChild(widget, -1);
  m_slots[slot] = widget;
}

void EditPlayerDeckLayer::createCardSpriteDeckLocked(int slot) {
  const zivo::Vec2 centre = SlotCentre(slot);
  if (zivo::Sprite* lock =
          AddPicture(m_overlay, "Effect/Lock/01.png", zivo::Vec2(centre.x + kLockOffsetX, centre.y), -1))
    lock->setName("lockImage" + std::to_string(slot));
}

// Names the level that brings the next slot, and adds no label when no later level does.
void EditPlayerDeckLayer::createLockedDescriptionLabel(int slot) {
  const CGPlayerBaseInfo& base = Model()->m_playerInfo.m_baseInfo;
  const CGPlayerExpConfig* levels = CGPlayerExpConfig::GetInstance();
  if (levels == nullptr) return;
  // Row r belongs to level r + 1, so starting at m_level looks at the next level first. At level 9
  // with 4 slots, if row 9 still gives 4 and row 10 gives 5, the label says level 11.
  for (int row = std::max(0, base.m_level); row < levels->GetMaxLevel(); ++row) {
    if (levels->m_rows[static_cast<size_t>(row)].m_slot <= base.m_slot) continue;
    const zivo::Vec2 centre = SlotCentre(slot);
    zivo::LabelTTF* label =
        AddText(m_overlay, CGTextFormatter::Format(TextString::GetTextString("SLOT_UNLOCK_LEVEL"), row + 1),
                20, zivo::Color3B(255, 0, 0), zivo::Vec2(centre.x, centre.y - 60));
    label->setName("unlockLabel");
    return;
  }
}

void EditPlayerDeckLayer::createStrategySpriteDeck(const cardbattle::StrategyInfo& strategy) {
  m_strategySprite = StrategySprite::create(strategy, StrategySprite::E_TYPE_STANDARD);
  if (m_strategySprite == nullptr) return;
  m_strategySprite->setPosition(kStrategyCentre);
  m_strategySprite->setName("strategySlot");
  m_strategySprite->addTargetWithActionForControlEvents(this, &EditPlayerDeckLayer::onStrategyClicked,
                                                        zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_content->addChild(m_strategySprite);
}

void EditPlayerDeckLayer::RemoveStrategySprite() { Drop(m_strategySprite); }

void EditPlayerDeckLayer::PlayUnlockEffect() {
  CGPlayerClientInfoManager* model = Model();
  // Capped at the screen's slots. Going from 5 to 6 slots plays one effect, on slot index 5.
  const int slots = std::min(model->m_playerInfo.m_baseInfo.m_slot, kSlotCount);
  for (int s = std::max(0, model->m_oldSlotNum); s < slots; ++s) {
    zivo::Sprite* effect =
        CGFrameAnimation::FromSheet("Lock", kUnlockFrames, kUnlockFrameSeconds, false, false);
    if (effect == nullptr) continue;
    const zivo::Vec2 centre = SlotCentre(s);
    effect->setPosition(centre.x + kLockOffsetX, centre.y);
    m_effects->addChild(effect);
  }
  // Remembered in the model, so the effect does not repeat when the screen is entered again
  // without a new slot.
  model->m_oldSlotNum = model->m_playerInfo.m_baseInfo.m_slot;
}

// ---- slots

int EditPlayerDeckLayer::SlotOf(const zivo::Ref* widget) const {
  for (int i = 0; i < kSlotCount; ++i) {
    // Compares addresses, not cards. The null test keeps a null sender from matching a locked
    // slot.
    if (m_slots[i] != nullptr && m_slots[i] == widget) return i;
  }
  return -1;
}

void EditPlayerDeckLayer::onCardClicked(zivo::Ref* sender, unsigned) {
  // Stored before anything opens, because the detail callback and the Refresh after the picker
  // both need to know the slot.
  m_selectSlot = SlotOf(sender);
  cardbattle::CardInfo card;
  // An unknown sender gives slot -1, for which Entry returns 0. An empty slot and a card no longer
  // owned end up here too, and the picker opens with nothing to replace.
  if (!Model()->GetCardInfo(m_copy.Entry(m_deckIndex, m_selectSlot), card)) {
    showSelectLayer(nullptr);
    return;
  }
  ShowDetail<CGCardDetailDeckLayer>(m_cardDetail, &card, &EditPlayerDeckLayer::onDeckCardDetailCallBack,
                                    "cardDetail");
}

bool EditPlayerDeckLayer::onDeckCardDetailCallBack(void* type) {
  m_content->setVisible(true);
  Drop(m_cardDetail);
  if (!CGLineupWorkingCopy::IsSlotIndex(m_selectSlot)) return true;
  switch (CGDetailLayer::CodeOf(type)) {
    case CGDetailButtons::E_CHANGE: {
      cardbattle::CardInfo card;
      // Looked up anew, since the card may have left the collection while its detail was open.
      const bool owned = Model()->GetCardInfo(m_copy.Entry(m_deckIndex, m_selectSlot), card);
      showSelectLayer(owned ? &card : nullptr);
      break;
    }
    case CGDetailButtons::E_REMOVE:
      m_copy.SetEntry(m_deckIndex, m_selectSlot, 0);
      // Brings back the empty widget and updates the cost and the battle lineup button.
      Refresh();
      break;
    default:
      break;
  }
  return true;
}

void EditPlayerDeckLayer::showSelectLayer(const cardbattle::CardInfo* replaced) {
  if (!CGLineupWorkingCopy::IsDeckIndex(m_deckIndex)) return;
  CGPlayerClientInfoManager* model = Model();
  // The full cost is passed, replaced card included, because FillCardBlock takes that card's cost
  // off itself. The block is a member and outlives the visit, so the pick is there when Refresh
  // runs on return.
  CGLineupPickerBlock::FillCardBlock(m_cardSelectInfo, m_copy.m_deckInfo.m_deckCards[m_deckIndex], replaced,
                                     m_totalCost, model->m_playerInfo.m_baseInfo.m_cost, model->m_playerInfo);
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, kCardPickerScreen, &m_cardSelectInfo, false);
}

void EditPlayerDeckLayer::onCardDragEnd(zivo::Ref* sender, unsigned) {
  const int from = SlotOf(sender);
  if (from < 0) return;
  CardSpriteInDeck* dragged = m_slots[from];
  // The widget was moved by the drag, so its own position is the drop point.
  const zivo::Vec2 drop = dragged->getPosition();
  for (int j = 0; j < kSlotCount; ++j) {
    // Locked slots have no widget and so cannot take a card. Empty ones have one, so dropping
    // there moves the card.
    if (j == from || m_slots[j] == nullptr) continue;
    if (m_slots[j]->getBoundingBox().containsPoint(drop)) {
      swapCard(dragged, m_slots[j]);
      return;
    }
  }
  // Dropped on no other slot, the card returns to its place and the copy is untouched.
  dragged->setPosition(SlotCentre(from));
}

void EditPlayerDeckLayer::swapCard(CardSpriteInDeck* dragged, CardSpriteInDeck* target) {
  // Both indices are read before the swap, as SlotOf would give the exchanged ones afterwards.
  const int ia = SlotOf(dragged);
  const int ib = SlotOf(target);
  if (ia < 0 || ib < 0) return;
  target->RunActionMoveTo(SlotCentre(ia), 0, true, false);
  dragged->RunActionMoveTo(SlotCentre(ib), 0, true, false);
  // Keeps m_slots in line with the screen, so later clicks and drags find the right index. The
  // names follow for the same reason.
  std::swap(m_slots[ia], m_slots[ib]);
  m_slots[ia]->setName("slot" + std::to_string(ia));
  m_slots[ib]->setName("slot" + std::to_string(ib));
  // Dragging slot 2 onto slot 5 writes the target's uid to 2 and the dragged one to 5. An empty
  // target must report uid 0 for slot 2 to count as empty. The cost stays the same, so no Refresh
  // is needed.
  m_copy.SetEntry(m_deckIndex, ia, target->GetCardInfo().m_CardUID);
  m_copy.SetEntry(m_deckIndex, ib, dragged->GetCardInfo().m_CardUID);
}

// ---- strategy

void EditPlayerDeckLayer::onStrategyClicked(zivo::Ref*, unsigned) {
  LoginScene* scene = LoginScene::GetRunning();
  // Until the tutorial reaches this step, a click gives just the message and changes nothing.
  if (Model()->m_playerInfo.m_baseInfo.m_tutorial < kStrategyOpensAt) {
    if (scene != nullptr) scene->MessageBox(0, TextString::GetTextString("STRATEGY_LOCK"));
    return;
  }
  cardbattle::StrategyInfo strategy;
  // With no strategy set, or one no longer owned, there is no detail to show and the picker opens
  // directly.
  if (!Model()->GetStrategyInfo(LineupStrategy(), strategy)) {
    showStrategySelectLayer();
    return;
  }
  ShowDetail<CGStrategyDetailDeckLayer>(m_strategyDetail, &strategy,
                                        &EditPlayerDeckLayer::onDeckStrategyDetailCallBack, "strategyDetail");
}

bool EditPlayerDeckLayer::onDeckStrategyDetailCallBack(void* type) {
  m_content->setVisible(true);
  Drop(m_strategyDetail);
  switch (CGDetailLayer::CodeOf(type)) {
    case CGDetailButtons::E_CHANGE:
      showStrategySelectLayer();
      break;
    case CGDetailButtons::E_REMOVE:
      // Cost is summed over cards alone, so rebuilding the strategy widget is enough and the rest
      // of the screen stays.
      if (CGLineupWorkingCopy::IsDeckIndex(m_deckIndex)) m_copy.m_deckInfo.m_deckStrategy[m_deckIndex] = 0;
      RemoveStrategySprite();
      createStrategySpriteDeck(cardbattle::StrategyInfo());
      ResetStrategyTurn();
      break;
    default:
      break;
  }
  return true;
}

void EditPlayerDeckLayer::showStrategySelectLayer() {
  // The lineup's present strategy is offered but disabled, and the pick is applied by the Refresh
  // on return.
  CGLineupPickerBlock::FillStrategyBlock(m_strategySelectInfo, LineupStrategy(), Model()->m_playerInfo);
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, kStrategyPickerScreen, &m_strategySelectInfo, false);
}

// ---- tabs and the battle lineup

void EditPlayerDeckLayer::onBtnDeckIndex(zivo::Ref* sender, unsigned) {
  for (int t = 0; t < kDeckCount; ++t) {
    if (m_tabs[t] != sender) continue;
    if (t != m_deckIndex) {
      m_deckIndex = t;
      // A card pick not yet applied was meant for the lineup being left, so it must not land in
      // the new one.
      m_cardSelectInfo.m_selected.clear();
      Refresh();
    }
  }
  // Compared with the sender, so clicking the shown lineup's tab again leaves it disabled as well.
  for (CGControlButton* tab : m_tabs) tab->setEnabled(tab != sender);
}

void EditPlayerDeckLayer::onBtnSetCurrent(zivo::Ref*, unsigned) {
  if (!CGLineupWorkingCopy::IsDeckIndex(m_deckIndex)) return;
  // Changes the copy only. The player's record follows after a successful save.
  m_copy.m_deckInfo.m_currentDeck = static_cast<short>(m_deckIndex);
  if (m_flag != nullptr) m_flag->setPosition(FlagPosition(m_deckIndex));
  m_setCurrentButton->setEnabled(false);
}

// ---- start turn

void EditPlayerDeckLayer::onBtnSetAI(zivo::Ref*, unsigned) {
  cardbattle::StrategyInfo strategy;
  int base = 0;
  // The order matters: the lineup index is checked before it is used, and BaseTurn needs the
  // strategy found just before it.
  if (!CGLineupWorkingCopy::IsDeckIndex(m_deckIndex) ||
      !Model()->GetStrategyInfo(LineupStrategy(), strategy) ||
      !CGStrategyStartTurn::BaseTurn(strategy, base) || m_aiPanel == nullptr)
    return;
  // With base 5, a stored 7 highlights the third choice. A stored 12 gives index 7 and highlights
  // none, and confirming without a click then writes 5 + 7 = 12 back.
  m_aiIndex = CGStrategyStartTurn::ChoiceOf(m_copy.m_deckInfo.m_strategyStartTurn[m_deckIndex], base);
  m_aiPanel->setVisible(true);
  for (int k = 0; k < CGStrategyStartTurn::kChoices; ++k) {
    if (m_turnButtons[k] == nullptr) continue;
    // The texts contain turn numbers that depend on strategy and level, so they are made anew each
    // time the panel opens.
    Drop(m_turnLabels[k]);
    char text[128];
    CGTextFormatter::FormatTo(text, sizeof text, TextString::GetTextString("SET_AI_BTN_LABEL"), base + k);
    m_turnLabels[k] = InscriptionSprite::textAddStroke(text, kFontName, 20, zivo::Color3B(255, 255, 255),
                                                       zivo::Color3B(20, 20, 20), 1);
    const zivo::Size& size = m_turnButtons[k]->getContentSize();
    m_turnLabels[k]->setPosition(size.width / 2, size.height / 2);
    m_turnLabels[k]->setName("aiTurnLabel" + std::to_string(k));
    m_turnButtons[k]->addChild(m_turnLabels[k], 1);
  }
  ShowTurnChoices();
}

void EditPlayerDeckLayer::ShowTurnChoices() {
  for (int k = 0; k < CGStrategyStartTurn::kChoices; ++k) {
    // The chosen button is shown by its normal picture, so all of them stay clickable and the
    // choice can be changed freely.
    if (m_turnButtons[k] != nullptr)
      SetNormalImage(m_turnButtons[k], k == m_aiIndex ? "UI/Common/SortBtn5.png" : "UI/Common/SortBtn4.png");
  }
}

void EditPlayerDeckLayer::onBtnAiTurnClick(zivo::Ref* sender, unsigned) {
  // The choice is held in m_aiIndex alone until it is confirmed. A sender that is not a node
  // leaves it as it was.
  if (auto* button = dynamic_cast<zivo::Node*>(sender)) m_aiIndex = button->getTag();
  ShowTurnChoices();
}

void EditPlayerDeckLayer::onBtnAiOkClick(zivo::Ref*, unsigned) {
  if (!CGLineupWorkingCopy::IsDeckIndex(m_deckIndex)) return;
  // Hidden before the lookup, so the panel closes even if the strategy has gone in the meantime,
  // and the stored turn then stays.
  m_aiPanel->setVisible(false);
  cardbattle::StrategyInfo strategy;
  int base = 0;
  // The base is worked out again from the present strategy instead of being kept from the opening.
  // Base 5 with the third choice stores 5 + 2 = 7.
  if (Model()->GetStrategyInfo(LineupStrategy(), strategy) && CGStrategyStartTurn::BaseTurn(strategy, base))
    m_copy.m_deckInfo.m_strategyStartTurn[m_deckIndex] = base + m_aiIndex;
}

void EditPlayerDeckLayer::onShare(zivo::Ref*, unsigned) {
  LoginScene* scene = LoginScene::GetRunning();
  if (scene == nullptr || !AccessPlatForm::IsZerbix()) return;
  // The picture must be saved before the share layer is given its path. SaveScreen gets just the
  // name and the layer a full path below the writable directory, so both have to use kScreenshot.
  scene->SaveScreen(kScreenshot);
  scene->ShowShareLayer(TextString::GetTextString("SHARE_CONTENT_DECK"),
                        zivo::FileUtils::getInstance()->getWritablePath() + kScreenshot);
}
