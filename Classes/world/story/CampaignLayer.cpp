/*
 * Shows the current campaign's next floor, or its finished state, and starts the fight or the
 * reset. onEnter makes the frame and the fight button, then EnterCampaign fills them from the
 * campaign table and the player's record; onExit takes it all down again. The current campaign id
 * and the floor reached live in the player model and are read afresh on each use, so after a reset
 * the reply is applied to the model first and the contents are then rebuilt from it.
 */
#include "world/story/CampaignLayer.h"

#include <algorithm>
#include <string>

#include "common/CGTextFormatter.h"
#include "core/level/CGLevelInfoManager.h"
#include "core/message/BattleMessages.h"
#include "core/net/WebClient.h"
#include "core/player/BattleReplyRules.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGRewardIcon.h"
#include "ui/widget/CardSprite.h"
#include "world/story/CGApCheck.h"
#include "world/story/CGStoryText.h"

namespace {

constexpr int kCampaignBackground = 2;
constexpr int kNormalBackground = 0;
constexpr size_t kMaxTipLength = 127;

const zivo::Color3B kTipColour(102, 21, 28);
const zivo::Color3B kFloorNameColour(80, 45, 7);
const zivo::Color3B kApColour(39, 36, 35);
const zivo::Vec2 kLowerLeft(0, 0);
const zivo::Vec2 kCentre(0.5f, 0.5f);

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// Null when the level tables are not there or do not hold the current id; both callers then do
// nothing.
const CGCampaignInfo* CurrentCampaign() {
  const CGLevelInfoManager* tables = CGLevelInfoManager::GetInstance();
  return tables ? tables->GetCampaignInfo(Model()->m_currentCampaignId) : nullptr;
}

// Accepts null but cannot clear the caller's pointer, so members must be set to null or reassigned
// after the call.
void Remove(zivo::Node* node) {
  if (node) node->removeFromParentAndCleanup(true);
}

}  // namespace

