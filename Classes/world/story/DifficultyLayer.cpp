/*
 * Shows how far the player has got in one level and starts whatever comes next. onEnter hides both
 * main actions and lets EnterLevelDifficulty rebuild the title and rows from the cleared count.
 * That count, m_cleared, doubles as the index of the current difficulty, so ShowReward opens the
 * panel under that row and FillPanel fills it from the level table. SetAnimatePosition later moves
 * the same rows and panel sideways, matching them through m_shownIndex. The click handlers look
 * the level up again, then change screen or send the explore request, whose reply updates the
 * player data.
 */
#include "world/story/DifficultyLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/CGTextFormatter.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/message/BattleMessages.h"
#include "core/net/WebClient.h"
#include "core/player/BattleReplyRules.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGRewardIcon.h"
#include "world/story/CGApCheck.h"
#include "world/story/CGStoryText.h"

namespace {

constexpr float kActionX = 320;
constexpr float kActionY = 219;
constexpr float kRowX = 17;
constexpr float kLaidRowX = 12;
constexpr float kFirstRowY = 665;
constexpr float kRowStep = 72;
// The panel's lower edge lies 258 below that of its row, and the next row follows after 332
// instead of 72. With the row at 665 the panel sits at 407 and the next row at 333, so the two
// values have to change together.
constexpr float kPanelDrop = 258;
constexpr float kRowStepOverPanel = 332;
constexpr float kPanelX = 24;
constexpr float kPanelSlideX = 26;
constexpr int kRewardMessageKind = 4;
constexpr size_t kShownRewardIcons = 2;

const zivo::Color3B kDarkText(39, 36, 35);
const zivo::Color3B kConditionText(80, 46, 7);
const zivo::Color3B kRewardText(104, 20, 20);
const zivo::Color3B kIconCaption(51, 0, 0);
const zivo::Vec2 kLowerLeft(0, 0);
const zivo::Vec2 kCentre(0.5f, 0.5f);

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// Gives null when there are no level tables; the callers test the result before they use it.
const CGLevelInfo* CurrentLevel() {
  const CGLevelInfoManager* tables = CGLevelInfoManager::GetInstance();
  return tables ? tables->GetLevelInfo(Model()->m_currentBattleInfoId) : nullptr;
}

// Accepts null, so a call that adds a label or picture can be wrapped in it directly without a
// check of its own.
void Name(zivo::Node* node, const std::string& name) {
  if (node) node->setName(name);
}

}  // namespace

DifficultyLayer* DifficultyLayer::create() {
  auto* layer = new DifficultyLayer();
  return zivo::finishCreate(layer, layer->init());
}

