/*
 * Runs the home screen as a set of parts whose frame is built once in init and filled on every
 * onEnter. Player data comes from the shared model and the schedule from CGSpecialLevelShow;
 * timers then drive the rest: exec turns the carousel through CGCardRing, execActivityMove and
 * execActivityTime scroll and label the activity banners, execEvent counts the event down. onExit
 * stops the timers and drops cards and banners, so each visit shows current data. Nodes hang under
 * their parents and the members only point at them, so removing a node and nulling its pointer go
 * together.
 */
#include "account/home/MainLayer.h"

#include <algorithm>
#include <string>

#include "account/home/CGActivityStatusText.h"
#include "account/home/CGCardRing.h"
#include "account/reward/CGLoginRewardLayer.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/records/CardWareInfo.h"
#include "common/CGTextFormatter.h"
#include "core/activity/CGActivityInfo.h"
#include "core/data/CGCommonConfig.h"
#include "core/event/CGSpecialLevelShow.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/reward/CGRewardManager.h"
#include "engine/base/Create.h"
#include "engine/control/ScrollView.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/detail/CGCardDetailLayer.h"
#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGNumberBadge.h"
#include "ui/widget/CardSprite.h"

namespace {

constexpr int kBagScreen = 54;
constexpr int kEnhanceScreen = 53;
constexpr int kStrategyScreen = 55;
constexpr int kGuideScreen = 71;
constexpr int kDailyRankScreen = 63;
constexpr int kRewardScreen = 39;
constexpr int kActivityScreen = 61;
constexpr int kWorkdayEventScreen = 75;
constexpr int kWeekendPVPScreen = 42;
// When the content offset passes one of these bounds, exec moves it back by kRingJump whole
// cycles. Whole cycles leave the picture unchanged, so the jump is not seen: with 15 cards it is
// 50 x 3210 = 160,500 points.
constexpr float kFarLeft = -990000;
constexpr float kFarRight = -10000;
constexpr float kRingJump = 50;
constexpr float kBannerX = 153.5f;
constexpr float kBannerY = 89.5f;
const zivo::Vec2 kBadgePosition(57, 45);

const zivo::Color3B kDarkText(39, 36, 35);
const zivo::Color3B kMultiplierColor(255, 255, 0);

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }
LoginScene* Scene() { return LoginScene::GetRunning(); }

const CGCommonConfig& Config() { return *CGCommonConfig::Create(); }

void Enter(int screen) {
  if (LoginScene* scene = Scene()) scene->EnterLayer(MainLayer::kScreenId, screen, nullptr, false);
}

zivo::Sprite* AddSprite(zivo::Node* parent, const std::string& image, float x, float y, const char* name) {
  zivo::Sprite* sprite = zivo::Sprite::create(image);
  if (!sprite) return nullptr;
  sprite->setPosition(x, y);
  sprite->setName(name);
  parent->addChild(sprite);
  return sprite;
}

// Takes the pointer by reference so that the caller's member is null afterwards; clearing twice,
// or before anything was built, does nothing.
template <class Node>
void RemoveNode(Node*& node) {
  if (node) node->removeFromParent();
  node = nullptr;
}

// Index 0 gives zhou1 and 4 gives zhou5; every other value, negative ones too, gives zhou6, so the
// table is never read out of range.
const char* WeekdayImage(int weekday) {
  static const char* const images[] = {"UI/Event/zhou1.png", "UI/Event/zhou2.png", "UI/Event/zhou3.png",
                                       "UI/Event/zhou4.png", "UI/Event/zhou5.png"};
  return weekday >= 0 && weekday < 5 ? images[weekday] : "UI/Event/zhou6.png";
}

std::string EventImage(int type) {
  if (type < 1 || type > 4) return "UI/Event/event0.png";
  return "UI/Event/event" + std::to_string(type) + ".png";
}

}  // namespace

MainLayer* MainLayer::create() {
  auto* layer = new MainLayer();
  return zivo::finishCreate(layer, layer->init());
}

MainLayer::~MainLayer() = default;

