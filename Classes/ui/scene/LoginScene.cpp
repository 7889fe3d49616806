/*
 * Runs the game's root scene: one screen at a time, with message boxes, dialogs, pop-ups and the
 * tutorial as overlays. EnterLayer only records the wanted screen; exec then plays the old one
 * out, swaps and plays the new one in over later frames, while one further request can wait.
 * Screens and the hub frame are asked of the script bridge first and of the registered factories
 * second. Comparisons of player data before and after a reply feed the reward pop-ups. onEnter
 * installs the request host and makes the overlays, and onExit drops the callbacks that hold the
 * scene.
 */
#include "ui/scene/LoginScene.h"

#include <algorithm>

#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "core/app/CGScriptBridge.h"
#include "core/config/CGUserConfig.h"
#include "core/data/CGCommonConfig.h"
#include "core/message/AccountMessages.h"
#include "core/message/ShopMessages.h"
#include "core/net/WebClient.h"
#include "core/platform/AccessPlatForm.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/player/ShopReplyRules.h"
#include "core/reward/CGRewardManager.h"
#include "core/sound/CGSoundManager.h"
#include "engine/base/Create.h"
#include "engine/control/Control.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "ui/dialog/DialogLayer.h"
#include "ui/dialog/DialogTextInfoManager.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/messagebox/SystemMessageBoxLayer.h"
#include "ui/net/WebRequireLayer.h"
#include "ui/popup/CGRewardPopupLayer.h"
#include "ui/scene/CGClosablePopup.h"
#include "ui/scene/CGDefaultErrorDisplay.h"
#include "ui/scene/CGHubFrame.h"
#include "ui/scene/CGLineupEditorGuard.h"
#include "ui/scene/CGRewardMessageQueue.h"
#include "ui/scene/CGSceneWebHost.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/CGStartBackground.h"
#include "ui/scene/MyKeypadDelegate.h"
#include "ui/screen/CGScreenLayer.h"
#include "ui/text/TextString.h"
#include "ui/tutorial/TutorialLayer.h"
#include "ui/widget/CGVisibleArea.h"

namespace {

// A child already under this parent is left alone, so callers may ask again without checking; null
// is ignored too. The child keeps its own z-order.
void attach(zivo::Node* parent, zivo::Node* child) {
  if (child && child->getParent() != parent) parent->addChild(child, child->getZOrder());
}

void attach(zivo::Node* parent, zivo::Node* child, int zOrder) {
  if (child && child->getParent() != parent) parent->addChild(child, zOrder);
}

void detach(zivo::Node* child, bool cleanup) {
  if (child && child->getParent()) child->removeFromParentAndCleanup(cleanup);
}

// Frames go first: a cached frame can hold its texture, which would then still count as used when
// the textures are swept.
void purgeUnusedImages() {
  zivo::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
  zivo::TextureCache::getInstance()->removeUnusedTextures();
}

CGPlayerBaseInfo& playerBase() { return CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo; }

// Appends (kind, id) for each candidate, in ascending order, that is not in `known`.
void appendUnknown(int kind, const std::set<int>& candidates, const std::set<int>& known,
                   std::vector<CGRewardPopupLayer::SPopupType>& entries) {
  // For candidates {3, 5, 7} and known {5} this adds (kind, 3) and (kind, 7); entries already in
  // the list stay.
  for (int id : candidates) {
    if (!known.count(id)) entries.emplace_back(kind, id);
  }
}

}  // namespace

// The host only stores the reference, so nothing is called on the half-built scene. The box queue
// gets MessageBoxClicked as its answer target, which passes the answer back to the queue.
LoginScene::LoginScene()
    : m_webHost(std::make_unique<CGSceneWebHost>(*this)),
      m_messageBoxes(this, static_cast<CommonCallBack::Action>(&LoginScene::MessageBoxClicked)) {}

LoginScene::~LoginScene() {
  // Another scene may have set its own host by now. Only this scene's host is taken out, because
  // it dies with m_webHost.
  if (WebClient::GetHost() == m_webHost.get()) WebClient::SetHost(nullptr);
  m_messageBoxes.Clear();
}

LoginScene* LoginScene::create() {
  auto* scene = new LoginScene();
  return zivo::finishCreate(scene, scene->init());
}

// Null when no scene runs or the running one is of another class; ShowNotice then drops its text.
LoginScene* LoginScene::GetRunning() {
  return dynamic_cast<LoginScene*>(zivo::Director::getInstance()->getRunningScene());
}

void LoginScene::ShowNotice(const char* textKey) {
  if (LoginScene* scene = GetRunning())
    scene->MessageBox(MessageBoxInfo::E_NOTICE, TextString::GetTextString(textKey));
}

bool LoginScene::init() {
  if (!zivo::Scene::init()) return false;
  setName("LoginScene");
  // Made before the first onEnter, since the request and error calls use these two without making
  // them. The other overlays wait for onEnter or for their first use.
  m_pWebRequireLayer = WebRequireLayer::create();
  m_pDefaultErrorDisplay = CGDefaultErrorDisplay::create(this);
  schedule(&LoginScene::exec);
  return true;
}

