/*
 * Builds the hub frame's nodes and keeps them in step with the player model. UpdatePlayerInfo
 * tears down and rebuilds the top bar from the model, while the AP and PP numbers stay and are
 * rolled by exec until they match. execAP refreshes the model each second and counts towards the
 * next notice request; a reply goes through onWebNoticeReturn into m_notices, from which
 * UpdateTips feeds the ticker. Navigation and message boxes go through the running LoginScene.
 * Node pointers here are plain and owned by the node tree, so removing a node has to clear its
 * field too.
 */
#include "account/hub/MainBGLayer.h"

#include <cstdlib>

#include "account/hub/CGNoticeText.h"
#include "common/CGTextFormatter.h"
#include "core/data/CGCommonConfig.h"
#include "core/message/AccountMessages.h"
#include "core/player/CGEnergyRegen.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/table/CGPlayerExpConfig.h"
#include "core/table/CGVipManager.h"
#include "engine/base/Create.h"
#include "engine/control/ScrollView.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/detail/CGCardDetailLayer.h"
#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/text/TipsTextManager.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGNumberBadge.h"
#include "ui/widget/CLabelRichText.h"
#include "ui/widget/CardSprite.h"
#include "ui/widget/CardVipLevelSprite.h"

namespace {

// Screen numbers that Enter passes to LoginScene::EnterLayer.
constexpr int kHomeScreen = 4;
constexpr int kCampaignScreen = 5;
constexpr int kLineupScreen = 21;
constexpr int kMailScreen = 34;
constexpr int kMenuScreen = 48;
constexpr int kPayScreen = 62;
constexpr int kShopScreen = 73;
constexpr size_t kOfferTextSize = 256;
// The background lies behind the frame images, and both lie behind the buttons, bars and labels
// added at order 0. A background swapped in later therefore still ends up at the bottom.
constexpr int kBackgroundZ = -4;
constexpr int kFrameZ = -2;
const zivo::Vec2 kBadgePosition(60, 70);

const zivo::Color3B kBarText(234, 240, 196);
const zivo::Color3B kPaleText(227, 215, 163);
const zivo::Color3B kGoldText(242, 241, 239);
const zivo::Color3B kMoneyText(254, 240, 191);
const zivo::Color3B kTicketText(207, 235, 195);

const char* const kNumber1Font = "fonts/number1.fnt";
const char* const kNumber1Map = "fonts/number1.plist";
const char* const kNumber2Map = "fonts/number2.plist";

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }
CGPlayerBaseInfo& Base() { return Model()->m_playerInfo.m_baseInfo; }
LoginScene* Scene() { return LoginScene::GetRunning(); }

// Does nothing when no LoginScene is running.
void Enter(int screen) {
  if (LoginScene* scene = Scene()) scene->EnterLayer(-1, screen, nullptr, false);
}

// Without a VIP table the result is a default CGVipInfo, so callers can read the AP and PP maxima
// without a check of their own.
CGVipInfo VipInfo(int vip) {
  const CGVipManager* vips = CGVipManager::GetInstance();
  return vips ? vips->getVipInfo(vip) : CGVipInfo();
}

// A label placed by its anchor, or null when its font is missing.
template <class Label>
Label* Place(Label* label, zivo::Node* parent, const zivo::Vec2& anchor, float x, float y,
             const zivo::Color3B& color, float scale, const char* name) {
  // Lets callers pass the result of a create call straight in; the null then ends up in their
  // field, where Remove accepts it.
  if (!label) return nullptr;
  label->setAnchorPoint(anchor);
  label->setPosition(x, y);
  label->setColor(color);
  label->setScale(scale);
  label->setName(name);
  parent->addChild(label);
  return label;
}

zivo::Sprite* AddSprite(zivo::Node* parent, const char* image, const zivo::Vec2& anchor, float x, float y,
                        int z, const char* name = "") {
  // A missing image gives null and adds nothing. The bars may therefore be null, which CutBar
  // allows for.
  zivo::Sprite* sprite = zivo::Sprite::create(image);
  if (!sprite) return nullptr;
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(x, y);
  sprite->setName(name);
  parent->addChild(sprite, z);
  return sprite;
}

// Takes the pointer by reference so that the caller's field is null afterwards. A second call is
// then harmless, and code that tests the field knows the node has gone.
template <class Node>
void Remove(Node*& node) {
  if (node) node->removeFromParent();
  node = nullptr;
}