// The three button images come from the stem: "UI/LevelMenu/FightBtn" gives FightBtn1.png,
// FightBtn2.png and FightBtn3.png. A null result means nothing was added to the layer, and init
// treats that as a failure.
CGControlButton* DifficultyLayer::AddActionButton(const char* stem, float x, float y,
                                                  void (DifficultyLayer::*handler)(zivo::Ref*, unsigned),
                                                  const char* name) {
  const std::string base(stem);
  CGControlButton* button = CGControlButton::CreateWithImages(base + "1.png", base + "2.png", base + "3.png");
  if (!button) return nullptr;
  button->setPosition(x, y);
  button->setName(name);
  button->addTargetWithActionForControlEvents(this, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  addChild(button);
  return button;
}

bool DifficultyLayer::init() {
  if (!CGReturnLayer::init()) return false;
  CGStoryText::AddPicture(this, kSeparatorImage, kCentre, kTitleX, kTitleY);
  // Fight and explore stand on the same spot, so no more than one of them may be visible at a
  // time; EnterLevelDifficulty picks which.
  m_fightButton = AddActionButton("UI/LevelMenu/FightBtn", kActionX, kActionY,
                                  &DifficultyLayer::onClickBattle, "fightButton");
  m_exploreButton = AddActionButton("UI/LevelMenu/ExploreBtn", kActionX, kActionY,
                                    &DifficultyLayer::onClickExplore, "exploreButton");
  m_replayButton =
      AddActionButton("UI/LevelMenu/btn_dat", 585, 768, &DifficultyLayer::onClickReplay, "replayButton");
  // onEnter and EnterLevelDifficulty use these three pointers without a null check, so the layer
  // must not come into use unless all of them exist.
  if (!m_fightButton || !m_exploreButton || !m_replayButton) return false;
  if (LoginScene* scene = LoginScene::GetRunning()) scene->AddTutorialListener(m_fightButton);
  m_exploreButton->setVisible(false);
  return true;
}

void DifficultyLayer::onEnter() {
  CGReturnLayer::onEnter();
  // EnterLevelDifficulty returns early for an unknown level. Hiding both actions first means that
  // neither is offered in that case.
  m_fightButton->setVisible(false);
  m_exploreButton->setVisible(false);
  EnterLevelDifficulty();
}

void DifficultyLayer::onExit() {
  RemoveRows();
  CGReturnLayer::onExit();
}

void DifficultyLayer::RemoveRows() {
  // The loop variable is a reference to the pointer, so that the array slot itself becomes null
  // and no later call reaches a removed row.
  for (CGControlButton*& row : m_rows) {
    if (row) row->removeFromParentAndCleanup(true);
    row = nullptr;
  }
}

void DifficultyLayer::EnterLevelDifficulty() {
  const CGLevelInfo* level = CurrentLevel();
  if (!level) return;
  if (m_title) m_title->removeFromParentAndCleanup(true);
  m_title = CGStoryText::AddTitle(this, level->m_name);
  // Used as a count and as an index: with 1 cleared, index 1 (the second row) is the current
  // difficulty, and 3 means that none is left.
  m_cleared = Model()->m_playerInfo.m_levelProcess.GetClearedCount(level->m_id);

  // The loop below overwrites m_rows, so old rows have to leave the layer first or they would stay
  // on it with nothing pointing to them.
  RemoveRows();
  for (int i = 1; i <= 3; ++i) {
    // With m_cleared at 1, rows 1 and 2 are open and row 3 is locked, because 1 < 2.
    const bool locked = m_cleared < i - 1;
    const std::string background = locked ? "UI/LevelMenu/Difficulty02.png" : "UI/LevelMenu/Difficulty01.png";
    CGControlButton* row = CGControlButton::CreateWithImages(background, background, background);
    if (!row) continue;
    row->setEnabled(false);
    row->setAnchorPoint(kLowerLeft);
    row->setPosition(kRowX, 719 - 73 * static_cast<float>(i));
    row->setName("difficulty" + std::to_string(i));
    addChild(row);
    m_rows[i - 1] = row;
    CGStoryText::AddPicture(row,
                            CGTextFormatter::Format("UI/LevelMenu/tlt_Difficulty%d%d.png", i, locked ? 2 : 1),
                            kCentre, 165, 34);
    // Keeps the stars centred on x 452 whatever their number: one star at 452, two at 427 and 477,
    // three at 402, 452 and 502.
    const float firstStarX = 477 - 25 * static_cast<float>(i);
    for (int s = 0; s < i; ++s) {
      CGStoryText::AddPicture(row, locked ? "UI/LevelMenu/Star2.png" : "UI/LevelMenu/Star.png", kCentre,
                              firstStarX + 50 * static_cast<float>(s), 34);
    }
    // The row's index against the cleared count gives the tag: equal is the current difficulty,
    // lower is passed, higher is locked. With 3 cleared no row is current.
    const char* tag = i - 1 == m_cleared  ? "UI/LevelMenu/tag_unPas.png"
                      : i - 1 < m_cleared ? "UI/LevelMenu/tag_pas.png"
                                          : "UI/LevelMenu/tag_lck.png";
    Name(CGStoryText::AddPicture(row, tag, kCentre, 570, 34), "difficultyTag");
  }

  // The dialog comes up on each entry until the first difficulty has been cleared, as nothing here
  // records that it was shown.
  if (m_cleared == 0) {
    if (LoginScene* scene = LoginScene::GetRunning()) scene->ShowDialog(level->m_id);
  }
  m_fightButton->setVisible(m_cleared != 3);
  m_exploreButton->setVisible(m_cleared == 3);
  m_replayButton->setVisible(true);
  ShowReward(m_cleared);
}

// Walks down from the first row and leaves a gap under the open one. Index 1 puts the rows at 665,
// 593 and 261 with the panel at 335; index 3 puts them at 665, 593 and 521 with no gap. These
// positions replace the ones given when the rows were built.
void DifficultyLayer::ShowReward(int index) {
  float y = kFirstRowY;
  float panelY = 0;
  for (int i = 0; i < 3; ++i) {
    if (m_rows[i]) m_rows[i]->setPosition(kLaidRowX, y);
    if (i == index) {
      panelY = y - kPanelDrop;
      y -= kRowStepOverPanel;
    } else {
      y -= kRowStep;
    }
  }
  if (m_panel) m_panel->removeFromParentAndCleanup(true);
  m_panel = nullptr;
  // Stored before the early return, so that SetAnimatePosition also learns when no row has a
  // panel.
  m_shownIndex = index;
  if (index > 2 || index < 0) return;
  m_panel = zivo::Sprite::create("UI/LevelMenu/xialaliebiaokuang.png");
  if (!m_panel) return;
  m_panel->setAnchorPoint(kLowerLeft);
  m_panel->setPosition(kPanelX, panelY);
  m_panel->setName("rewardPanel");
  addChild(m_panel, -1);
  FillPanel(index);
}

// Everything added here is a child of m_panel and goes away with it, so ShowReward needs to remove
// just the panel. Without data for the difficulty the panel stays empty.
void DifficultyLayer::FillPanel(int index) {
  const CGLevelInfo* level = CurrentLevel();
  const CGLevelDifficulty* difficulty = level ? level->GetDifficulty(index) : nullptr;
  if (!difficulty) return;
  using CGStoryText::AddLabel;
  AddLabel(m_panel, TextString::GetTextString("LEVEL_AP_COST"), 22, kDarkText, kLowerLeft, 240, 235);
  if (zivo::Sprite* ap = CGStoryText::AddPicture(m_panel, "UI/MainMenu/xiezi.png", kLowerLeft, 298, 234))
    ap->setScale(0.4f);
  Name(
      AddLabel(m_panel, CGTextFormatter::Format("%d", difficulty->m_ap), 22, kDarkText, kLowerLeft, 350, 235),
      "apCost");
  AddLabel(m_panel, TextString::GetTextString("LEVEL_CONDITION_WORD"), 22, kDarkText, kLowerLeft, 27, 196);
  const std::string condition = difficulty->m_specialInfo.m_victoryConditions.empty()
                                    ? TextString::GetTextString("CONDITION_NONE")
                                    : difficulty->m_specialInfo.getConditionDescription();
  Name(AddLabel(m_panel, condition, 22, kConditionText, kLowerLeft, 136, 196), "condition");

  // m_firstReward takes precedence when it is set, and m_reward is the fallback; the two are not
  // added together. With neither, the reward part of the panel stays blank.
  const CGOptionalRewards& bundle =
      difficulty->m_firstReward ? difficulty->m_firstReward : difficulty->m_reward;
  if (!bundle) return;
  // Experience and gold have fixed places on the panel, while other rewards are gathered first
  // because their number decides the layout. The pointers refer to elements of the bundle and are
  // used only within this call.
  std::vector<const CGGeneralRewardInfo*> others;
  for (const CGGeneralRewardInfo& item : bundle->m_rewards) {
    const std::string amount = CGTextFormatter::Format("%d", item.m_value);
    if (item.m_type == CGGeneralRewardInfo::E_EXP) {
      CGStoryText::AddPicture(m_panel, "UI/MainMenu/EXP.png", zivo::Vec2(0, 1), 57, 133);
      Name(AddLabel(m_panel, amount, 24, kRewardText, zivo::Vec2(1, 1), 220, 133), "expAmount");
    } else if (item.m_type == CGGeneralRewardInfo::E_GOLD) {
      CGStoryText::AddPicture(m_panel, "UI/ShopMenu/iconGold.png", zivo::Vec2(0, 1), 59, 94);
      Name(AddLabel(m_panel, amount, 24, kRewardText, zivo::Vec2(1, 1), 220, 84), "goldAmount");
    } else {
      others.push_back(&item);
    }
  }
  if (others.empty()) {
    Name(AddLabel(m_panel, TextString::GetTextString("LEVEL_NO_REWARD1"), 24, kRewardText, kLowerLeft, 441,
                  121),
         "noReward");
    AddLabel(m_panel, TextString::GetTextString("LEVEL_NO_REWARD2"), 24, kRewardText, kLowerLeft, 441, 92);
    return;
  }
  // A single icon stands at 392, two stand at 327 and 463. From the third on rewards are not
  // drawn, as kShownRewardIcons ends the loop.
  const float firstX = others.size() == 1 ? 392 : 327;
  for (size_t k = 0; k < std::min(others.size(), kShownRewardIcons); ++k) {
    CGRewardIcon* icon = CGRewardIcon::create(*others[k], true, this, 0, kIconCaption, 20);
    if (!icon) continue;
    icon->setAnchorPoint(kLowerLeft);
    icon->setPosition(firstX + 136 * static_cast<float>(k), 148);
    icon->setName("rewardIcon" + std::to_string(k));
    m_panel->addChild(icon);
  }
}

// Moves the actions and rows right as progress grows, the lower rows first. At 0.5 the rows are at
// about 195, 315 and 435; at 0 the max holds all three at 17. Row 0 does not start until progress
// passes 240/837, about 0.29, while row 2 moves at once. The panel uses the lead of its own row
// and so travels with it.
void DifficultyLayer::SetAnimatePosition(float progress) {
  CGReturnLayer::SetAnimatePosition(progress);
  if (m_fightButton) m_fightButton->setPosition(kActionX + 384 * progress, kActionY);
  if (m_exploreButton) m_exploreButton->setPosition(kActionX + 384 * progress, kActionY);
  for (int i = 0; i < 3; ++i) {
    const float lead = (240 - 120 * static_cast<float>(i)) - 837 * progress;
    if (m_rows[i]) m_rows[i]->setPositionX(std::max(kRowX, kRowX - lead));
    if (i == m_shownIndex && m_panel) m_panel->setPositionX(std::max(kPanelSlideX, kPanelSlideX - lead));
  }
}

void DifficultyLayer::onClickBattle(zivo::Ref*, unsigned) {
  // With three cleared there is no difficulty at index m_cleared to fight.
  if (m_cleared > 2) return;
  const CGLevelInfo* level = CurrentLevel();
  const CGLevelDifficulty* difficulty = level ? level->GetDifficulty(m_cleared) : nullptr;
  if (!difficulty || !CGApCheck::Enough(difficulty->m_ap)) return;
  // The difficulty goes into the shared model before the screen changes, because EnterLayer is
  // given no parameter that would carry it.
  Model()->m_currentBattleDifficulty = m_cleared;
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, LoginScene::kBattleScreen, nullptr, false);
}