// Overlays are made only when missing, so entering again keeps the earlier ones, while the host,
// the key delegate and the cache timer are set each time, as onExit took them away.
void LoginScene::onEnter() {
  zivo::Scene::onEnter();
  // Set before the start screen is asked for: EnterLayer builds that screen at once, and a request
  // sent while it is built already finds this host.
  WebClient::SetHost(m_webHost.get());
  initOpSdk();
  // This only records the wish; exec makes the switch in later frames, when the overlays below
  // exist.
  EnterLayer(-1, kStartScreen, nullptr, false);
  if (!m_pMessageBoxLayer) {
    m_pMessageBoxLayer = MessageBoxLayer::create();
    m_messageBoxes.SetLayer(m_pMessageBoxLayer);
  }
  if (!m_pDialogLayer) m_pDialogLayer = DialogLayer::create();
  // Without a registered class this stays null, and ShowRewardMessage then runs its callback at
  // once.
  if (!m_pRewardMessageLayer) {
    if (CGScreenFactories::LayerFactory factory = CGScreenFactories::GetRewardMessageLayer())
      m_pRewardMessageLayer = factory();
  }
  if (!m_pSystemMessageBoxLayer) m_pSystemMessageBoxLayer = SystemMessageBoxLayer::create();
  if (!m_pKeypadDelegate) m_pKeypadDelegate = MyKeypadDelegate::create();
  zivo::Director::getInstance()->getKeypadDispatcher()->addDelegate(m_pKeypadDelegate);
  schedule(&LoginScene::execClearCache, kClearCacheInterval);
}

void LoginScene::onExit() {
  unschedule(&LoginScene::execClearCache);
  // The dispatcher does not hold its delegates: one left behind would outlive the scene.
  zivo::Director::getInstance()->getKeypadDispatcher()->removeDelegate(m_pKeypadDelegate);
  // The boxes' callbacks hold the scene (and often its screens); drop them so the scene can go.
  m_messageBoxes.Clear();
  if (m_pSystemMessageBoxLayer) m_pSystemMessageBoxLayer->ClearCallback();
  m_pDialogCallBack.reset();
  m_pendingDialogs.clear();
  if (m_pDialogLayer) m_pDialogLayer->ClearCallback();
  if (m_pTutorialLayer) m_pTutorialLayer->SetCallBack(CommonCallBack());
  ClosePopup(m_pPlayerInfoLayer);
  ClosePopup(m_pShareLayer);
  if (m_checkPayCount > 0) {
    m_checkPayCount = 0;
    unschedule(&LoginScene::execCheckPay);
  }
  if (WebClient::GetHost() == m_webHost.get()) WebClient::SetHost(nullptr);
  zivo::Scene::onExit();
}

void LoginScene::execClearCache(float) {
  zivo::TextureCache::getInstance()->removeUnusedTexturesForTime(kUnusedTextureSeconds);
}

// ---- requests

void LoginScene::StartWebRequire() { attach(this, m_pWebRequireLayer); }

// Starts are not counted: one end takes the layer off however often StartWebRequire ran. The layer
// is kept for the next request.
void LoginScene::EndWebRequire() { detach(m_pWebRequireLayer, false); }

void LoginScene::DefaultMessageError(PackageMessageReturn* reply) {
  m_pDefaultErrorDisplay->DefaultMessageError(reply);
}

bool LoginScene::DefaultProcessMessage(PackageMessageReturn* reply) {
  return m_pDefaultErrorDisplay->DefaultProcessMessage(reply);
}

bool LoginScene::onRecoverAPConfirm(void* answer) {
  return m_pDefaultErrorDisplay->onRecoverAPConfirm(answer);
}

bool LoginScene::onRecoverPPConfirm(void* answer) {
  return m_pDefaultErrorDisplay->onRecoverPPConfirm(answer);
}

// ---- screens

void LoginScene::EnterLayer(int from, int to, void* param, bool destroy) {
  // The lineup editor may hold the switch back or make it itself later; then nothing is recorded
  // and `param` is not handed on.
  if (CheckEditPlayerDeckLayer(from, to)) return;
  CGScreenLayer* target = GetLayer(to);
  if (!target) {
    // No screen for the id: the switch does not happen, and a host running the game's road learns why.
    const char* screenClass = CGScreenTable::ScreenClass(to);
    std::string name =
        "screen " + std::to_string(to) + (*screenClass ? std::string(" (") + screenClass + ")" : "");
    GameCommon::GameLog("LoginScene: %s has no built screen", name.c_str());
    zivo::ScreenCapture::screenMissing(name);
    return;
  }
  // The parameter reaches the screen before it is attached, and at once even when the switch
  // itself has to wait.
  target->setParam(param);
  // There is one slot for the next switch and one for the switch after a running one, and the
  // latest request wins in both: while 4 to 5 runs, requests for 9 and then 34 leave only 34
  // waiting.
  if (m_switchState == E_IDLE) {
    m_nextLayer = to;
    m_destroyOldLayer = destroy;
  } else {
    m_pendingLayer = to;
    m_pendingDestroyOldLayer = destroy;
  }
}

CGScreenLayer* LoginScene::GetLayer(int id) {
  // A script's screen wins over the built-in one. The switch machine asks again at each step and
  // detaches what it gets, so a script must answer the same object for an id as long as that
  // screen is on show.
  if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    if (auto* screen = dynamic_cast<CGScreenLayer*>(bridge->CallGlobalForObject("GetLayer", id)))
      return screen;
  }
  if (!CGScreenTable::IsValidId(id)) return nullptr;
  CGScreenFactories::ScreenFactory factory = CGScreenFactories::GetScreen(id);
  if (!factory) return nullptr;
  if (!m_screens[id]) {
    // A screen that asks for itself while it is made (an anchor layout read in its init) gets nothing.
    if (m_making[id]) {
      GameCommon::GameLog("LoginScene: screen %d asked for while it is made", id);
      return nullptr;
    }
    m_making[id] = true;
    // A factory that answers null leaves the slot empty, so the next request tries again.
    m_screens[id] = factory();
    m_making[id] = false;
  }
  return m_screens[id];
}

