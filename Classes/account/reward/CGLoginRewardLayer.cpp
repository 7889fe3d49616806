/*
 * Lays out one page of up to seven login-reward days and plays a shrinking tick on the day that
 * equals the player's login count. UpdateReward clears the old page and builds a new one, hiding
 * today's tick until onAppeared reports that the popup is up; update then runs the animation and
 * stops itself. The page may be built before or after the popup appears, and m_appeared joins the
 * two cases. OK prefers the close callback and otherwise uses up a script handler that this layer
 * must release.
 */
#include "account/reward/CGLoginRewardLayer.h"

#include <string>

#include "common/CGTextFormatter.h"
#include "core/app/CGScriptBridge.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/reward/CGReward.h"
#include "core/reward/CGRewardManager.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGRewardIcon.h"
#include "ui/widget/CGVisibleArea.h"

namespace {

// Four slots in the upper row and three in the lower, 134 apart. The lower row starts 67 further
// right, half a step, so it sits centred under the upper one.
const float kSlotX[CGLoginRewardLayer::kSlots] = {60, 194, 328, 462, 127, 261, 395};
const float kSlotY[CGLoginRewardLayer::kSlots] = {648, 648, 648, 648, 444, 444, 444};
const zivo::Color3B kNextDayColor(253, 137, 64);
const zivo::Color3B kDayColor(79, 47, 6);

zivo::Sprite* AddSprite(zivo::Node* parent, const char* image, float x, float y) {
  zivo::Sprite* sprite = zivo::Sprite::create(image);
  if (!sprite) return nullptr;
  sprite->setPosition(x, y);
  parent->addChild(sprite);
  return sprite;
}

}  // namespace

CGLoginRewardLayer* CGLoginRewardLayer::create() {
  auto* layer = new CGLoginRewardLayer();
  return zivo::finishCreate(layer, layer->init());
}

CGLoginRewardLayer::~CGLoginRewardLayer() { ReleaseScriptHandler(); }