// Cuts a bar to `width` points of its texture from the left.
void CutBar(zivo::Sprite* bar, float width) {
  if (bar) bar->setTextureRect(zivo::Rect(0, 0, width, MainBGLayer::kBarHeight));
}

// The filled part of a bar, held within 0 and 1: 30 of 120 gives 0.25 and 130 of 120 gives 1. With
// a maximum of 0 or less there is nothing to divide by, so a positive value counts as full and
// anything else as empty.
float Share(int value, int maximum) {
  if (maximum <= 0) return value > 0 ? 1.0f : 0.0f;
  float share = static_cast<float>(value) / static_cast<float>(maximum);
  return share < 0 ? 0 : (share > 1 ? 1 : share);
}

template <class... Args>
std::string Offer(const char* key, const Args&... args) {
  char text[kOfferTextSize];
  CGTextFormatter::FormatTo(text, sizeof text, TextString::GetTextString(key), args...);
  return text;
}

}  // namespace

MainBGLayer* MainBGLayer::create() {
  auto* layer = new MainBGLayer();
  return zivo::finishCreate(layer, layer->init());
}

MainBGLayer::~MainBGLayer() = default;

// Creates the nodes that last as long as the layer. What depends on the player's data is added
// later by UpdatePlayerInfo, which onEnter calls.
bool MainBGLayer::init() {
  if (!zivo::Layer::init()) return false;
  ShowNormalBG();
  AddSprite(this, "UI/MainMenu/bgup.png", zivo::Vec2(0, 1), 0, 960, kFrameZ);
  AddSprite(this, "UI/MainMenu/bgdown.png", zivo::Vec2(0, 0), 0, 0, kFrameZ);
  const unsigned upInside = zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE;
  m_homeButton =
      AddButton("UI/MainMenu/ShouYeBtn", 0.5f, 24, 57, &MainBGLayer::onClickShouYe, upInside, "homeButton");
  m_lineupButton = AddButton("UI/MainMenu/BuZhenBtn", 0.5f, 146, 57, &MainBGLayer::onClickBuZhen, upInside,
                             "lineupButton");
  m_campaignButton = AddButton("UI/MainMenu/ZhengZhanBtn", 0.5f, 268, 57, &MainBGLayer::onClickZhengZhan,
                               upInside, "campaignButton");
  m_shopButton = AddButton("UI/MainMenu/ShangChengBtn", 0.5f, 390, 57, &MainBGLayer::onClickShangCheng,
                           upInside, "shopButton");
  m_menuButton =
      AddButton("UI/MainMenu/CaiDanBtn", 0.5f, 512, 57, &MainBGLayer::onClickCaiDan, upInside, "menuButton");

  AddSprite(this, "UI/MainMenu/NoticeBak.png", zivo::Vec2(0.5f, 0.5f), 320, 150, 0);
  m_tipStrip = zivo::ScrollView::create(zivo::Size(640, 40));
  // A missing strip fails the whole layer, because SetTip adds its label to the strip without a
  // check. Missing buttons and sprites are tolerated.
  if (!m_tipStrip) return false;
  m_tipStrip->setContentSize(zivo::Size(595, 40));
  // The strip moves only by the label's own position, which exec sets; dragging it would shift the
  // text out of that path.
  m_tipStrip->setTouchEnabled(false);
  m_tipStrip->setPosition(0, 134);
  m_tipStrip->setName("tipStrip");
  addChild(m_tipStrip);

  // The three bars are created once at full width. Later updates only change the part of the
  // texture shown, so they are not among the nodes RemoveTopBar removes.
  m_expBar = AddSprite(this, "UI/MainMenu/ExpBar.png", zivo::Vec2(0, 0), 131, 885, 0, "expBar");
  AddSprite(this, "UI/MainMenu/EXP.png", zivo::Vec2(0, 0), 118, 884, 0);
  m_apBar = AddSprite(this, "UI/MainMenu/ApBar.png", zivo::Vec2(0, 0), 166, 843, 0, "apBar");
  m_ppBar = AddSprite(this, "UI/MainMenu/EngBar.png", zivo::Vec2(0, 0), 330, 843, 0, "ppBar");
  // The slashes between current and maximum values never change, so they are placed once here and
  // not kept in a field.
  Place(zivo::LabelAtlas::create("/", kNumber1Map), this, zivo::Vec2(0, 0), 221, 845, zivo::Color3B::white(),
        0.85f, "");
  Place(zivo::LabelAtlas::create("/", kNumber1Map), this, zivo::Vec2(0, 0), 372, 845, zivo::Color3B::white(),
        0.85f, "");
  // The two recovery buttons act as soon as they are pressed, unlike the others here, which act
  // when the touch is lifted inside them.
  AddButton("UI/MainMenu/btnAp", 0, 115, 833, &MainBGLayer::onClickRecoverAP,
            zivo::E_CONTROL_EVENT_TOUCH_DOWN, "apButton");
  AddButton("UI/MainMenu/btnEng", 0, 298, 833, &MainBGLayer::onClickRecoverPP,
            zivo::E_CONTROL_EVENT_TOUCH_DOWN, "ppButton");
  m_mailButton =
      AddButton("UI/MainMenu/YouJianBtn", 0, 545, 819, &MainBGLayer::onClickYouJian, upInside, "mailButton");
  // The badge is a child of the mail button and starts hidden. UpdateMailBadge shows or hides this
  // same node instead of making a new one.
  if (m_mailButton && (m_mailBadge = CGNumberBadge::create(0, 0.7f))) {
    m_mailBadge->setAnchorPoint(zivo::Vec2(0, 0));
    m_mailBadge->setPosition(49, 0);
    m_mailBadge->setName("mailBadge");
    m_mailBadge->setVisible(false);
    m_mailButton->addChild(m_mailBadge);
  }
  AddSprite(this, "UI/MainMenu/LV.png", zivo::Vec2(0, 0), 14, 825, 0);

  schedule(&MainBGLayer::exec, kTickInterval);
  schedule(&MainBGLayer::execAP, kSecondInterval);
  return true;
}