// A script that answers true has taken charge of the id. A built-in screen that still has a parent
// is kept, so only a detached one loses its cache reference here.
void LoginScene::ClearLayer(int id) {
  if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    if (bridge->CallGlobalForBool("ReleaseLayer", id).value_or(false)) return;
  }
  if (!CGScreenTable::IsValidId(id)) return;
  if (m_screens[id] && !m_screens[id]->getParent()) m_screens[id] = nullptr;
}

void LoginScene::ClearCache() {
  for (int id = CGScreenTable::kFirstId; id <= CGScreenTable::kLastId; ++id) {
    if (id != m_currentLayer && IsNeedDestroy(id)) ClearLayer(id);
  }
  // Comes after the screens, so that images used only by the released ones can go as well.
  purgeUnusedImages();
}

// Has to run after the old screen is detached, as ClearLayer passes over attached ones. Arriving
// at the start screen clears the other ids whatever their flag; arriving at the battle clears only
// the marked ones, so without a script's answer 9 goes and 4 stays.
void LoginScene::CheckDestroy() {
  if (m_currentLayer == kStartScreen) {
    for (int id = CGScreenTable::kFirstId; id <= CGScreenTable::kLastId; ++id) {
      if (id != kStartScreen) ClearLayer(id);
    }
    purgeUnusedImages();
  } else if (m_currentLayer == kBattleScreen) {
    for (int id = CGScreenTable::kFirstId; id <= CGScreenTable::kLastId; ++id) {
      if (id != kBattleScreen && IsNeedDestroy(id)) ClearLayer(id);
    }
  }
}

// The result tells whether a script answered, and `answer` is written only then. A script's false
// is thus kept apart from no answer, which leaves the decision to the table.
bool LoginScene::AskScript(const char* global, int id, bool& answer) {
  CGScriptBridge* bridge = CGScriptBridge::Get();
  if (!bridge) return false;
  std::optional<bool> reply = bridge->CallGlobalForBool(global, id);
  if (!reply) return false;
  answer = *reply;
  return true;
}

bool LoginScene::IsMainBGUI(int id) {
  bool answer = false;
  if (AskScript("IsMainBGLayer", id, answer)) return answer;
  return CGScreenTable::IsHubFrameScreen(id);
}

bool LoginScene::IsNeedDestroy(int id) {
  bool answer = false;
  if (AskScript("IsNeedDestroyLayer", id, answer)) return answer;
  return CGScreenTable::IsDroppedWhenLeft(id);
}

bool LoginScene::IsTopMenuMainBG(int id) const { return CGScreenTable::IsTopMenu(id); }

bool LoginScene::IsStartBGUI(int id) const { return id == 0 || id == 1; }

// True stops the switch. Only a top menu other than the editor itself is checked, so going to any
// other screen passes and leaves m_isEditDeck set.
bool LoginScene::CheckEditPlayerDeckLayer(int, int to) {
  if (!m_isEditDeck) return false;
  if (!IsTopMenuMainBG(to) || to == kLineupEditorScreen) return false;
  // Read from the cache and not through GetLayer, so that no editor is built just to be asked.
  // Without one the flag is dropped and the switch goes on.
  auto* editor = dynamic_cast<CGLineupEditorGuard*>(m_screens[kLineupEditorScreen].get());
  // The flag stays set on this path, so the next try is checked again.
  if (editor && editor->checkCurrentDeckEmpty()) return true;
  // Cleared before the editor acts: when it enters `to` after the reply, EnterLayer comes through
  // here again and must pass.
  m_isEditDeck = false;
  return editor && editor->sendMessageAndEnterLayer(to);
}

// ---- the switch machine

void LoginScene::exec(float delta) {
  m_elapsedTime += delta;
  // The switch runs before the boxes, so a box that a screen queues during its step is already
  // there when the queue updates.
  RunSwitchMachine(delta);
  m_messageBoxes.Update(delta);
}

// Moves the waiting request up to be the next one. An empty slot is -1, so with none waiting this
// also clears m_nextLayer and the machine rests.
void LoginScene::Promote() {
  m_nextLayer = m_pendingLayer;
  m_pendingLayer = -1;
  m_destroyOldLayer = m_pendingDestroyOldLayer;
  m_pendingDestroyOldLayer = true;
}

