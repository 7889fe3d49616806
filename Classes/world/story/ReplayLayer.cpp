/*
 * Fetches the stored battles of the current level for one difficulty and plays the one that is
 * picked. onEnter starts afresh only when setParam received a non-null pointer; otherwise the
 * list, filter and scroll position are left as they were. A fresh start sets the filter from the
 * player's progress, builds the filter controls and sends a request. onWebGetReplay turns the
 * reply into rows, whose tags index m_replays, and onClickReplay uses that index to put the replay
 * into the shared model for the battle screen.
 */
#include "world/story/ReplayLayer.h"

#include <algorithm>
#include <string>

#include "common/CGTextFormatter.h"
#include "core/message/BattleMessages.h"
#include "core/net/WebClient.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/control/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGCardSpriteMini.h"
#include "ui/widget/CGControlButton.h"
#include "world/story/CGStoryText.h"

namespace {

constexpr float kViewWidth = 554;
constexpr float kViewHeight = 510;
constexpr size_t kMaxNameLength = 255;
const zivo::Color3B kFilterColour(240, 235, 216);
const zivo::Color3B kNameColour(51, 0, 0);
const zivo::Color3B kTimeColour(39, 36, 35);
const zivo::Vec2 kLowerLeft(0, 0);
const zivo::Vec2 kLeftMiddle(0, 0.5f);

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// Takes the pointer by value, so the caller's member still holds the old address and has to be
// reset or reassigned afterwards.
void Remove(zivo::Node* node) {
  if (node) node->removeFromParentAndCleanup(true);
}

// Passes null through, so it can wrap the create call directly.
CGControlButton* Sized(CGControlButton* button) {
  if (!button) return nullptr;
  button->setAdjustBackgroundImage(false);
  button->setZoomOnTouchDown(false);
  return button;
}

}  // namespace