CGControlButton* MainBGLayer::AddButton(const std::string& base, float anchorY, float x, float y,
                                        void (MainBGLayer::*handler)(zivo::Ref*, unsigned), unsigned event,
                                        const std::string& name) {
  // The three images share the base name: "UI/MainMenu/btnAp" loads btnAp1.png, btnAp2.png and
  // btnAp3.png. Null is returned when the button cannot be made, and nothing is added then.
  CGControlButton* button = CGControlButton::CreateWithImages(base + "1.png", base + "2.png", base + "3.png");
  if (!button) return nullptr;
  button->setAnchorPoint(zivo::Vec2(0, anchorY));
  button->setPosition(x, y);
  button->setName(name);
  button->addTargetWithActionForControlEvents(this, handler, event);
  addChild(button);
  return button;
}

void MainBGLayer::onEnter() {
  zivo::Layer::onEnter();
  // The saved time must be in place before the first reply is merged, or notices already shown in
  // an earlier run would scroll by again.
  m_notices.LoadLastTime();
  UpdatePlayerInfo();
  // While the tutorial is unfinished the scene also listens to these four buttons. This is
  // repeated on each entry and skipped once the tutorial is over.
  if (!Model()->IsTutorialFinished()) {
    if (LoginScene* scene = Scene()) {
      for (CGControlButton* button : {m_homeButton, m_lineupButton, m_campaignButton, m_shopButton}) {
        if (button) scene->AddTutorialListener(button);
      }
    }
  }
  // On the first entry there is no label yet; SetTip sets the callback on each label it creates.
  if (m_tipLabel) m_tipLabel->SetCallBack(this, &MainBGLayer::onClickTips);
}

void MainBGLayer::onExit() {
  // The card detail hangs on this layer's parent, so it would stay on the stage after this layer
  // leaves, with a callback pointing here.
  RemoveCardDetail();
  zivo::Layer::onExit();
}

// ---- backgrounds

void MainBGLayer::ShowBackground(const char* image) {
  // The old sprite goes first, so two backgrounds are never stacked. If the new image is missing,
  // the field stays null and there is no background.
  Remove(m_background);
  m_background = AddSprite(this, image, zivo::Vec2(0, 0), 0, 100, kBackgroundZ, "background");
}

void MainBGLayer::ShowNormalBG() { ShowBackground("UI/MainMenu/bg2.jpg"); }
void MainBGLayer::ShowMainBG() { ShowBackground("UI/MainMenu/bg.jpg"); }
void MainBGLayer::ShowCampaignBG() { ShowBackground("UI/MainMenu/CampaignBG.jpg"); }
void MainBGLayer::ShowWorkdayBG() { ShowBackground("UI/BackGround/background6.jpg"); }
void MainBGLayer::ShowWeekendBG() { ShowBackground("UI/BackGround/background7.jpg"); }

// ---- top bar