// Takes at most one step per frame. Without animations a switch needs two: the first moves E_IDLE
// to E_SWAP, the second swaps and returns to E_IDLE.
void LoginScene::RunSwitchMachine(float delta) {
  switch (m_switchState) {
    case E_IDLE: {
      if (m_nextLayer < 0) return;
      // The screen is already on show: it got its new parameter in EnterLayer, and nothing is
      // played or exchanged.
      if (m_nextLayer == m_currentLayer) {
        Promote();
        return;
      }
      CGScreenLayer* old = GetLayer(m_currentLayer);
      // StartAnimateOut answers whether there is an animation to wait for; without an old screen,
      // or on false, the next step is the swap.
      m_switchState = old && old->StartAnimateOut() ? E_ANIMATE_OUT : E_SWAP;
      return;
    }
    case E_ANIMATE_OUT: {
      CGScreenLayer* old = GetLayer(m_currentLayer);
      // True means still running. Once it has ended, the swap follows in the next frame.
      if (old && old->UpdateAnimateOut(delta)) return;
      if (old) old->EndAnimateOut();
      m_switchState = E_SWAP;
      return;
    }
    case E_SWAP:
      Swap();
      return;
    case E_ANIMATE_IN: {
      CGScreenLayer* screen = GetLayer(m_currentLayer);
      if (screen && screen->UpdateAnimateIn(delta)) return;
      if (screen) screen->EndAnimateIn();
      // A request made during the animation sits in the pending slot and has to be moved up here,
      // as E_IDLE looks only at m_nextLayer.
      Promote();
      m_switchState = E_IDLE;
      return;
    }
    default:
      m_switchState = E_IDLE;
  }
}

void LoginScene::Swap() {
  // Held through the swap: releasing the old screen below may drop the last reference to it.
  Zivo2dPtr<CGScreenLayer> old(GetLayer(m_currentLayer));
  ExchangeMainBGLayer(m_currentLayer, m_nextLayer);
  // ClearLayer runs while the old screen is still attached, so a built-in one keeps its cache slot
  // here; CheckDestroy or ClearCache can release it later. A script may let its own screen go at
  // once.
  if (m_destroyOldLayer && IsNeedDestroy(m_currentLayer)) {
    ClearLayer(m_currentLayer);
    detach(old, true);
  } else {
    detach(old, false);
  }
  GameCommon::GameDebugLog("LoginScene: screen %d -> %d", m_currentLayer, m_nextLayer);
  // The ids change before the new screen is attached, so code that runs on attaching already sees
  // it as the current one.
  m_currentLayer = m_nextLayer;
  m_nextLayer = -1;
  m_destroyOldLayer = true;

  CGScreenLayer* screen = GetLayer(m_currentLayer);
  attach(this, screen);
  zivo::ScreenCapture::screenEntered("screen-" + std::to_string(m_currentLayer));
  CheckDestroy();
  if (screen && screen->StartAnimateIn()) {
    m_switchState = E_ANIMATE_IN;
  } else {
    // The state is still E_SWAP while the screen is attached, so a switch it asked for then sits
    // in the pending slot; moved up here, it starts on the next frame.
    Promote();
    m_switchState = E_IDLE;
  }
}

// ---- hub frame and start background

zivo::Layer* LoginScene::GetMainBG() {
  // The script is asked each time; the built-in frame is made on first need and kept while
  // detached.
  if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    if (auto* frame = dynamic_cast<zivo::Layer*>(bridge->CallGlobalForObject("createMainBGLayer", 1)))
      return frame;
  }
  if (!m_pMainBGLayer) {
    if (CGScreenFactories::LayerFactory factory = CGScreenFactories::GetHubFrame())
      m_pMainBGLayer = factory();
  }
  return m_pMainBGLayer;
}

// Tells the kept frame from a script's. No frame at all also counts as not own, so ShowBG and
// UpdateNum then turn to the script.
bool LoginScene::IsOwnMainBG(zivo::Layer* frame) const { return frame && frame == m_pMainBGLayer.get(); }

// A background moves only when the answers for the two ids differ. Going by the table, 1 to 4
// attaches the hub frame and takes the start background off, while 0 to 1 moves neither.
void LoginScene::ExchangeMainBGLayer(int from, int to) {
  bool hubBefore = IsMainBGUI(from);
  bool hubAfter = IsMainBGUI(to);
  if (hubBefore && !hubAfter) {
    detach(GetMainBG(), false);
  } else if (!hubBefore && hubAfter) {
    attach(this, GetMainBG());
  }

  bool startBefore = IsStartBGUI(from);
  bool startAfter = IsStartBGUI(to);
  if (startBefore && !startAfter) {
    detach(m_pStartBGLayer, false);
  } else if (!startBefore && startAfter) {
    if (!m_pStartBGLayer) {
      if (CGScreenFactories::LayerFactory factory = CGScreenFactories::GetStartBackground()) {
        m_pStartBGLayer = factory();
      }
    }
    attach(this, m_pStartBGLayer);
  }
}

void LoginScene::UpdateMainBG() {
  zivo::Layer* frame = GetMainBG();
  // A frame that is off the scene is not updated.
  if (!frame || !frame->getParent()) return;
  if (IsOwnMainBG(frame)) {
    if (auto* hub = dynamic_cast<CGHubFrame*>(frame)) hub->UpdatePlayerInfo();
  } else if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    bridge->CallGlobal("updateplayerinfo", 1);
  }
}

void LoginScene::onSetPackage() {
  zivo::Layer* frame = GetMainBG();
  // Unlike UpdateMainBG, this also reaches a frame that is off the scene.
  if (!frame) return;
  if (IsOwnMainBG(frame)) {
    if (auto* hub = dynamic_cast<CGHubFrame*>(frame)) hub->onSetPackage();
  } else if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    bridge->CallGlobal("onSetPackage", 1);
  }
}