// Only the lasting nodes are made here; cards, banners and badges wait for onEnter. A button that
// cannot be created does not stop the screen, but a missing carousel makes init fail, since
// InitCard and exec use it without a test.
bool MainLayer::init() {
  if (!CGScreenLayer::init()) return false;
  m_bagButton = AddButton("UI/MainMenu/ShengJiBtn", 8, 186, &MainLayer::onClickShengJi, "bagButton");
  m_enhanceButton =
      AddButton("UI/MainMenu/HeChengBtn", 114, 186, &MainLayer::onClickHeCheng, "enhanceButton");
  m_strategyButton = AddButton("UI/MainMenu/BingFaBtn", 220, 186, &MainLayer::onClickBinFa, "strategyButton");
  AddButton("UI/MainMenu/JiaoYiBtn", 326, 186, &MainLayer::onClickJiaoYi, "guideButton");
  AddButton("UI/MainMenu/JingJiBtn", 432, 186, &MainLayer::onClickJingJi, "dailyRankButton");
  m_rewardButton = AddButton("UI/MainMenu/JiangLiBtn", 538, 186, &MainLayer::onClickJiangLi, "rewardButton");

  const char* eventImage = "UI/Event/event_bgL.png";
  m_eventButton = CGControlButton::CreateWithImages(eventImage, "", eventImage);
  if (m_eventButton) {
    m_eventButton->setAnchorPoint(zivo::Vec2(0, 0));
    m_eventButton->setPosition(14, 265);
    m_eventButton->setName("eventButton");
    m_eventButton->addTargetWithActionForControlEvents(this, &MainLayer::onClickEvent,
                                                       zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    addChild(m_eventButton);
  }
  const char* activityImage = "UI/Event/event_bgR.png";
  m_activityButton = CGControlButton::CreateWithImages(activityImage, "", activityImage);
  if (m_activityButton) {
    m_activityButton->setAnchorPoint(zivo::Vec2(0, 0));
    m_activityButton->setPosition(323, 265);
    // Stays disabled until InitActivity has run through with a strip to fill.
    m_activityButton->setEnabled(false);
    m_activityButton->setName("activityButton");
    m_activityButton->addTargetWithActionForControlEvents(this, &MainLayer::onClickActivity,
                                                          zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    addChild(m_activityButton);
    m_activityStrip = zivo::ScrollView::create(zivo::Size(276, kBannerHeight));
    if (m_activityStrip) {
      m_activityStrip->setBounceable(false);
      m_activityStrip->setClippingToBounds(true);
      m_activityStrip->setTouchEnabled(false);
      m_activityStrip->setPosition(15, 17);
      m_activityStrip->setName("activityStrip");
      m_activityButton->addChild(m_activityStrip);
    }
  }

  m_carousel = zivo::ScrollView::create(zivo::Size(640, 350));
  if (!m_carousel) return false;
  m_carousel->setAnchorPoint(zivo::Vec2(0, 0));
  m_carousel->setContentSize(zivo::Size(CGCardRing::kContentWidth, 350));
  m_carousel->setContentOffset(zivo::Vec2(-CGCardRing::kContentWidth / 2, 0));
  m_carousel->setDirection(zivo::ScrollView::E_DIRECTION_HORIZONTAL);
  m_carousel->setBounceable(false);
  m_carousel->setClippingToBounds(true);
  m_carousel->setTouchPriority(-1);
  m_carousel->setPosition(0, 453);
  m_carousel->setName("carousel");
  addChild(m_carousel);
  return true;
}

CGControlButton* MainLayer::AddButton(const char* base, float x, float y,
                                      void (MainLayer::*handler)(zivo::Ref*, unsigned), const char* name) {
  const std::string stem(base);
  CGControlButton* button = CGControlButton::CreateWithImages(stem + "1.png", stem + "2.png", stem + "3.png");
  if (!button) return nullptr;
  button->setAnchorPoint(zivo::Vec2(0, 0));
  button->setPosition(x, y);
  button->setName(name);
  button->addTargetWithActionForControlEvents(this, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  addChild(button);
  return button;
}

void MainLayer::onEnter() {
  CGScreenLayer::onEnter();
  LoginScene* scene = Scene();
  if (scene) scene->ShowBG(1);
  InitCard();
  InitJiangli();
  RefreshCanExchangeNumber();
  InitEvent();
  InitActivity();
  schedule(&MainLayer::execActivityMove, kTick);
  schedule(&MainLayer::execActivityTime, 1);
  // Starting with the full idle time makes the carousel turn from the first tick instead of
  // waiting three seconds.
  m_idleTime = kIdleSeconds;
  m_pauseTime = 0;
  schedule(&MainLayer::exec, kTick);
  if (!scene) return;
  // The login reward and the other follow-ups wait until the tutorial is finished; until then the
  // login reward flag stays set for a later visit.
  if (Model()->IsTutorialFinished()) {
    scene->CloseTutorial();
    CheckRewardLoginAndBillboard();
    CheckClearCache();
    scene->ShowFloatButton(100, 30, true);
    scene->checkPayedMoney();
  } else {
    scene->ShowTutorial();
    if (m_bagButton) scene->AddTutorialListener(m_bagButton);
    if (m_enhanceButton) scene->AddTutorialListener(m_enhanceButton);
  }
}

// Undoes onEnter. The timers must stop and the lists must empty together with their nodes;
// ClearEvent also stops execEvent. The weekday badge stays until InitEvent replaces it, and the
// scroll position is kept, so the activity strip goes on where it stopped.
void MainLayer::onExit() {
  if (LoginScene* scene = Scene()) {
    scene->ShowBG(0);
    scene->ShowFloatButton(100, 30, false);
  }
  RemoveLoginReward();
  RemoveCards();
  unschedule(&MainLayer::execActivityTime);
  unschedule(&MainLayer::execActivityMove);
  unschedule(&MainLayer::exec);
  ClearActivity();
  ClearEvent();
  CGScreenLayer::onExit();
}

// ---- buttons

bool MainLayer::IsOpen(int openLevel) {
  // The level itself counts as open: with openLevel 10, level 10 passes and level 9 gets the
  // notice.
  if (Model()->m_playerInfo.m_baseInfo.m_level >= openLevel) return true;
  char text[CGActivityStatusText::kTextSize];
  CGTextFormatter::FormatTo(text, sizeof text, TextString::GetTextString("LEVEL_OPEN_TIP"), openLevel);
  if (LoginScene* scene = Scene()) scene->MessageBox(MessageBoxInfo::E_NOTICE, text);
  return false;
}

void MainLayer::EnterFromLevel(int screen, int openLevel) {
  if (IsOpen(openLevel)) Enter(screen);
}

void MainLayer::onClickShengJi(zivo::Ref*, unsigned) { Enter(kBagScreen); }
void MainLayer::onClickHeCheng(zivo::Ref*, unsigned) { Enter(kEnhanceScreen); }
void MainLayer::onClickBinFa(zivo::Ref*, unsigned) {
  EnterFromLevel(kStrategyScreen, Config().m_strategyOpenLevel);
}
void MainLayer::onClickJiaoYi(zivo::Ref*, unsigned) {
  EnterFromLevel(kGuideScreen, Config().m_tradeOpenLevel);
}
void MainLayer::onClickJingJi(zivo::Ref*, unsigned) {
  EnterFromLevel(kDailyRankScreen, Config().m_dailyRankOpenLevel);
}

void MainLayer::onClickJiangLi(zivo::Ref*, unsigned) {
  Model()->m_resetRewardLayerOffset = true;
  Enter(kRewardScreen);
}

void MainLayer::onClickEvent(zivo::Ref*, unsigned) {
  LoginScene* scene = Scene();
  if (!scene || !scene->CheckIsBagFull(true, true)) return;
  if (!IsOpen(Config().m_eventOpenLevel)) return;
  // InitEvent chose the banner by the same flag, so picture and target screen agree. The refresh
  // flag is set before Enter, so it is in the shared model when the next screen opens.
  if (m_eventIsWorkday) {
    Model()->m_refreshBossPlayer = true;
    Enter(kWorkdayEventScreen);
  } else {
    Model()->m_refreshPVPPlayer = true;
    Enter(kWeekendPVPScreen);
  }
}

void MainLayer::onClickActivity(zivo::Ref*, unsigned) { Enter(kActivityScreen); }

// ---- carousel

bool MainLayer::CardGreater(const cardbattle::CardInfo& a, const cardbattle::CardInfo& b) {
  // Strictly greater, as std::stable_sort requires; equal powers compare false both ways and keep
  // the order in which InitCard collected them.
  return cardbattle::CardBaseInfo::GetCardPower(a) > cardbattle::CardBaseInfo::GetCardPower(b);
}

void MainLayer::InitCard() {
  // Also run by onExit, but needed here too: the loop below appends, and a second call would
  // double the cards.
  RemoveCards();
  for (const auto& [uid, card] : Model()->m_playerInfo.m_vectorCardsInfo) m_cards.push_back(card);
  std::stable_sort(m_cards.begin(), m_cards.end(), &MainLayer::CardGreater);
  if (m_cards.size() > static_cast<size_t>(kMaxCards)) m_cards.resize(kMaxCards);
  // One empty slot per card: index i means the same card in m_cards and m_cardSprites, and the
  // sprites are made by CheckCreateCard when they first come into view.
  m_cardSprites.assign(m_cards.size(), nullptr);
  const CGCardRing ring(static_cast<int>(m_cards.size()));
  m_cycleWidth = static_cast<int>(ring.GetCycleWidth());
  if (ring.IsRing()) {
    m_carousel->setContentSize(zivo::Size(CGCardRing::kContentWidth, m_carousel->getViewSize().height));
    m_carousel->setContentOffset(zivo::Vec2(ring.StartOffset(), 0));
  } else {
    m_carousel->setContentSize(m_carousel->getViewSize());
    m_carousel->setContentOffset(zivo::Vec2(0, 0));
  }
  UpdateCard();
}

// Makes the sprite of one card at most once. If creation fails the slot stays null and the next
// UpdateCard that shows the card tries again. The carousel holds the sprite as a child; the slot
// is only a pointer.
void MainLayer::CheckCreateCard(int index) {
  if (m_cardSprites[index]) return;
  const cardbattle::CardInfo& card = m_cards[index];
  cardbattle::CardWareInfo ware;
  // Only the CardInfo part is copied; the fields that CardWareInfo adds keep their initial values.
  static_cast<cardbattle::CardInfo&>(ware) = card;
  CardSprite* sprite = CardSprite::create(ware);
  if (!sprite) return;
  // Taken from the first sprite with a width and then kept: a sprite 352 wide gives 176 / 352 =
  // 0.5, which UpdateCard multiplies by the place's factor.
  if (m_cardScale == 0 && sprite->getContentSize().width > 0)
    m_cardScale = kCardWidth / sprite->getContentSize().width;
  sprite->setShowShadow(true);
  sprite->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
  sprite->setName("card" + std::to_string(index));
  sprite->addTargetWithActionForControlEvents(this, &MainLayer::onCardClicked,
                                              zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_carousel->addChild(sprite);
  m_cardSprites[index] = sprite;
}

// Lays the cards out for the current offset. Cards out of view are hidden, not removed, so coming
// back costs no new sprite. At the start offset with 15 cards just cards 0, 1 and 14 are in view,
// so three sprites are made instead of 15.
void MainLayer::UpdateCard() {
  const CGCardRing ring(static_cast<int>(m_cards.size()));
  const std::vector<CGCardRing::Place> places = ring.Places(m_carousel->getContentOffset().x);
  for (size_t i = 0; i < places.size(); ++i) {
    const CGCardRing::Place& place = places[i];
    if (!place.visible) {
      if (m_cardSprites[i]) m_cardSprites[i]->setVisible(false);
      continue;
    }
    CheckCreateCard(static_cast<int>(i));
    CardSprite* sprite = m_cardSprites[i];
    if (!sprite) continue;
    sprite->setVisible(true);
    sprite->setPosition(place.x, kCardY);
    sprite->setScale(m_cardScale * place.factor);
  }
}

void MainLayer::RemoveCards() {
  for (CardSprite*& sprite : m_cardSprites) RemoveNode(sprite);
  m_cardSprites.clear();
  m_cards.clear();
}

// Null for an index out of range and also for a card that has not yet been in view.
CardSprite* MainLayer::GetCardSprite(int index) const {
  return index >= 0 && index < static_cast<int>(m_cardSprites.size()) ? m_cardSprites[index] : nullptr;
}

// One tick of the carousel. A drag sets the idle time back to 0, so turning resumes no sooner than
// three seconds after it ends; a pause runs down even during a drag. UpdateCard runs at the end in
// every case, because a drag moves the offset too.
void MainLayer::exec(float delta) {
  if (m_carousel->isDragging()) {
    m_idleTime = 0;
  } else {
    m_idleTime += delta;
    const float offset = m_carousel->getContentOffset().x;
    // Tested only while nobody drags, so the offset does not jump under the finger.
    if (offset > kFarRight) {
      m_carousel->setContentOffset(zivo::Vec2(offset - kRingJump * static_cast<float>(m_cycleWidth), 0));
    } else if (offset < kFarLeft) {
      m_carousel->setContentOffset(zivo::Vec2(offset + kRingJump * static_cast<float>(m_cycleWidth), 0));
    }
  }
  if (m_pauseTime > 0) {
    m_pauseTime -= delta;
  } else if (m_idleTime >= kIdleSeconds) {
    // The step must not exceed one point: IsPausePoint looks for a whole-number match and a longer
    // step could pass over it. With 4 cards the ring starts at -499,584 and pauses after 212 steps
    // at -499,796, where -499,796 + 320 is -2334 x 214.
    const float offset = m_carousel->getContentOffset().x - 1;
    m_carousel->setContentOffset(zivo::Vec2(offset, 0));
    if (CGCardRing::IsPausePoint(offset)) m_pauseTime = kPauseSeconds;
  }
  UpdateCard();
}

void MainLayer::onCardClicked(zivo::Ref* sender, unsigned) {
  const auto found = std::find(m_cardSprites.begin(), m_cardSprites.end(), sender);
  if (found == m_cardSprites.end()) return;
  const cardbattle::CardInfo& card = m_cards[found - m_cardSprites.begin()];
  RemoveCardDetail();
  CGCardDetailLayer* detail = CGCardDetailLayer::create();
  if (!detail) return;
  detail->setParam(&card, this, &MainLayer::onCardDetailCallBack);
  detail->setName("cardDetail");
  addChild(detail, kCardDetailZOrder);
  m_cardDetail = detail;
}

bool MainLayer::onCardDetailCallBack(void*) {
  RemoveCardDetail();
  return true;
}

void MainLayer::RemoveCardDetail() { RemoveNode(m_cardDetail); }

// ---- badges

void MainLayer::InitJiangli() {
  CGPlayerClientInfoManager* model = Model();
  if (const CGRewardManager* rewards = CGRewardManager::GetInstance()) {
    rewards->CheckAllNextReward(model->m_playerInfo, model->m_nextRewards);
  }
  CGNumberBadge::Show(m_rewardBadge, m_rewardButton, model->size_achievedReward(), kBadgePosition, 1,
                      "rewardBadge");
}

void MainLayer::RefreshCanExchangeNumber() {
  CGNumberBadge::Show(m_strategyBadge, m_strategyButton, Model()->CheckCanExchangeStrategyNumber(), kBadgePosition,
                      1, "strategyBadge");
}

// ---- event banner

void MainLayer::InitEvent() {
  ClearEvent();
  // ClearEvent leaves the weekday badge alone, so it is removed here or a second visit would stack
  // two.
  RemoveNode(m_weekdayBadge);
  if (!m_eventButton) return;
  std::string title;
  CGDateTime start;
  bool workday = true;
  int type = 0;
  const CGSpecialLevelShow* schedule = CGSpecialLevelShow::GetInstance();
  const bool running = schedule && schedule->GetCurrentShow(title, start, m_eventEnd, workday, type);
  // With no schedule or no running event the flag is true, which gives the workday banner, no
  // countdown and the workday screen on a click.
  m_eventIsWorkday = !running || workday;
  m_eventBanner =
      AddSprite(m_eventButton, m_eventIsWorkday ? std::string("UI/Event/event_temp.png") : EventImage(type),
                kBannerX, kBannerY, "eventBanner");
  if (!m_eventIsWorkday) {
    // Called once by hand so the countdown appears now and not a second later. Below, this-> is
    // needed because the local variable schedule hides the method of that name.
    execEvent(0);
    this->schedule(&MainLayer::execEvent, 1);
    m_eventScheduled = true;
  }
  m_weekdayBadge = AddSprite(m_eventButton, WeekdayImage(CGDateTime::getCurrentServerDatetime().m_wday), 31,
                             136, "weekdayBadge");
  if (m_weekdayBadge) m_weekdayBadge->setAnchorPoint(zivo::Vec2(0, 0));
}

void MainLayer::execEvent(float) {
  long long seconds = m_eventEnd.GetTime_t() - CGDateTime::getCurrentServerTime();
  // Past the end the countdown stays at zero; the banner is not changed until InitEvent runs
  // again.
  if (seconds < 0) seconds = 0;
  const std::string text = CGActivityStatusText::Countdown("EVENT_MAIN_TIME", seconds);
  if (m_eventCountdown) {
    m_eventCountdown->setString(text);
    return;
  }
  m_eventCountdown = zivo::LabelTTF::create(text, kFontName, 24);
  if (!m_eventCountdown || !m_eventButton) return;
  m_eventCountdown->setHorizontalAlignment(zivo::E_ALIGN_LEFT);
  m_eventCountdown->setAnchorPoint(zivo::Vec2(1, 0));
  m_eventCountdown->setPosition(219, 32);
  m_eventCountdown->setColor(kDarkText);
  m_eventCountdown->setName("eventCountdown");
  m_eventButton->addChild(m_eventCountdown);
}

void MainLayer::ClearEvent() {
  RemoveNode(m_eventBanner);
  RemoveNode(m_eventCountdown);
  if (m_eventScheduled) unschedule(&MainLayer::execEvent);
  m_eventScheduled = false;
}

// ---- activity banners

void MainLayer::InitActivity() {
  ClearActivity();
  if (!m_activityStrip || !m_activityButton) return;
  const CGSpecialLevelShow* schedule = CGSpecialLevelShow::GetInstance();
  const int count = schedule ? schedule->size_activityInfoes() : 0;
  for (int i = 0; i < count; ++i) {
    const CGActivityInfo& activity = schedule->m_activityInfoes[i];
    zivo::Sprite* banner = zivo::Sprite::create("UI/Activity/" + activity.m_bigicon);
    // An activity without a picture is skipped, so banner and activity numbers can differ: if the
    // picture of activity 1 of three is missing, m_bannerActivities is {0, 2}. Both lists grow
    // together.
    if (!banner) continue;
    banner->setAnchorPoint(zivo::Vec2(0, 0));
    banner->setName("activityBanner" + std::to_string(i));
    if (activity.m_type != CGActivityInfo::E_REPEATING) {
      // m_param1 is in hundredths: 150 gives X1.5.
      const std::string multiplier =
          CGTextFormatter::Format("X%.1f", static_cast<double>(activity.m_param1) / 100);
      if (zivo::LabelBMFont* label = zivo::LabelBMFont::create(multiplier, "fonts/number1.fnt")) {
        label->setScale(0.7f);
        label->setColor(kMultiplierColor);
        label->setPosition(activity.m_type == 4 ? 100 : 50, 124);
        label->setName("activityMultiplier" + std::to_string(i));
        banner->addChild(label);
      }
    }
    m_activityStrip->addChild(banner);
    m_activityBanners.push_back(banner);
    m_bannerActivities.push_back(i);
  }
  // Both are run once at once, otherwise the banners would lie on top of each other and without
  // status text until the timers fire.
  execActivityMove(0);
  execActivityTime(0);
  m_activityButton->setEnabled(true);
}

void MainLayer::ClearActivity() {
  // Labels are children of the banners, so they go first; after their banners are gone these
  // pointers could name freed labels.
  RemoveActivityLabels();
  for (zivo::Sprite*& banner : m_activityBanners) RemoveNode(banner);
  m_activityBanners.clear();
  m_bannerActivities.clear();
}

void MainLayer::RemoveActivityLabels() {
  for (zivo::Node*& label : m_activityLabels) RemoveNode(label);
  m_activityLabels.clear();
}

void MainLayer::execActivityMove(float delta) {
  const int height = static_cast<int>(kBannerHeight) * static_cast<int>(m_activityBanners.size());
  for (size_t i = 0; i < m_activityBanners.size(); ++i) {
    // Each banner sits one height above the one before, moved by the scroll, and wraps below the
    // strip when it passes the top. With three banners (456 high) and scroll 100 the places are
    // 100, 252 and 404 - 456 = -52, so banners 2 and 0 share the view.
    int v = (height == 0 ? m_activityScroll : m_activityScroll % height) +
            static_cast<int>(kBannerHeight) * static_cast<int>(i);
    if (v > height - kBannerHeight) v -= height;
    m_activityBanners[i]->setPosition(0, static_cast<float>(v));
  }
  if (m_activityPause > 0) {
    m_activityPause -= delta;
  } else {
    ++m_activityScroll;
    // A multiple of the banner height means one banner fills the strip exactly, which is when it
    // rests.
    if (m_activityScroll % static_cast<int>(kBannerHeight) == 0) m_activityPause = kPauseSeconds;
  }
}

void MainLayer::execActivityTime(float) {
  RemoveActivityLabels();
  const CGSpecialLevelShow* schedule = CGSpecialLevelShow::GetInstance();
  if (!schedule) return;
  const CGDateTime now = CGDateTime::getCurrentServerDatetime();
  const CGActivityPlayerInfo& claims = Model()->m_playerInfo.m_activityGetInfo;
  for (size_t i = 0; i < m_activityBanners.size(); ++i) {
    const int index = m_bannerActivities[i];
    // The schedule may hold fewer activities now than when the banners were built; such a banner
    // goes without a label.
    if (index >= schedule->size_activityInfoes()) continue;
    const std::string text = CGActivityStatusText::Text(schedule->m_activityInfoes[index], claims, now);
    zivo::LabelTTF* label = zivo::LabelTTF::create(text, kFontName, 22);
    if (!label) continue;
    label->setHorizontalAlignment(zivo::E_ALIGN_LEFT);
    label->setAnchorPoint(zivo::Vec2(0, 0));
    label->setPosition(96, 13);
    label->setColor(zivo::Color3B::black());
    label->setName("activityStatus" + std::to_string(index));
    m_activityBanners[i]->addChild(label, 1);
    m_activityLabels.push_back(label);
  }
}

// ---- login reward

void MainLayer::CheckRewardLoginAndBillboard() {
  RemoveLoginReward();
  CGPlayerClientInfoManager* model = Model();
  if (!model->m_bShowLoginRewardLayer) return;
  // Cleared before the pop-up is made, so it is tried once per set flag, even if creation or
  // UpdateReward fails.
  model->m_bShowLoginRewardLayer = false;
  CGLoginRewardLayer* popup = CGLoginRewardLayer::create();
  if (!popup || !popup->UpdateReward()) return;
  popup->SetCallback(this, &MainLayer::onRewardLoginLayerClose);
  popup->setName("loginReward");
  addChild(popup);
  m_loginReward = popup;
}

bool MainLayer::onRewardLoginLayerClose(void*) {
  // Ending the pop-up is left to Disappear; dropping the pointer keeps RemoveLoginReward from
  // touching it afterwards.
  if (m_loginReward) m_loginReward->Disappear();
  m_loginReward = nullptr;
  return true;
}

void MainLayer::RemoveLoginReward() { RemoveNode(m_loginReward); }

void MainLayer::CheckClearCache() {
  CGPlayerClientInfoManager* model = Model();
  if (!model->m_bClearCache) return;
  model->m_bClearCache = false;
  if (LoginScene* scene = Scene()) scene->ClearCache();
}