bool CGLoginRewardLayer::init() {
  if (!CGPopupLayer::init()) return false;
  zivo::Sprite* panel = zivo::Sprite::create("UI/Common/gonggao.png");
  if (!panel) return false;
  panel->setPosition(CGVisibleCentre());
  panel->setName("loginRewardPanel");
  addChild(panel);
  m_panel = panel;
  AddSprite(panel, "UI/Common/LoginRewardLogo.png", 307, 774);
  AddSprite(panel, "UI/Common/LoginRewardWord.png", 307, 229);
  m_okButton = CGControlButton::CreateWithImages("UI/Common/OKBtn1.png", "UI/Common/OKBtn2.png",
                                                 "UI/Common/OKBtn1.png");
  if (!m_okButton) return false;
  m_okButton->setTouchPriority(kTouchPriority);
  m_okButton->setPosition(307, 53);
  m_okButton->setName("okButton");
  m_okButton->addTargetWithActionForControlEvents(this, &CGLoginRewardLayer::onClickOk,
                                                  zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  panel->addChild(m_okButton);
  setTouchEnabled(true);
  return true;
}

// Gives the index of an entry, not a day. The bounds are inclusive: 14 logins still give 7, and 15
// give 14. The index moves on by seven each time while the login ranges grow wider.
int CGLoginRewardLayer::FirstEntry(int logins) {
  if (logins <= 7) return 0;
  if (logins <= 14) return 7;
  if (logins <= 30) return 14;
  if (logins <= 65) return 21;
  if (logins <= 130) return 28;
  return 35;
}

void CGLoginRewardLayer::ClearPage() {
  // Today's tick is one of these nodes, so below it is just forgotten and not removed a second
  // time. The login count is kept outside the list and needs its own removal.
  for (zivo::Node* node : m_pageNodes) node->removeFromParent();
  m_pageNodes.clear();
  if (m_loginCount) m_loginCount->removeFromParent();
  m_loginCount = nullptr;
  m_todayTick = nullptr;
  m_animating = false;
  unscheduleUpdate();
}

bool CGLoginRewardLayer::UpdateReward() {
  ClearPage();
  const CGPlayerInfo& player = CGPlayerClientInfoManager::Instance()->m_playerInfo;
  const int logins = player.m_baseInfo.m_totalLogin;
  if (zivo::LabelAtlas* count = zivo::LabelAtlas::create(std::to_string(logins), "fonts/number2.plist")) {
    count->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
    count->setScale(2);
    count->setColor(kNextDayColor);
    count->setPosition(432, 229);
    count->setName("loginCount");
    m_panel->addChild(count);
    m_loginCount = count;
  }
  const CGRewardManager* rules = CGRewardManager::GetInstance();
  CGReward* rule = rules ? rules->GetRewardByType(kRuleType) : nullptr;
  CGRewardInfo next;
  CGReward::SRewardProgress progress;
  // The login count has already been drawn at this point, so a false result here leaves a page
  // with the number but no days.
  if (!rule || !rule->CheckNextReward(player, next, progress)) return false;

  const int first = FirstEntry(logins);
  bool nextDayMarked = false;
  // Stops early when the rule runs out of entries, so the last page may have empty slots.
  for (int slot = 0; slot < kSlots && first + slot < rule->GetEntryCount(); ++slot) {
    const CGRewardInfo& entry = *rule->GetEntry(first + slot);
    const float x = kSlotX[slot];
    const float y = kSlotY[slot];
    const std::string suffix = std::to_string(slot);
    // Shows just the first reward of the day. A day without rewards gets no icon but still has its
    // label and, once reached, its tick.
    if (!entry.GetRewards().empty()) {
      if (CGRewardIcon* icon = CGRewardIcon::create(entry.GetRewards().front(), true, this, kTouchPriority,
                                                    zivo::Color3B::black(), 25)) {
        icon->setPosition(x, y);
        icon->setName("dayIcon" + suffix);
        m_panel->addChild(icon);
        m_pageNodes.push_back(icon);
      }
    }
    char dayText[kDayTextSize];
    CGTextFormatter::FormatTo(dayText, sizeof dayText, TextString::GetTextString("DAY_COUNT"),
                              entry.m_param1);
    if (zivo::LabelTTF* day = zivo::LabelTTF::create(dayText, kFontName, 36)) {
      // Marks the first day in slot order that lies beyond the login count. With 3 logins and days
      // 3, 5 and 7 on the page, day 5 gets the orange colour and day 7 the ordinary one.
      const bool isNextDay = !nextDayMarked && entry.m_param1 > logins;
      nextDayMarked = nextDayMarked || isNextDay;
      day->setColor(isNextDay ? kNextDayColor : kDayColor);
      day->setPosition(x + 48, y + 24);
      day->setName("day" + suffix);
      m_panel->addChild(day);
      m_pageNodes.push_back(day);
    }
    // A day not yet reached is finished here, without a tick.
    if (logins < entry.m_param1) continue;
    zivo::Sprite* tick = zivo::Sprite::create("UI/Common/gou.png");
    if (!tick) continue;
    tick->setPosition(x + 48, y - 49);
    tick->setName("dayTick" + suffix);
    m_panel->addChild(tick, 1);
    m_pageNodes.push_back(tick);
    // An exact match is today's reward. Its tick starts hidden so that the animation is not seen
    // before the popup is up; ticks of earlier days are visible from the start.
    if (logins == entry.m_param1) {
      tick->setVisible(false);
      m_todayTick = tick;
      m_animating = true;
      m_elapsed = 0;
      scheduleUpdate();
    }
  }
  // Covers a page rebuilt while the popup is already showing, when onAppeared has run and will not
  // reveal the new tick.
  if (m_appeared && m_todayTick) m_todayTick->setVisible(true);
  // Above 90 logins the result is false although the page has been built in full.
  return logins <= kMaxShownLogins;
}

void CGLoginRewardLayer::onAppeared() {
  m_appeared = true;
  if (m_todayTick) m_todayTick->setVisible(true);
}

// Time counts only after onAppeared, so a tick scheduled earlier still plays from its first frame.
void CGLoginRewardLayer::update(float delta) {
  if (!m_appeared || !m_animating || !m_todayTick) return;
  // A long frame counts as 0.08 seconds at most. A stall of half a second therefore cannot skip
  // the whole 0.4-second animation.
  m_elapsed += delta < kMaxFrameSeconds ? delta : kMaxFrameSeconds;
  if (m_elapsed <= kTickSeconds) {
    // The scale falls evenly from 10 to 1: at 0.2 seconds it is 10 - 9 * 0.2 / 0.4 = 5.5.
    m_todayTick->setScale(kTickStartScale - (kTickStartScale - 1) * m_elapsed / kTickSeconds);
    return;
  }
  m_todayTick->setScale(1);
  m_animating = false;
  unscheduleUpdate();
}

void CGLoginRewardLayer::onExit() {
  m_appeared = false;
  CGPopupLayer::onExit();
}

void CGLoginRewardLayer::SetCallback_lua(int handler) {
  // The earlier handler is given back before its number is overwritten, or it could no longer be
  // released. Zero and negative values are stored as 0, meaning no handler.
  ReleaseScriptHandler();
  m_scriptHandler = handler > 0 ? handler : 0;
}

void CGLoginRewardLayer::ReleaseScriptHandler() {
  const int handler = m_scriptHandler;
  // Cleared before the release, so a repeated call, such as the one in the destructor, finds 0 and
  // does not release the same handler twice.
  m_scriptHandler = 0;
  if (handler == 0) return;
  if (CGScriptBridge* bridge = CGScriptBridge::Get()) bridge->ReleaseHandler(handler);
}

void CGLoginRewardLayer::onClickOk(zivo::Ref*, unsigned) {
  // With a close callback set, the script handler is not called and stays held until it is
  // replaced or the layer is destroyed.
  if (const CommonCallBack* callback = GetCallback()) {
    callback->invoke(this);
    return;
  }
  const int handler = m_scriptHandler;
  // Taken out of the member before the call. If the script sets a new handler while it runs, that
  // one is stored untouched and this one is still released exactly once below.
  m_scriptHandler = 0;
  if (handler == 0) return;
  if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    bridge->CallHandlerWithArgs(handler, {});
    bridge->ReleaseHandler(handler);
  }
}