// A script gets the number as it is; the built-in frame knows 0 to 4 and ignores the rest.
void LoginScene::ShowBG(int type) {
  zivo::Layer* frame = GetMainBG();
  if (!IsOwnMainBG(frame)) {
    if (CGScriptBridge* bridge = CGScriptBridge::Get()) bridge->CallGlobal("ShowBG", type);
    return;
  }
  auto* hub = dynamic_cast<CGHubFrame*>(frame);
  if (!hub) return;
  switch (type) {
    case 0:
      hub->ShowNormalBG();
      break;
    case 1:
      hub->ShowMainBG();
      break;
    case 2:
      hub->ShowCampaignBG();
      break;
    case 3:
      hub->ShowWorkdayBG();
      break;
    case 4:
      hub->ShowWeekendBG();
      break;
    default:
      break;
  }
}

// On the built-in frame, values other than 0 and 1 change nothing. AnnounceOpened passes 1 after a
// campaign or battle field has opened.
void LoginScene::UpdateNum(int value) {
  zivo::Layer* frame = GetMainBG();
  if (!IsOwnMainBG(frame)) {
    if (CGScriptBridge* bridge = CGScriptBridge::Get()) bridge->CallGlobal("UpdateNum", value);
    return;
  }
  auto* hub = dynamic_cast<CGHubFrame*>(frame);
  if (!hub) return;
  if (value == 0) hub->UpdateBuzhenNum();
  if (value == 1) hub->UpdateZhengzhanNum();
}

void LoginScene::StartBGLayerAnimation() {
  if (auto* background = dynamic_cast<CGStartBackground*>(m_pStartBGLayer.get()))
    background->StartAnimation();
}

void LoginScene::EndBGLayerAnimation() {
  if (auto* background = dynamic_cast<CGStartBackground*>(m_pStartBGLayer.get())) background->EndAnimation();
}

bool LoginScene::IsBGLayerAnimation1End() {
  auto* background = dynamic_cast<CGStartBackground*>(m_pStartBGLayer.get());
  // Without a start background the answer is true, so that no caller waits for an animation that
  // cannot end.
  return !background || background->Animation1IsEnd();
}

// ---- message boxes

void LoginScene::MessageBox(int type, const std::string& text, CommonCallBack answer, std::string title) {
  // Nothing is shown yet: the box joins the queue, which exec updates each frame.
  MessageBoxInfo info;
  info.m_type = type;
  info.m_text = text;
  info.m_title = std::move(title);
  info.m_callback = std::move(answer);
  m_messageBoxes.Push(std::move(info));
}

// Joins the same queue as MessageBox, but carries a script handler and leaves m_callback empty.
void LoginScene::MessageBox_lua(int type, const std::string& text, int scriptHandler, std::string title) {
  MessageBoxInfo info;
  info.m_type = type;
  info.m_text = text;
  info.m_title = std::move(title);
  info.m_scriptHandler = scriptHandler;
  m_messageBoxes.Push(std::move(info));
}

bool LoginScene::MessageBoxClicked(void* answer) { return m_messageBoxes.Answered(answer); }

void LoginScene::SystemMessageBox(int type, const std::string& text, const CommonCallBack&,
                                  const std::string&) {
  // One system box at a time: a request made while it is up is dropped, not queued.
  if (!m_pSystemMessageBoxLayer || m_pSystemMessageBoxLayer->getParent() == this) return;
  if (!m_pSystemMask) {
    m_pSystemMask = zivo::Sprite::create("UI/Common/bgmask.png");
    // If the image cannot be loaded, the box still comes up, only without its mask.
    if (m_pSystemMask) {
      m_pSystemMask->setPosition(CGVisibleCentre());
      m_pSystemMask->setName("systemMask");
      addChild(m_pSystemMask, kSystemMaskZOrder);
    }
  }
  m_pSystemMessageBoxLayer->SetMessage(type, text,
                                       CommonCallBack(this, &LoginScene::onSystemMessageBoxClicked), "");
  addChild(m_pSystemMessageBoxLayer, kSystemBoxZOrder);
}

bool LoginScene::onSystemMessageBoxClicked(void* answer) {
  if (m_pSystemMask) {
    m_pSystemMask->removeFromParentAndCleanup(true);
    m_pSystemMask = nullptr;
  }
  detach(m_pSystemMessageBoxLayer, true);
  // The callback holds the scene, so it is dropped once the box is off.
  if (m_pSystemMessageBoxLayer) m_pSystemMessageBoxLayer->ClearCallback();
  // A null answer only closes the box.
  if (answer && *static_cast<const int*>(answer) == SystemMessageBoxLayer::s_yes) endGame();
  return true;
}

void LoginScene::endGame() {
  const int type = AccessPlatForm::loginType;
  if (type == 2 || type == 3 || type == 16 || type == 19) AccessPlatForm::PlatSpecialCase(1);
  if (CGSoundManager* sound = CGSoundManager::GetInstance()) sound->End();
  zivo::Director::getInstance()->end();
}

// ---- new content

void LoginScene::ShowNewContent(const std::vector<std::pair<int, int>>& entries) {
  if (CGRewardPopupLayer* popup = GetRewardPopupLayer()) popup->ShowReward(entries);
}

void LoginScene::CheckNewCampaign(const std::set<int>& before, const std::set<int>& after) {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  AnnounceOpened(CGRewardPopupLayer::E_CAMPAIGN, before, after, model->m_newCampaign,
                 model->m_newCampaignCount);
}

void LoginScene::CheckNewBattleField(const std::set<int>& before, const std::set<int>& after) {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  AnnounceOpened(CGRewardPopupLayer::E_BATTLE_FIELD, before, after, model->m_newBattleField,
                 model->m_newBattleFieldCount);
}