void MainBGLayer::UpdatePlayerInfo() {
  CGPlayerClientInfoManager* model = Model();
  // AP and PP are brought up to date before anything is drawn, so the bars start from current
  // values.
  model->UpdateAP();
  model->UpdatePP();
  // The old nodes have to be removed before AddTopBar overwrites their fields, or they would stay
  // on the layer with nothing pointing to them. The same holds for the two maximum labels placed
  // below.
  RemoveTopBar();
  AddTopBar();
  UpdateAPBar();
  const CGVipInfo vip = VipInfo(Base().m_vip);
  m_maxAPLabel = Place(zivo::LabelAtlas::create(std::to_string(vip.m_maxap), kNumber1Map), this,
                       zivo::Vec2(0, 0), 242, 845, kPaleText, 0.85f, "maxAPLabel");
  UpdatePPBar();
  m_maxPPLabel = Place(zivo::LabelAtlas::create(std::to_string(vip.m_maxpp), kNumber1Map), this,
                       zivo::Vec2(0, 0), 390, 845, kPaleText, 0.85f, "maxPPLabel");
  UpdateMailBadge();
  UpdateBuzhenNum();
  AddPayButton();
}

void MainBGLayer::RemoveTopBar() {
  // m_apLabel and m_ppLabel are left out on purpose of the roll: RollEnergy keeps them and only
  // changes their text, so a rebuild does not interrupt the counting.
  for (zivo::Node** node : {&m_headIcon, &m_vipSprite, &m_levelLabel, &m_expLabels[0], &m_expLabels[1],
                            &m_expLabels[2], &m_nameLabel, &m_goldLabel, &m_moneyLabel, &m_ticketLabel,
                            &m_maxAPLabel, &m_maxPPLabel}) {
    Remove(*node);
  }
  RemovePayButton();
}