// Does nothing for a level without explore data or when the AP check fails. The outcome arrives
// later in onWebExplore.
void DifficultyLayer::onClickExplore(zivo::Ref*, unsigned) {
  const CGLevelInfo* level = CurrentLevel();
  if (!level || !level->m_explore || !CGApCheck::Enough(level->m_explore->m_ap)) return;
  PackageMessageBattleExplore request;
  request.m_battleInfoId = Model()->m_currentBattleInfoId;
  WebClient::GetInstance()->send(&request, this, &DifficultyLayer::onWebExplore);
}

bool DifficultyLayer::onWebExplore(PackageMessageReturn* reply) {
  auto* explore = dynamic_cast<PackageMessageReturnBattleExplore*>(reply);
  if (!explore || explore->m_iReturnCode != 0) return false;
  CGPlayerClientInfoManager* model = Model();
  // This has to be a copy: ApplyReply changes m_playerInfo in place, and the reward message is
  // given the state before and after.
  const CGPlayerInfo before = model->m_playerInfo;
  ApplyReply(*explore, model->m_playerInfo);
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->ShowRewardMessage(before, model->m_playerInfo, explore->m_rewards, kRewardMessageKind);
  return true;
}

void DifficultyLayer::onClickReplay(zivo::Ref*, unsigned) {
  // Static, so the address stays valid after this handler returns. ReplayLayer::setParam tests the
  // pointer for null and does not read the number.
  static int refresh = 1;
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, kReplayScreen, &refresh, false);
}