// With before {1, 2} and after {1, 2, 3, 4}, the ids 3 and 4 are recorded in `opened`, the count
// rises by 2 and one pop-up call gets both. Ids that disappeared are not looked at.
void LoginScene::AnnounceOpened(int kind, const std::set<int>& before, const std::set<int>& after,
                                std::set<int>& opened, int& openedCount) {
  std::vector<CGRewardPopupLayer::SPopupType> entries;
  appendUnknown(kind, after, before, entries);
  if (entries.empty()) return;
  for (const auto& entry : entries) {
    opened.insert(entry.second);
    ++openedCount;
  }
  ShowNewContent(entries);
  UpdateNum(1);
}

// From 2 to 4 it looks at slots 3 and 4; a count that did not grow gives no round. insert reports
// true only for a slot not yet recorded, so a slot that was lost and gained again is not announced
// twice.
void LoginScene::CheckNewDeck(int oldCount, int newCount) {
  CGUserConfig* settings = CGUserConfig::Create();
  std::vector<CGRewardPopupLayer::SPopupType> entries;
  for (int slot = oldCount + 1; slot <= newCount; ++slot) {
    if (settings->m_deckNumbers.insert(slot).second)
      entries.emplace_back(CGRewardPopupLayer::E_DECK_SLOT, slot);
  }
  if (entries.empty()) return;
  settings->Save();
  ShowNewContent(entries);
}

void LoginScene::CheckNewReward() {
  CGRewardManager* rewards = CGRewardManager::GetInstance();
  if (!rewards) return;
  std::set<int> reached;
  rewards->GetAllUnlockedReward(CGPlayerClientInfoManager::Instance()->m_playerInfo, reached);
  CGUserConfig* settings = CGUserConfig::Create();
  std::vector<CGRewardPopupLayer::SPopupType> entries;
  // The recorded numbers, not the state before a reply, decide what is new, so calling this again
  // does not announce a reward twice.
  appendUnknown(CGRewardPopupLayer::E_REWARD, reached, settings->m_numbers, entries);
  if (entries.empty()) return;
  for (const auto& entry : entries) settings->m_numbers.insert(entry.second);
  settings->Save();
  ShowNewContent(entries);
}

CGRewardPopupLayer* LoginScene::GetRewardPopupLayer() {
  // Made on first need; hiding it later only detaches it, so the same pop-up is used again.
  if (!m_pRewardPopupLayer) m_pRewardPopupLayer = CGRewardPopupLayer::create();
  return m_pRewardPopupLayer;
}

void LoginScene::ShowRewardPopupLayer() {
  CGRewardPopupLayer* popup = GetRewardPopupLayer();
  if (popup && popup->getParent() != this) addChild(popup, kRewardPopupZOrder);
}

void LoginScene::HideRewardPopupLayer() { detach(m_pRewardPopupLayer, false); }

// ---- purchase poll

void LoginScene::SendCheckPay() {
  PackageMessageCheckPay check;
  WebClient::GetInstance()->send(&check, this, &LoginScene::onWebCheckPayedMoney);
}

void LoginScene::readyToCheckPay() {
  // A poll already running only gets its rounds refilled; scheduling is for a poll at rest.
  if (m_checkPayCount < 1) schedule(&LoginScene::execCheckPay, kCheckPayInterval);
  m_checkPayCount = kCheckPayRounds;
}

void LoginScene::execCheckPay(float) {
  // With 3 rounds left, three ticks send a check each and the third also ends the timer. A count
  // set to 0 by a reply makes the next tick stop without sending.
  if (m_checkPayCount > 0) {
    --m_checkPayCount;
    SendCheckPay();
  }
  if (m_checkPayCount < 1) unschedule(&LoginScene::execCheckPay);
}

void LoginScene::checkPayedMoney() {
  // With paid money on record one check goes out at once and the poll is ended; without it nothing
  // is sent and a running poll goes on.
  if (playerBase().m_payedMoney <= 0) return;
  SendCheckPay();
  m_checkPayCount = 0;
}

bool LoginScene::onWebCheckPayedMoney(PackageMessageReturn* reply) {
  // Comes before the reply is examined, so that a failed one ends the poll too.
  m_checkPayCount = 0;
  auto* check = dynamic_cast<PackageMessageReturnCheckPay*>(reply);
  if (!check || check->m_iReturnCode != 0) return false;
  CGPlayerBaseInfo& base = playerBase();
  // `base` refers into the same player data that ApplyReply is given, so the old level has to be
  // copied first for the comparison.
  const int vipBefore = base.m_vip;
  const int credited = ApplyReply(*check, CGPlayerClientInfoManager::Instance()->m_playerInfo);
  if (base.m_vip != vipBefore) UpdateMainBG();
  if (credited > 0) {
    char text[128];
    CGTextFormatter::FormatTo(text, sizeof text, TextString::GetTextString("CHECK_MONEY_SUCCESS"), credited);
    MessageBox(MessageBoxInfo::E_NOTICE, text);
  }
  return true;
}

// ---- bag check and notices