ReplayLayer* ReplayLayer::create() {
  auto* layer = new ReplayLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool ReplayLayer::init() {
  if (!CGReturnLayer::init()) return false;
  if (zivo::Sprite* title = GetTitleSprite()) title->setPositionY(794);
  return true;
}

// Must run before onEnter, which reads the flag. DifficultyLayer passes a non-null pointer to ask
// for a new list.
void ReplayLayer::setParam(void* param) { m_refresh = param != nullptr; }

void ReplayLayer::onEnter() {
  CGReturnLayer::onEnter();
  if (!m_refresh) return;
  Clear();
  const int cleared = Model()->m_playerInfo.m_levelProcess.GetClearedCount(Model()->m_currentBattleInfoId);
  // The difficulties count from 0 to 2, so the cleared count also names the current one: 0 gives
  // 0, 1 gives 1, and both 2 and 3 give 2. The highest available difficulty is selected at the
  // start.
  m_highestFilter = std::min(cleared, 2);
  m_filter = m_highestFilter;
  updateFilterBtn();
  sendGetReplayMessage();
}

// The options are children of the drop-down and go with it, so m_options has to be emptied too or
// it would keep pointers to removed buttons.
void ReplayLayer::Clear() {
  Remove(m_view);
  Remove(m_filterButton);
  Remove(m_dropDown);
  m_view = nullptr;
  m_filterButton = nullptr;
  m_dropDown = nullptr;
  m_options.clear();
  m_replays.clear();
  m_filter = -1;
}

// Centres the word for a difficulty on the node, using half its content size. Any type other than
// 0 to 2 gives the locked word, which updateFilterBtn asks for with 3.
void ReplayLayer::ShowFilterWord(int type, zivo::Node* node, const zivo::Color3B& colour, float size,
                                 bool shadow) {
  if (!node) return;
  const char* key = type == 0   ? "REPLAY_FILTER_0"
                    : type == 1 ? "REPLAY_FILTER_1"
                    : type == 2 ? "REPLAY_FILTER_2"
                                : "REPLAY_FILTER_LOCK";
  const zivo::Size half(node->getContentSize().width / 2, node->getContentSize().height / 2);
  zivo::LabelTTF* label = CGStoryText::AddLabel(node, TextString::GetTextString(key), size, colour,
                                                zivo::Vec2(0.5f, 0.5f), half.width, half.height);
  if (!label) return;
  label->setName("filterWord");
  if (shadow) label->enableShadow(zivo::Size(1, -1), 1, 0);
}

// Rebuilds the button and the drop-down from m_filter and m_highestFilter, so both must be set
// beforehand. The new drop-down starts hidden, which also closes an open one.
void ReplayLayer::updateFilterBtn() {
  Remove(m_filterButton);
  m_filterButton = CGControlButton::CreateWithImages("UI/Common/SortBtn1.png", "UI/Common/SortBtn2.png",
                                                     "UI/Common/SortBtn3.png");
  if (m_filterButton) {
    m_filterButton->setPosition(320, 736);
    m_filterButton->setName("filterButton");
    m_filterButton->addTargetWithActionForControlEvents(this, &ReplayLayer::onBtnSortOpen,
                                                        zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    addChild(m_filterButton, 2);
    ShowFilterWord(m_filter, m_filterButton, kFilterColour, 28, false);
  }

  Remove(m_dropDown);
  // Reset along with m_options before the early return below, so that a failed build leaves no
  // pointer to the removed list.
  m_dropDown = nullptr;
  m_options.clear();
  const float m = static_cast<float>(m_highestFilter);
  // The image part always ends at 403 and loses 108 from its start for each unavailable
  // difficulty: m = 2 takes 0 to 403, m = 1 takes 108 to 403, m = 0 takes 216 to 403.
  zivo::Scale9Sprite* background = zivo::Scale9Sprite::create(
      "UI/Common/SortBG.png", zivo::Rect(0, 216 - 108 * m, 256, 187 + 108 * m), zivo::Rect());
  m_dropDown = background ? Sized(CGControlButton::create(background)) : nullptr;
  if (!m_dropDown) return;
  m_dropDown->setAnchorPoint(zivo::Vec2(0.5f, 1));
  m_dropDown->setPosition(320, 724);
  // The list is squeezed to half height and the options are stretched by 2 to cancel it, so the
  // buttons keep their normal shape while their spacing of 108 becomes 54 on screen.
  m_dropDown->setScaleY(0.5f);
  m_dropDown->setVisible(false);
  m_dropDown->setTouchPriority(-5);
  m_dropDown->setName("filterList");
  addChild(m_dropDown, 1);
  for (int i = 0; i < 3; ++i) {
    CGControlButton* option = CGControlButton::CreateWithImages(
        "UI/Common/SortBtn4.png", "UI/Common/SortBtn5.png", "UI/Common/SortBtn4.png");
    if (!option) continue;
    // The last available option always lands at 78: with m = 2 they stand at 294, 186 and 78, with
    // m = 1 at 186 and 78. An unavailable one falls below 0 and is hidden by onBtnSortOpen.
    option->setPosition(128, 78 + 108 * m - 108 * static_cast<float>(i));
    option->setTouchPriority(-6);
    // The tag is the difficulty itself, which onBtnSort takes over as the new filter.
    option->setTag(i);
    option->setScaleY(2);
    option->setName("filterOption" + std::to_string(i));
    option->addTargetWithActionForControlEvents(this, &ReplayLayer::onBtnSort,
                                                zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    ShowFilterWord(i <= m_highestFilter ? i : 3, option, kFilterColour, 28, false);
    m_dropDown->addChild(option, 1);
    m_options.push_back(option);
  }
}

// Sends the level and the filter as difficulty, capped at 2. The list on screen stays until
// onWebGetReplay handles the answer.
void ReplayLayer::sendGetReplayMessage() {
  m_filter = std::min(m_filter, 2);
  PackageMessageGetStoryBattleReplay request;
  request.m_battleInfoId = Model()->m_currentBattleInfoId;
  request.m_difficulty = m_filter;
  WebClient::GetInstance()->send(&request, this, &ReplayLayer::onWebGetReplay);
}

void ReplayLayer::onBtnSortOpen(zivo::Ref*, unsigned) {
  if (!m_dropDown) return;
  m_dropDown->setVisible(!m_dropDown->isVisible());
  // Options beyond the highest filter were built too, so they are hidden here whenever the list is
  // toggled.
  for (size_t i = 0; i < m_options.size(); ++i)
    m_options[i]->setVisible(static_cast<int>(i) <= m_highestFilter);
}

void ReplayLayer::onBtnSort(zivo::Ref* sender, unsigned) {
  auto* option = dynamic_cast<zivo::Node*>(sender);
  if (!option) return;
  if (m_dropDown) m_dropDown->setVisible(false);
  // The tag must be read before updateFilterBtn, because that call removes the drop-down and this
  // option with it.
  m_filter = option->getTag();
  updateFilterBtn();
  sendGetReplayMessage();
}

// Replaces the list with the replays of the reply. A reply of another type or with a non-zero code
// returns false before the view is touched.
bool ReplayLayer::onWebGetReplay(PackageMessageReturn* reply) {
  m_replays.clear();
  auto* list = dynamic_cast<PackageMessageReturnGetStoryBattleReplay*>(reply);
  if (!list || list->m_iReturnCode != 0) return false;
  float previousX = 0;
  if (m_view) {
    previousX = m_view->getContentOffset().x;
    Remove(m_view);
  }
  m_view = zivo::ScrollView::create(zivo::Size(kViewWidth, kViewHeight));
  if (!m_view) return true;
  const size_t count = list->m_replays.size();
  const float rows = static_cast<float>(count);
  // The content is at least as tall as the view, so a short list still starts at the top instead
  // of the bottom.
  const float height = std::max(kViewHeight, kRowHeight * rows);
  m_view->setAnchorPoint(kLowerLeft);
  m_view->setPosition(43, 185);
  m_view->setDirection(zivo::ScrollView::E_DIRECTION_VERTICAL);
  m_view->setClippingToBounds(true);
  m_view->setContentSize(zivo::Size(kViewWidth, height));
  // A negative offset brings the top of a tall list into view: rows 800 high in total give 510 -
  // 800 = -290, while a list that fits gives 0. The horizontal offset is carried over from the old
  // view.
  m_view->setContentOffset(zivo::Vec2(previousX, std::min(0.f, kViewHeight - kRowHeight * rows)), false);
  m_view->setName("replayList");
  addChild(m_view);

  for (size_t i = 1; i <= count; ++i) {
    const cardbattle::CardBattleReplayInfo& replay = list->m_replays[i - 1];
    // Stored before the row is made, so that an index in m_replays still matches its tag when a
    // row is skipped by one of the continues.
    m_replays.push_back(replay);
    const std::string bar = "UI/Event/img_evtBar.png";
    CGControlButton* row = CGControlButton::CreateWithImages(bar, bar, bar);
    if (!row) continue;
    row->setAnchorPoint(kLowerLeft);
    // i starts at 1 because y is the row's lower edge: the first replay lies one step below the
    // top of the content.
    row->setPosition(0, height - kBarStep * static_cast<float>(i));
    row->setTouchPriority(1);
    row->setEnableTouchMove(true);
    row->setTag(static_cast<int>(i - 1));
    // The bar is just a backdrop without a handler; the play button on it takes the tap.
    row->setEnabled(false);
    row->setName("replayBar" + std::to_string(i - 1));
    m_view->addChild(row);

    const cardbattle::CardBattlePlayerInfo& side = replay.m_player1;
    if (CGCardSpriteMini* head = CGCardSpriteMini::create(side.m_headIcon, false)) {
      head->setAnchorPoint(kLowerLeft);
      head->setPosition(25, 14);
      head->setScale(0.9f);
      head->setEnabled(false);
      row->addChild(head);
    }
    // The text receives the level first and then the name, so its placeholders must keep that
    // order. The result is cut at 255 bytes.
    std::string name = CGTextFormatter::Format(TextString::GetTextString("REPLAY_PLAYER_NAME"),
                                               side.m_playerLevel, side.m_roleName);
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    if (zivo::Node* label = CGStoryText::AddLabel(row, name, 22, kNameColour, kLeftMiddle, 140, 75))
      label->setName("replayName");
    const CGDateTime& time = replay.m_battleTime;
    const std::string when = CGTextFormatter::Format(TextString::GetTextString("REPLAY_TIME"), time.m_year,
                                                     time.m_month, time.m_day, time.m_hour, time.m_minute);
    if (zivo::Node* label = CGStoryText::AddLabel(row, when, 20, kTimeColour, kLeftMiddle, 140, 40))
      label->setName("replayTime");
    CGControlButton* play = CGControlButton::CreateWithImages(
        "UI/MailMenu/DetailBtn1.png", "UI/MailMenu/DetailBtn2.png", "UI/MailMenu/DetailBtn3.png");
    if (!play) continue;
    play->setAnchorPoint(kLeftMiddle);
    play->setPosition(430, 53);
    play->setTag(static_cast<int>(i - 1));
    play->setTouchPriority(1);
    play->setEnableTouchMove(true);
    play->setName("replayPlay" + std::to_string(i - 1));
    play->addTargetWithActionForControlEvents(this, &ReplayLayer::onClickReplay,
                                              zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    row->addChild(play);
  }
  // An empty answer counts as success: the view exists without rows and a notice tells the player.
  if (count == 0) LoginScene::ShowNotice("REPLAY_NONE");
  return true;
}

void ReplayLayer::onClickReplay(zivo::Ref* sender, unsigned) {
  auto* play = dynamic_cast<zivo::Node*>(sender);
  if (!play) return;
  const int index = play->getTag();
  // The tag is checked against the current m_replays, which is emptied at the start of every
  // reply, so a button without a matching entry does nothing.
  if (index < 0 || static_cast<size_t>(index) >= m_replays.size()) return;
  CGPlayerClientInfoManager* model = Model();
  // The replay, the mode and the story flag must all be in the model before EnterLayer, since the
  // battle screen is opened with a null parameter.
  model->m_currentReplayInfo = m_replays[static_cast<size_t>(index)];
  model->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_REPLAY;
  model->m_bStoryBattleReplay = true;
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, LoginScene::kBattleScreen, nullptr, false);
}