void MainBGLayer::AddTopBar() {
  const CGPlayerBaseInfo& base = Base();
  if (CardSprite* head = CardSprite::create(base.m_headIcon)) {
    head->setCardSpriteType(CardSprite::E_TYPE_HEAD);
    head->setShowSmallBorder(false);
    head->setScale(0.5f);
    head->setPosition(50, 910);
    head->setName("headIcon");
    head->addTargetWithActionForControlEvents(this, &MainBGLayer::onHeadIconClicked,
                                              zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    addChild(head);
    // The field is a plain Node pointer, like the others RemoveTopBar loops over, so the setup
    // specific to a card sprite is done on the local pointer first.
    m_headIcon = head;
  }
  if (CardVipLevelSprite* vip = CardVipLevelSprite::create(base.m_vip)) {
    vip->setAnchorPoint(zivo::Vec2(0, 0));
    vip->setPosition(26, 932);
    vip->setScale(0.75f);
    vip->setName("vip");
    addChild(vip);
    m_vipSprite = vip;
  }
  m_levelLabel = Place(zivo::LabelAtlas::create(std::to_string(base.m_level), kNumber2Map), this,
                       zivo::Vec2(0.5f, 0), 79, 825, kBarText, 1, "levelLabel");
  AddExperience();
  m_nameLabel = Place(zivo::LabelTTF::create(base.m_roleName, kFontName, 32), this, zivo::Vec2(0, 0), 119,
                      918, zivo::Color3B::white(), 1, "roleName");
  const zivo::Vec2 bottomCentre(0.5f, 0);
  m_goldLabel = Place(zivo::LabelBMFont::create(std::to_string(base.m_gold), kNumber1Font), this,
                      bottomCentre, 563, 888, kGoldText, 0.7f, "goldLabel");
  m_moneyLabel = Place(zivo::LabelBMFont::create(std::to_string(base.m_money), kNumber1Font), this,
                       bottomCentre, 495, 926, kMoneyText, 0.7f, "moneyLabel");
  m_ticketLabel = Place(zivo::LabelBMFont::create(std::to_string(base.m_ticket), kNumber1Font), this,
                        bottomCentre, 600, 926, kTicketText, 0.7f, "ticketLabel");
}

void MainBGLayer::AddExperience() {
  const CGPlayerBaseInfo& base = Base();
  const CGPlayerExpConfig* table = CGPlayerExpConfig::GetInstance();
  // A requirement of 0, from the table or because there is no table, is treated as the top level:
  // the bar is full and "MAX" stands in place of the numbers.
  const int requirement = table ? table->GetExp(base.m_level).m_exp : 0;
  CutBar(m_expBar, kExpBarWidth * (requirement == 0 ? 1 : Share(base.m_exp, requirement)));
  if (requirement > 0) {
    // The value ends at x 277 and the requirement starts at 308, so both grow away from the slash
    // at 291 however many digits they have.
    m_expLabels[0] = Place(zivo::LabelBMFont::create(std::to_string(base.m_exp), kNumber1Font), this,
                           zivo::Vec2(1, 0), 277, 888, kBarText, 0.85f, "expLabel");
    m_expLabels[1] = Place(zivo::LabelBMFont::create(std::to_string(requirement), kNumber1Font), this,
                           zivo::Vec2(0, 0), 308, 888, kPaleText, 0.85f, "expRequirement");
    m_expLabels[2] = Place(zivo::LabelBMFont::create("/", kNumber1Font), this, zivo::Vec2(0, 0), 291, 888,
                           zivo::Color3B::white(), 0.85f, "expSlash");
  } else {
    m_expLabels[0] = Place(zivo::LabelBMFont::create("MAX", kNumber1Font), this, zivo::Vec2(0.5f, 0), 281,
                           888, kPaleText, 0.85f, "expMax");
  }
}

void MainBGLayer::UpdateMailBadge() {
  if (!m_mailBadge) return;
  const int unread = Model()->m_playerInfo.m_mailInfo.m_mailUnreadCount;
  m_mailBadge->setVisible(unread > 0);
  m_mailBadge->SetCount(unread);
}

// A player whose m_totalpay is not 0 gets a plain image button. With 0 an animation is shown
// instead, with an invisible button over it that takes the touches. Both forms use the same
// position and the same handler.
void MainBGLayer::AddPayButton() {
  const float x = 458;
  const float y = 815;
  if (Base().m_totalpay != 0) {
    m_payButton = AddButton("UI/MainMenu/icn_rcg", 0, x, y, &MainBGLayer::onClickPay,
                            zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE, "payButton");
    return;
  }
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(kPayLayout, this);
  // If the layout cannot be read, the invisible button below is still added, so the place still
  // reacts to a touch.
  if (read.root) {
    read.root->setPosition(x, y);
    read.root->setName("payAnimation");
    addChild(read.root);
    m_payNode = read.root;
    m_payAnimation = read.animation;
    if (read.animation) read.animation->setCompletionCallback(this, &MainBGLayer::EndPayAnimation);
  }
  m_payButton =
      CGControlButton::CreateWithImages("ccbPic/img_2x2.png", "ccbPic/img_2x2.png", "ccbPic/img_2x2.png");
  if (!m_payButton) return;
  m_payButton->setScaleX(19.25f);
  m_payButton->setScaleY(18);
  m_payButton->setAnchorPoint(zivo::Vec2(0, 0));
  m_payButton->setPosition(x, y);
  // Opacity 0 hides the button without switching off its touches, which setVisible(false) would
  // do. It is stretched to cover the animation.
  m_payButton->setOpacity(0);
  m_payButton->setName("payButton");
  m_payButton->addTargetWithActionForControlEvents(this, &MainBGLayer::onClickPay,
                                                   zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  addChild(m_payButton);
}

void MainBGLayer::RemovePayButton() {
  Remove(m_payButton);
  // The callback is cleared before the manager is let go, so an animation that is still running
  // cannot call EndPayAnimation after its nodes are gone.
  if (m_payAnimation) m_payAnimation->setCompletionCallback(nullptr);
  m_payAnimation = nullptr;
  Remove(m_payNode);
}

// Called when a sequence of the recharge animation completes. The callback stays set, so the end
// of the sequence started here leads back to this method and the animation keeps repeating until
// RemovePayButton clears it.
void MainBGLayer::EndPayAnimation() {
  if (m_payAnimation) m_payAnimation->runAutoPlaySequence(2);
}

// ---- AP and PP

void MainBGLayer::RollEnergy(int& shown, int value, int maximum, zivo::Sprite* bar, float fullWidth,
                             zivo::LabelAtlas*& label, const char* format, float labelX,
                             const char* labelName) {
  // A negative value means nothing has been shown yet, so the first call jumps straight to the
  // player's value. Later calls move by one: with 30 shown, a value of 50, a maximum of 100 and a
  // full width of 127, the next step shows 31 and cuts the bar to 39.37.
  if (shown < 0) {
    shown = value;
  } else if (shown < value) {
    ++shown;
  } else if (shown > value) {
    --shown;
  }
  CutBar(bar, Share(shown, maximum) * fullWidth);
  const std::string text = CGTextFormatter::Format(format, shown);
  // The label is made on the first call and reused afterwards. It is anchored at its right edge,
  // so extra digits grow to the left, away from the slash.
  if (label) {
    label->setString(text);
    return;
  }
  label = Place(zivo::LabelAtlas::create(text, kNumber1Map), this, zivo::Vec2(1, 0), labelX, 845, kBarText,
                0.85f, labelName);
}

// One step only, not a full refresh. exec calls it again on each tick until m_shownAP equals the
// player's AP, so a gain of 20 takes 20 steps.
void MainBGLayer::UpdateAPBar() {
  const CGPlayerBaseInfo& base = Base();
  RollEnergy(m_shownAP, base.m_AP, VipInfo(base.m_vip).m_maxap, m_apBar, kAPBarWidth, m_apLabel, "%02d", 225,
             "apLabel");
}

void MainBGLayer::UpdatePPBar() {
  const CGPlayerBaseInfo& base = Base();
  RollEnergy(m_shownPP, base.m_PP, VipInfo(base.m_vip).m_maxpp, m_ppBar, kPPBarWidth, m_ppLabel, "%d", 374,
             "ppLabel");
}

void MainBGLayer::onClickRecoverAP(zivo::Ref*, unsigned) {
  LoginScene* scene = Scene();
  if (!scene) return;
  const CGPlayerBaseInfo& base = Base();
  // At or above the VIP level's maximum there is nothing to recover, so a plain notice is shown
  // and no question is asked.
  if (base.m_AP >= VipInfo(base.m_vip).m_maxap) {
    scene->MessageBox(MessageBoxInfo::E_NOTICE, Offer("RECOVER_AP_NO_NEED"));
    return;
  }
  std::string text;
  // Ginseng is offered before money: the price is worked out only when the player has none.
  if (base.m_ginseng > 0) {
    text = Offer("RECOVER_AP_USE_GINSENG2", base.m_ginseng);
  } else {
    const int count = CGEnergyRegen::TodayRecoverCount(base.m_APTodayRecoverCount, base.m_APExtraTime);
    // The count is of recoveries already made today, so the text shows the coming one. After 2
    // recoveries it says 3, with the price looked up for 2.
    text = Offer("RECOVER_AP_USE_MONEY2", count + 1, CGCommonConfig::GetAPRecoverCost(count), kAPRecovered);
  }
  // Nothing is spent here. The answer goes to the scene and not to this layer, so the question
  // does not depend on the frame staying in place.
  scene->MessageBox(MessageBoxInfo::E_YES_NO, text, scene, &LoginScene::onRecoverAPConfirm);
}

// Follows the same steps as onClickRecoverAP, with ganoderma in place of ginseng.
void MainBGLayer::onClickRecoverPP(zivo::Ref*, unsigned) {
  LoginScene* scene = Scene();
  if (!scene) return;
  const CGPlayerBaseInfo& base = Base();
  if (base.m_PP >= VipInfo(base.m_vip).m_maxpp) {
    scene->MessageBox(MessageBoxInfo::E_NOTICE, Offer("RECOVER_PP_NO_NEED"));
    return;
  }
  std::string text;
  if (base.m_ganoderma > 0) {
    const CGCommonConfig* config = CGCommonConfig::GetInstance();
    // The amount one ganoderma restores comes from the common config; the text shows 0 when there
    // is no config.
    text = Offer("RECOVER_PP_USE_GANODERMA2", base.m_ganoderma, config ? config->m_ganodermaRecoverPP : 0);
  } else {
    const int count = CGEnergyRegen::TodayRecoverCount(base.m_PPTodayRecoverCount, base.m_PPExtraTime);
    text = Offer("RECOVER_PP_USE_MONEY2", count + 1, CGCommonConfig::GetPPRecoverCost(count), kPPRecovered);
  }
  scene->MessageBox(MessageBoxInfo::E_YES_NO, text, scene, &LoginScene::onRecoverPPConfirm);
}

// ---- badges

void MainBGLayer::UpdateBuzhenNum() {
  CGPlayerClientInfoManager* model = Model();
  const int oldSlots = model->m_oldSlotNum;
  const int slots = Base().m_slot;
  // The badge shows how many slots were gained since m_oldSlotNum: with 3 before and 5 now it
  // shows 2, and the scene is then asked to check the new deck with 3 and 5. Without a gain the
  // scene is not asked. m_oldSlotNum is only read here.
  CGNumberBadge::Show(m_lineupBadge, m_lineupButton, slots - oldSlots, kBadgePosition, 0.7f, "lineupBadge");
  if (slots - oldSlots < 1) return;
  if (LoginScene* scene = Scene()) scene->CheckNewDeck(oldSlots, slots);
}

void MainBGLayer::UpdateZhengzhanNum() {
  CGPlayerClientInfoManager* model = Model();
  CGNumberBadge::Show(m_campaignBadge, m_campaignButton,
                      model->m_newBattleFieldCount + model->m_newCampaignCount, kBadgePosition, 0.7f,
                      "campaignBadge");
}

void MainBGLayer::UpdateSaleBadge() {
  // Called each second, so it has to be cheap to repeat: an existing badge is left alone, and it
  // is removed once the limited item is no longer on sale.
  if (!CGPlayerClientInfoManager::LimitShopItemInsale()) {
    Remove(m_saleBadge);
    return;
  }
  if (m_saleBadge || !m_shopButton) return;
  m_saleBadge =
      AddSprite(m_shopButton, CGNumberBadge::kImage, zivo::Vec2(0.5f, 0.5f), 78, 90, 0, "saleBadge");
  // The tag is a child of the badge, so removing the badge takes the tag with it and no field is
  // needed for it.
  if (m_saleBadge) AddSprite(m_saleBadge, "UI/MainMenu/tag_tLmtMain.png", zivo::Vec2(0.5f, 0.5f), 18, 18, 0);
}

// ---- ticks

void MainBGLayer::exec(float) {
  // Without a label, at the start or after one could not be created, a new text is tried on each
  // tick.
  if (!m_tipLabel) {
    UpdateTips();
  } else if (m_tipStartX != 0 && m_tipEndX != 0) {
    m_tipX -= 1;
    if (m_tipX < m_tipEndX) {
      // Moves the position on by one full run instead of setting it to the start. For a label 1024
      // wide the run is from 596 to -1025, so -1026 becomes 595. If UpdateTips finds no new text,
      // the old label comes in again from there; SetTip overrides the position otherwise.
      m_tipX += static_cast<float>(m_tipStartX - m_tipEndX);
      UpdateTips();
    }
    // Tested again because UpdateTips may have removed the old label and failed to create another.
    if (m_tipLabel) m_tipLabel->setPosition(m_tipX, kTipY);
  }
  const CGPlayerBaseInfo& base = Base();
  // Compares with the model directly, so a change made anywhere, such as the regeneration in
  // execAP, starts the roll without a call to this layer.
  if (m_shownAP != base.m_AP) UpdateAPBar();
  if (m_shownPP != base.m_PP) UpdatePPBar();
}

void MainBGLayer::execAP(float) {
  CGPlayerClientInfoManager* model = Model();
  model->UpdateAP();
  model->UpdatePP();
  UpdateNoticeRequest();
  UpdateSaleBadge();
}

// ---- notices and tips

void MainBGLayer::onSetPackage() { m_noticePollArmed = true; }

// The counter starts at 120.1, so the first tick already asks for notices. After a request it
// restarts at 0, climbs by one a second to 121 and then stays there, and CheckNotice is tried on
// each tick until a request can go out.
void MainBGLayer::UpdateNoticeRequest() {
  if (m_noticePollCounter < kNoticePollSeconds) {
    m_noticePollCounter += 1;
  } else {
    CheckNotice();
  }
}

void MainBGLayer::CheckNotice() {
  // Two conditions: enough time has passed, and onSetPackage has been called since the last
  // request. The flag is cleared before the request is made, so a second one waits for that call
  // however long it takes.
  if (!m_noticePollArmed || m_noticePollCounter <= 120) return;
  m_noticePollArmed = false;
  m_noticePollCounter = 0;
  if (LoginScene* scene = Scene()) scene->CheckNotice();
}

void MainBGLayer::onWebNoticeReturn(PackageMessageReturn* reply) {
  auto* notices = dynamic_cast<PackageMessageReturnGetNotice*>(reply);
  // The cast also gives null for a null reply or one of another type; both are ignored. A merged
  // notice does not interrupt the text now scrolling but waits for the next UpdateTips.
  if (!notices) return;
  m_notices.Merge(notices->m_notices);
}

// Server notices come before tips: a tip is chosen only when no notice is held.
void MainBGLayer::UpdateTips() {
  if (m_notices.HasNextNotice()) {
    SetTip(CGNoticeText::Build(m_notices.GetNextNotice()));
    // Clears only the flag. The notice itself stays in the queue object, because NextNotice below
    // reads its time to record it as the last one shown.
    m_notices.ClearHeld();
  } else {
    LoginScene* scene = Scene();
    TipsTextManager* tips = TipsTextManager::GetInstance();
    const std::string tip = tips ? tips->GetTipsTextString(scene ? scene->GetCurrentLayer() : 0) : "";
    // With no tip for the current screen the present label is kept and scrolls by again.
    if (!tip.empty()) SetTip(tip);
  }
  // Called after a tip as well, so a notice waiting in the queue is picked up for the next turn.
  m_notices.NextNotice();
}

void MainBGLayer::SetTip(const std::string& text) {
  Remove(m_tipLabel);
  // The width is estimated from the byte count and not from the glyphs: 100 bytes give 1200
  // points, while texts up to 80 bytes get a fixed 1024.
  const float width = text.size() > 80 ? 12.0f * static_cast<float>(text.size()) : 1024.0f;
  m_tipLabel = CLabelRichText::create(text, kFontName, 24, zivo::Size(width, 24));
  // m_tipLabel is null at this point, which makes exec try again on its next tick.
  if (!m_tipLabel) return;
  m_tipLabel->setAnchorPoint(zivo::Vec2(0, 0));
  m_tipLabel->setName("tipLabel");
  m_tipStrip->addChild(m_tipLabel);
  m_tipStartX = kTipStartX;
  // The end lies one point beyond the label's own width to the left, so the text has left the
  // strip completely before the next one is taken. It is always below 0, and exec relies on 0
  // meaning that no text has been set.
  m_tipEndX = static_cast<int>(-m_tipLabel->getContentSize().width - 1);
  m_tipX = kTipStartX;
  m_tipLabel->setPosition(m_tipX, kTipY);
  m_tipLabel->SetCallBack(this, &MainBGLayer::onClickTips);
}

// Opens the detail of the card named by a tapped link. The result is false for a link that does
// not parse and for a detail that cannot be created.
bool MainBGLayer::onClickTips(void* linkText) {
  cardbattle::CardInfo card;
  int tradeable = 0;
  if (!CGNoticeText::ParseCardLink(static_cast<const char*>(linkText), card, tradeable)) return false;
  // Closes an open detail first, since m_cardDetail can hold only one and the earlier one could no
  // longer be removed through it.
  RemoveCardDetail();
  CGCardDetailLayer* detail = CGCardDetailLayer::create();
  if (!detail) return false;
  detail->setParam(&card, this, &MainBGLayer::onCardDetailCallBack);
  m_cardDetail = detail;
  // Added to the parent so that it can lie above this whole frame. With no parent it is not on the
  // stage, so the pointer is not kept.
  if (zivo::Node* parent = getParent()) {
    parent->addChild(detail, kCardDetailZOrder);
  } else {
    m_cardDetail = nullptr;
  }
  return true;
}

bool MainBGLayer::onCardDetailCallBack(void*) {
  RemoveCardDetail();
  return true;
}

void MainBGLayer::RemoveCardDetail() {
  if (m_cardDetail) m_cardDetail->removeFromParent();
  m_cardDetail = nullptr;
}

// ---- navigation

void MainBGLayer::onClickShouYe(zivo::Ref*, unsigned) { Enter(kHomeScreen); }

// Opening the lineup screen counts as having seen the badge. The slot numbers are not changed
// here, so a later UpdateBuzhenNum passes the same gain again while they still differ.
void MainBGLayer::onClickBuZhen(zivo::Ref*, unsigned) {
  Enter(kLineupScreen);
  Remove(m_lineupBadge);
}

void MainBGLayer::onClickZhengZhan(zivo::Ref*, unsigned) {
  LoginScene* scene = Scene();
  // The campaign screen opens only when CheckIsBagFull returns true; on false, or without a scene,
  // the player stays where they are.
  if (scene && scene->CheckIsBagFull(true, true)) Enter(kCampaignScreen);
}

void MainBGLayer::onClickShangCheng(zivo::Ref*, unsigned) { Enter(kShopScreen); }
void MainBGLayer::onClickCaiDan(zivo::Ref*, unsigned) { Enter(kMenuScreen); }

void MainBGLayer::onClickYouJian(zivo::Ref*, unsigned) {
  // Set before Enter, so the request to refresh is already in the model when the mail screen
  // opens.
  Model()->m_refreshMails = true;
  Enter(kMailScreen);
}

void MainBGLayer::onClickPay(zivo::Ref*, unsigned) { Enter(kPayScreen); }

void MainBGLayer::onHeadIconClicked(zivo::Ref*, unsigned) {
  if (LoginScene* scene = Scene()) scene->ShowPlayerInfo();
}