bool LoginScene::CheckIsBagFull(bool cards, bool strategies, CommonCallBack answer) {
  // True means the bags asked about are not over capacity. Only more than the capacity counts as
  // full: with 50 places, 50 cards pass and 51 do not. Cards are looked at first, and at most one
  // notice is queued. `answer` travels with that notice and is not run when the result is true.
  const CGPlayerInfo& player = CGPlayerClientInfoManager::Instance()->m_playerInfo;
  const int capacity = player.m_baseInfo.m_bag;
  const char* full = nullptr;
  if (cards && player.size_card() > capacity) {
    full = "E_CARD_BAG_FULL";
  } else if (strategies && player.size_strategy() > capacity) {
    full = "E_STRATEGY_BAG_FULL";
  }
  if (!full) return true;
  MessageBox(MessageBoxInfo::E_NOTICE, CGTextFormatter::Format(TextString::GetTextString(full)),
             std::move(answer));
  return false;
}

void LoginScene::CheckNotice() {
  PackageMessageGetNotice request;
  WebClient::GetInstance()->sendBackGround(&request, this, &LoginScene::onWebGetNotice);
}

bool LoginScene::onWebGetNotice(PackageMessageReturn* reply) {
  if (!reply || reply->m_iReturnCode != 0) return true;
  zivo::Layer* frame = GetMainBG();
  // Only the built-in frame gets the reply; with a script's frame it is passed over.
  if (IsOwnMainBG(frame)) {
    if (auto* hub = dynamic_cast<CGHubFrame*>(frame)) hub->onWebNoticeReturn(reply);
  }
  return true;
}

// ---- story dialog

void LoginScene::ShowDialog(int dialogId, CommonCallBack done) {
  DialogTextInfoManager* dialogs = DialogTextInfoManager::Create();
  // An unknown id ends here, and `done` is not run.
  if (!dialogs->GetDialogText(dialogId)) {
    GameCommon::GameLog("ShowDialog ID Error");
    return;
  }
  if (!m_pDialogLayer) return;
  // A second overlay on the one on show would find no sentence boxes: the dialog follows instead.
  if (m_pDialogLayer->getParent() || !m_pendingDialogs.empty()) {
    // The test for waiting dialogs matters while a finished dialog's callback runs: the layer is
    // already off then, and a dialog shown from the callback still goes behind those that were
    // waiting.
    m_pendingDialogs.emplace_back(dialogId, std::move(done));
    return;
  }
  StartDialog(dialogId, std::move(done));
}

void LoginScene::StartDialog(int dialogId, CommonCallBack done) {
  // There is room for one callback, so this must run only while no dialog is on show; both callers
  // test that the layer has no parent.
  m_pDialogCallBack = std::move(done);
  m_pDialogLayer->showDialog(dialogId, this, &LoginScene::DialogLayerFinish);
  addChild(m_pDialogLayer, kDialogZOrder);
}

bool LoginScene::DialogLayerFinish(void* argument) {
  detach(m_pDialogLayer, false);
  // Taken out before it runs: the callback may show the next dialog.
  CommonCallBack done = std::move(m_pDialogCallBack);
  m_pDialogCallBack.reset();
  const bool answer = done.invoke(argument);
  // If the callback has already started a dialog, the layer has a parent again, and those waiting
  // stay in the queue until that one finishes.
  if (m_pDialogLayer && !m_pDialogLayer->getParent() && !m_pendingDialogs.empty()) {
    auto next = std::move(m_pendingDialogs.front());
    m_pendingDialogs.pop_front();
    StartDialog(next.first, std::move(next.second));
  }
  return answer;
}

// ---- battle result pop-ups

void LoginScene::ShowRewardMessage(const CGPlayerInfo& before, const CGPlayerInfo& after,
                                   const CGGeneralRewardsReturn& rewards, int kind, CommonCallBack done) {
  if (const CGCommonConfig* config = CGCommonConfig::GetInstance()) {
    const int open = config->m_speedOpenLevel;
    // True only when this result crosses the level: with 10 as the opening level, 9 to 10 and 8 to
    // 12 count, 10 to 11 does not. The speed goes both to the stored setting and to the running
    // model.
    if (before.m_baseInfo.m_level < open && after.m_baseInfo.m_level >= open) {
      zivo::UserDefault::getInstance()->setIntegerForKey("speed_new", 2);
      CGPlayerClientInfoManager::Instance()->m_battleSpeed = 2;
    }
  }
  auto* queue = dynamic_cast<CGRewardMessageQueue*>(m_pRewardMessageLayer.get());
  if (!queue) {
    // Without the pop-ups the caller goes on at once.
    GameCommon::GameLog("ShowRewardMessage: no result pop-ups");
    done.invoke(nullptr);
    return;
  }
  if (queue->ShowRewardMessage(before, after, rewards, kind, std::move(done)))
    attach(this, m_pRewardMessageLayer, kRewardMessageZOrder);
}

// ---- tutorial

TutorialLayer* LoginScene::EnsureTutorialLayer() {
  if (!m_pTutorialLayer) m_pTutorialLayer = TutorialLayer::create();
  return m_pTutorialLayer;
}

void LoginScene::ShowTutorial() {
  const std::string path = zivo::FileUtils::getInstance()->fullPathForFilename(kTutorialFile);
  // Noted before EnsureTutorialLayer, which makes the layer if it is missing.
  const bool existed = m_pTutorialLayer != nullptr;
  TutorialLayer* tutorial = EnsureTutorialLayer();
  if (!tutorial) return;
  tutorial->Load(path);
  // Visible before the first step shows, so that a stage without steps ends hidden.
  tutorial->setVisible(true);
  // attach does nothing for a layer already on the scene, so after the reload that one has to be
  // refreshed explicitly.
  if (existed && tutorial->getParent()) {
    tutorial->refresh();
  } else {
    attach(this, tutorial, kTutorialZOrder);
  }
}