CampaignLayer* CampaignLayer::create() {
  auto* layer = new CampaignLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool CampaignLayer::init() {
  if (!CGReturnLayer::init()) return false;
  CGStoryText::AddPicture(this, kSeparatorImage, kCentre, kTitleX, kTitleY);
  return true;
}

// The frame and the fight button must exist before EnterCampaign, which hangs the floor's nodes on
// the frame and enables or disables the button.
void CampaignLayer::onEnter() {
  CGReturnLayer::onEnter();
  m_frame = CGStoryText::AddPicture(this, "UI/LevelMenu/CampaignFrame.png", zivo::Vec2(0.5f, 0), 320, 494);
  if (m_frame) m_frame->setName("campaignFrame");
  m_fightButton = CGControlButton::CreateWithImages(
      "UI/LevelMenu/FightBtn1.png", "UI/LevelMenu/FightBtn2.png", "UI/LevelMenu/FightBtn3.png");
  if (m_fightButton) {
    m_fightButton->setCascadeOpacityEnabled(true);
    m_fightButton->setPosition(320, 227);
    m_fightButton->setName("fightButton");
    m_fightButton->addTargetWithActionForControlEvents(this, &CampaignLayer::onClickBattle,
                                                       zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    addChild(m_fightButton, 1);
  }
  if (LoginScene* scene = LoginScene::GetRunning()) scene->ShowBG(kCampaignBackground);
  EnterCampaign();
}

// The contents go before the frame: the floor nodes, finish picture and reset button are its
// children, and their pointers must not be used once the frame has been taken down.
void CampaignLayer::onExit() {
  ClearCampaign();
  if (LoginScene* scene = LoginScene::GetRunning()) scene->ShowBG(kNormalBackground);
  Remove(m_fightButton);
  Remove(m_frame);
  m_fightButton = nullptr;
  m_frame = nullptr;
  CGReturnLayer::onExit();
}

void CampaignLayer::SetAnimatePosition(float progress) { CGReturnLayer::SetAnimatePosition(progress); }

// The stored floor is a zero-based index that also serves as the count of floors done: in a 5
// floor campaign, 4 means the last floor is next and 5 means finished. A stored -1 gives 0.
int CampaignLayer::GetNextFloor(int campaignId) {
  const CGLevelInfoManager* tables = CGLevelInfoManager::GetInstance();
  if (!tables || !tables->GetCampaignInfo(campaignId)) return 0;
  const auto& campaigns = Model()->m_playerInfo.m_levelProcess.m_campaigns;
  auto record = campaigns.find(campaignId);
  if (record == campaigns.end()) return 0;
  return std::max<int>(0, record->second.m_currentFloor);
}

void CampaignLayer::RemoveAll(std::vector<zivo::Node*>& nodes) {
  for (zivo::Node* node : nodes) Remove(node);
  nodes.clear();
}

// Setting the members to null makes a second call harmless, and lets EnterCampaign run its own
// removals straight after this.
void CampaignLayer::ClearCampaign() {
  Remove(m_title);
  Remove(m_rewardTitle);
  RemoveAll(m_floorNodes);
  Remove(m_resetButton);
  Remove(m_finishImage);
  for (CGRewardIcon* icon : m_rewardIcons) Remove(icon);
  m_rewardIcons.clear();
  m_title = nullptr;
  m_rewardTitle = nullptr;
  m_resetButton = nullptr;
  m_finishImage = nullptr;
}

// Replaces the title and the floor's contents itself, but adds the reward title and icons without
// removing earlier ones. Call it only when those are gone: onExit clears them before the next
// onEnter, and onWebReset clears them just before calling.
void CampaignLayer::EnterCampaign() {
  const CGCampaignInfo* campaign = CurrentCampaign();
  if (!campaign) return;
  Remove(m_title);
  m_title = CGStoryText::AddTitle(this, campaign->m_name);
  const int next = GetNextFloor(Model()->m_currentCampaignId);
  const int floors = campaign->GetFloorCount();
  if (m_fightButton) m_fightButton->setEnabled(next < floors);
  RemoveAll(m_floorNodes);
  Remove(m_resetButton);
  Remove(m_finishImage);
  m_resetButton = nullptr;
  m_finishImage = nullptr;
  // The contents below are placed in the frame's coordinates; without a frame the rewards are left
  // out too, and only the title and the button's state are updated.
  if (!m_frame) return;

  // Names a node and records it for RemoveAll. A null node is skipped, so one missing picture or
  // label does not stop the rest of the floor from showing.
  auto keep = [this](zivo::Node* node, const char* name) {
    if (!node) return;
    node->setName(name);
    m_floorNodes.push_back(node);
  };
  // The finished branch is also taken when the table has no floor at an index within the count.
  // The tip counts from one: index 2 of 5 floors is shown as 3 and 5.
  if (const CGCampaignFloor* floor = next < floors ? campaign->GetFloor(next) : nullptr) {
    std::string tip = CGTextFormatter::Format(TextString::GetTextString("CAMPAIGN_TIP_1"), next + 1, floors);
    if (tip.size() > kMaxTipLength) tip.resize(kMaxTipLength);
    keep(CGStoryText::AddLabel(m_frame, tip, 30, kTipColour, zivo::Vec2(0.5f, 0), 273, 182), "floorTip");
    keep(CGStoryText::AddLabel(m_frame, floor->m_name, 46, kFloorNameColour, kLowerLeft, 265, 99),
         "floorName");
    if (CardSprite* card = CardSprite::create(floor->m_icon)) {
      card->setCardSpriteType(CardSprite::E_TYPE_HEAD);
      card->setShowSmallBorder(false);
      card->setScale(0.5f);
      card->setPosition(203, 120);
      m_frame->addChild(card);
      keep(card, "floorCard");
    }
    if (zivo::Sprite* strip =
            CGStoryText::AddPicture(m_frame, "UI/ActivityMenu/img_csmBg.png", kCentre, 273, 40)) {
      // Turns the picture upside down; as its anchor is the centre, it stays at the same place.
      strip->setScaleY(-1);
      keep(strip, "apStrip");
    }
    if (zivo::Sprite* icon = CGStoryText::AddPicture(m_frame, "UI/MainMenu/xiezi.png", kCentre, 289, 40)) {
      icon->setScale(0.4f);
      keep(icon, "apIcon");
    }
    keep(CGStoryText::AddLabel(m_frame, CGTextFormatter::Format("%d", floor->m_ap), 22, kApColour, kCentre,
                               328, 40),
         "floorAp");
    keep(CGStoryText::AddLabel(m_frame, TextString::GetTextString("LEVEL_AP_COST"), 22, kApColour, kCentre,
                               234, 40),
         "apCaption");
  } else {
    // A day count of zero means the campaign cannot be reset. Otherwise the finish picture moves
    // up from 116 to 169 to leave room for the reset button at 64.
    const bool resettable = campaign->m_daycount != 0;
    m_finishImage = CGStoryText::AddPicture(m_frame, "UI/LevelMenu/CampaignFinish.png", kCentre, 273,
                                            resettable ? 169 : 116);
    if (m_finishImage) m_finishImage->setName("finishImage");
    if (resettable) {
      m_resetButton = CGControlButton::CreateWithImages(
          "UI/LevelMenu/ResetBtn1.png", "UI/LevelMenu/ResetBtn2.png", "UI/LevelMenu/ResetBtn3.png");
      if (m_resetButton) {
        m_resetButton->setPosition(273, 64);
        m_resetButton->setName("resetButton");
        m_resetButton->addTargetWithActionForControlEvents(this, &CampaignLayer::onClickReset,
                                                           zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
        m_frame->addChild(m_resetButton);
      }
    }
  }

  if (campaign->m_rewardShow && !campaign->m_rewardShow->m_rewards.empty()) {
    m_rewardTitle =
        CGStoryText::AddPicture(this, "UI/LevelMenu/tlt_awdActLst.png", zivo::Vec2(0.5f, 0), 320, 449);
    const auto& items = campaign->m_rewardShow->m_rewards;
    // At most five icons, at x 60, 165, 270, 375 and 480. Place and name come from the item's
    // index, so an icon that cannot be made leaves a gap and the others do not move up.
    for (size_t i = 0; i < std::min(items.size(), kShownRewards); ++i) {
      CGRewardIcon* icon = CGRewardIcon::create(items[i], true, this, 0, zivo::Color3B::white(), 25);
      if (!icon) continue;
      icon->setAnchorPoint(kLowerLeft);
      icon->setPosition(60 + 105 * static_cast<float>(i), 428);
      icon->setName("rewardIcon" + std::to_string(i));
      addChild(icon);
      m_rewardIcons.push_back(icon);
    }
  }
}

// Looks the floor up again instead of relying on what was drawn, so a tap with no floor left ends
// in the reset notice and not in a battle.
void CampaignLayer::onClickBattle(zivo::Ref*, unsigned) {
  CGPlayerClientInfoManager* model = Model();
  const CGCampaignInfo* campaign = CurrentCampaign();
  if (!campaign) return;
  const int next = GetNextFloor(model->m_currentCampaignId);
  const CGCampaignFloor* floor = campaign->GetFloor(next);
  LoginScene* scene = LoginScene::GetRunning();
  if (!floor) {
    LoginScene::ShowNotice("E_CAMPAIGN_NEED_RESET");
    return;
  }
  // Enough shows the refusal itself. The battle background is set only after this check, so a
  // refused tap leaves the model as it was.
  if (!CGApCheck::Enough(floor->m_ap)) return;
  model->m_currentBattleBackGround = campaign->m_backGround;
  if (scene) scene->EnterLayer(GetOwnLayer(), LoginScene::kBattleScreen, nullptr, false);
}

void CampaignLayer::onClickReset(zivo::Ref*, unsigned) {
  PackageMessageCampaignReset request;
  request.m_campaignId = Model()->m_currentCampaignId;
  WebClient::GetInstance()->send(&request, this, &CampaignLayer::onWebReset);
}

// A reply of another type, a null one or one with a non-zero code answers false and leaves both
// model and screen untouched. On success the order matters: EnterCampaign reads the next floor
// from the player info that ApplyReply has just been given.
bool CampaignLayer::onWebReset(PackageMessageReturn* reply) {
  auto* reset = dynamic_cast<PackageMessageReturnCampaignReset*>(reply);
  if (!reset || reset->m_iReturnCode != 0) return false;
  ApplyReply(*reset, Model()->m_playerInfo);
  ClearCampaign();
  EnterCampaign();
  return true;
}