void LoginScene::CloseTutorial() {
  // Only hidden: the layer stays attached, so the next ShowTutorial takes the refresh path.
  if (m_pTutorialLayer) m_pTutorialLayer->setVisible(false);
}

void LoginScene::ShowTutorialBattleIntro() {
  TutorialLayer* tutorial = EnsureTutorialLayer();
  if (!tutorial) return;
  attach(this, tutorial, kTutorialZOrder);
  tutorial->setVisible(true);
  tutorial->showBattleIntro();
}

void LoginScene::SetTutorialLayerCallback(CommonCallBack done) {
  // A callback given before the tutorial layer exists is dropped.
  if (m_pTutorialLayer) m_pTutorialLayer->SetCallBack(std::move(done));
}

void LoginScene::AddTutorialListener(zivo::Control* control) {
  if (!control) return;
  // A player who has finished the tutorial can still have a step loaded; the control must then go
  // on driving it.
  const bool running = m_pTutorialLayer && m_pTutorialLayer->getCurrentTutorialInfo();
  if (CGPlayerClientInfoManager::Instance()->IsTutorialFinished() && !running) return;
  // Taken off first, so that a control registered twice moves the tutorial on by one step per
  // touch and not by two.
  control->removeTargetWithActionForControlEvents(this, &LoginScene::OnNextStepTutorial,
                                                  zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  control->addTargetWithActionForControlEvents(this, &LoginScene::OnNextStepTutorial,
                                               zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
}

void LoginScene::OnNextStepTutorial(zivo::Ref*, unsigned) {
  if (m_pTutorialLayer) m_pTutorialLayer->nextTutorialInfo();
}

// ---- profile and share pop-ups

void LoginScene::ClosePopup(zivo::Layer*& popup) {
  if (!popup) return;
  zivo::Layer* open = popup;
  // The member is emptied before the removal, which may destroy the layer; a close called again
  // from within the removal finds null and stops.
  popup = nullptr;
  open->removeFromParentAndCleanup(true);
}

void LoginScene::ShowPlayerInfo() {
  // At most one profile pop-up is open: an earlier one goes first. The member is a plain pointer;
  // the scene's child list keeps the layer alive until ClosePopup.
  ClosePopup(m_pPlayerInfoLayer);
  CGScreenFactories::LayerFactory factory = CGScreenFactories::GetPlayerInfoLayer();
  zivo::Layer* layer = factory ? factory() : nullptr;
  if (!layer) return;
  if (auto* popup = dynamic_cast<CGClosablePopup*>(layer))
    popup->SetCallback(CommonCallBack(this, &LoginScene::onPlayerInfoClose));
  m_pPlayerInfoLayer = layer;
  addChild(layer, layer->getZOrder());
}

bool LoginScene::onPlayerInfoClose(void*) {
  ClosePopup(m_pPlayerInfoLayer);
  return true;
}

void LoginScene::ShowShareLayer(const std::string& text, const std::string& imagePath) {
  ClosePopup(m_pShareLayer);
  CGScreenFactories::ShareLayerFactory factory = CGScreenFactories::GetShareLayer();
  zivo::Layer* layer = factory ? factory(text, imagePath) : nullptr;
  if (!layer) return;
  // A layer without this interface is still shown, but gets no close callback; the next
  // ShowShareLayer or onExit takes it off.
  if (auto* popup = dynamic_cast<CGClosablePopup*>(layer))
    popup->SetCallback(CommonCallBack(this, &LoginScene::onShareLayerClose));
  m_pShareLayer = layer;
  addChild(layer, kShareZOrder);
}

bool LoginScene::onShareLayerClose(void*) {
  ClosePopup(m_pShareLayer);
  return true;
}

// ---- screenshot and the platform's floating button

bool LoginScene::SaveScreen(const char* fileName) {
  zivo::GLView* view = zivo::GLView::getInstance();
  zivo::Director* director = zivo::Director::getInstance();
  const zivo::Size frame = view->getFrameSize();
  const zivo::Size design = view->getDesignResolutionSize();
  // Read before the design size changes, as the texture takes its size from the window as it was.
  const zivo::Size window = director->getWinSize();
  // Each axis is kept, since setScale(1) below overwrites both.
  const float scaleX = getScaleX();
  const float scaleY = getScaleY();

  // With the design size equal to the frame, one unit is one pixel while the scene is drawn into
  // the texture.
  view->setDesignResolutionSize(frame.width, frame.height, zivo::E_RESOLUTION_SHOW_ALL);
  bool saved = false;
  zivo::RenderTexture* texture =
      zivo::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
  if (texture) {
    texture->begin();
    setScale(1);
    visit();
    texture->end();
    // A null name still draws the scene but counts as not saved.
    saved = fileName && texture->saveToFile(fileName);
  }
  if (!saved) GameCommon::GameLog("SaveScreen failed");
  // Reached after a failure as well, so the view and the scale are not left changed; an early
  // return above would skip this.
  view->setDesignResolutionSize(design.width, design.height, zivo::E_RESOLUTION_NO_BORDER);
  setScaleX(scaleX);
  setScaleY(scaleY);
  return saved;
}

void LoginScene::ShowFloatButton(float x, float y, bool show) { AccessPlatForm::ShowFloatButton(x, y, show); }
