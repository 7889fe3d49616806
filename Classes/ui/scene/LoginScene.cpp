#include "ui/scene/LoginScene.h"

#include "common/GameCommon.h"
#include "core/app/CGScriptBridge.h"
#include "core/net/WebClient.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/messagebox/SystemMessageBoxLayer.h"
#include "ui/net/WebRequireLayer.h"
#include "ui/scene/CGDefaultErrorDisplay.h"
#include "ui/scene/CGHubFrame.h"
#include "ui/scene/CGLineupEditorGuard.h"
#include "ui/scene/CGSceneWebHost.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/CGStartBackground.h"
#include "ui/scene/MyKeypadDelegate.h"
#include "ui/screen/CGScreenLayer.h"
#include "ui/widget/CGVisibleArea.h"

namespace {

void attach(zivo::Node* parent, zivo::Node* child) {
  if (child && child->getParent() != parent) parent->addChild(child, child->getZOrder());
}

void detach(zivo::Node* child, bool cleanup) {
  if (child && child->getParent()) child->removeFromParentAndCleanup(cleanup);
}

void purgeUnusedImages() {
  zivo::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
  zivo::TextureCache::getInstance()->removeUnusedTextures();
}

}  // namespace

LoginScene::LoginScene()
    : m_webHost(std::make_unique<CGSceneWebHost>(*this)),
      m_messageBoxes(this, static_cast<CommonCallBack::Action>(&LoginScene::MessageBoxClicked)) {}

LoginScene::~LoginScene() {
  if (WebClient::GetHost() == m_webHost.get()) WebClient::SetHost(nullptr);
  m_messageBoxes.Clear();
}

LoginScene* LoginScene::create() {
  auto* scene = new LoginScene();
  return zivo::finishCreate(scene, scene->init());
}

LoginScene* LoginScene::GetRunning() {
  return dynamic_cast<LoginScene*>(zivo::Director::getInstance()->getRunningScene());
}

bool LoginScene::init() {
  if (!zivo::Scene::init()) return false;
  setName("LoginScene");
  m_pWebRequireLayer = WebRequireLayer::create();
  m_pDefaultErrorDisplay = CGDefaultErrorDisplay::create(this);
  schedule(&LoginScene::exec);
  return true;
}

void LoginScene::onEnter() {
  zivo::Scene::onEnter();
  WebClient::SetHost(m_webHost.get());
  initOpSdk();
  EnterLayer(-1, kStartScreen, nullptr, false);
  if (!m_pMessageBoxLayer) {
    m_pMessageBoxLayer = MessageBoxLayer::create();
    m_messageBoxes.SetLayer(m_pMessageBoxLayer);
  }
  if (!m_pSystemMessageBoxLayer) m_pSystemMessageBoxLayer = SystemMessageBoxLayer::create();
  if (!m_pKeypadDelegate) {
    m_pKeypadDelegate = MyKeypadDelegate::create();
    zivo::Director::getInstance()->getKeypadDispatcher()->addDelegate(m_pKeypadDelegate);
  }
  schedule(&LoginScene::execClearCache, kClearCacheInterval);
}

void LoginScene::onExit() {
  unschedule(&LoginScene::execClearCache);
  // The boxes' callbacks hold the scene (and often its screens); drop them so the scene can go.
  m_messageBoxes.Clear();
  if (m_pSystemMessageBoxLayer) m_pSystemMessageBoxLayer->ClearCallback();
  if (WebClient::GetHost() == m_webHost.get()) WebClient::SetHost(nullptr);
  zivo::Scene::onExit();
}

void LoginScene::execClearCache(float) {
  zivo::TextureCache::getInstance()->removeUnusedTexturesForTime(kUnusedTextureSeconds);
}

// ---- requests

void LoginScene::StartWebRequire() { attach(this, m_pWebRequireLayer); }

void LoginScene::EndWebRequire() { detach(m_pWebRequireLayer, false); }

void LoginScene::DefaultMessageError(PackageMessageReturn* reply) {
  m_pDefaultErrorDisplay->DefaultMessageError(reply);
}

bool LoginScene::DefaultProcessMessage(PackageMessageReturn* reply) {
  return m_pDefaultErrorDisplay->DefaultProcessMessage(reply);
}

// ---- screens

void LoginScene::EnterLayer(int from, int to, void* param, bool destroy) {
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
  target->setParam(param);
  if (m_switchState == E_IDLE) {
    m_nextLayer = to;
    m_destroyOldLayer = destroy;
  } else {
    m_pendingLayer = to;
    m_pendingDestroyOldLayer = destroy;
  }
}

CGScreenLayer* LoginScene::GetLayer(int id) {
  if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    if (auto* screen = dynamic_cast<CGScreenLayer*>(bridge->CallGlobalForObject("GetLayer", id)))
      return screen;
  }
  if (!CGScreenTable::IsValidId(id)) return nullptr;
  CGScreenFactories::ScreenFactory factory = CGScreenFactories::GetScreen(id);
  if (!factory) return nullptr;
  if (!m_screens[id]) m_screens[id] = factory();
  return m_screens[id];
}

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
  purgeUnusedImages();
}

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

bool LoginScene::CheckEditPlayerDeckLayer(int, int to) {
  if (!m_isEditDeck) return false;
  if (!IsTopMenuMainBG(to) || to == kLineupEditorScreen) return false;
  auto* editor = dynamic_cast<CGLineupEditorGuard*>(m_screens[kLineupEditorScreen].get());
  if (editor && editor->checkCurrentDeckEmpty()) return true;
  m_isEditDeck = false;
  return editor && editor->sendMessageAndEnterLayer(to);
}

// ---- the switch machine

void LoginScene::exec(float delta) {
  m_elapsedTime += delta;
  RunSwitchMachine(delta);
  m_messageBoxes.Update(delta);
}

void LoginScene::Promote() {
  m_nextLayer = m_pendingLayer;
  m_pendingLayer = -1;
  m_destroyOldLayer = m_pendingDestroyOldLayer;
  m_pendingDestroyOldLayer = true;
}

void LoginScene::RunSwitchMachine(float delta) {
  switch (m_switchState) {
    case E_IDLE: {
      if (m_nextLayer < 0) return;
      if (m_nextLayer == m_currentLayer) {
        Promote();
        return;
      }
      CGScreenLayer* old = GetLayer(m_currentLayer);
      m_switchState = old && old->StartAnimateOut() ? E_ANIMATE_OUT : E_SWAP;
      return;
    }
    case E_ANIMATE_OUT: {
      CGScreenLayer* old = GetLayer(m_currentLayer);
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
  if (m_destroyOldLayer && IsNeedDestroy(m_currentLayer)) {
    ClearLayer(m_currentLayer);
    detach(old, true);
  } else {
    detach(old, false);
  }
  GameCommon::GameDebugLog("LoginScene: screen %d -> %d", m_currentLayer, m_nextLayer);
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
    Promote();
    m_switchState = E_IDLE;
  }
}

// ---- hub frame and start background

zivo::Layer* LoginScene::GetMainBG() {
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

bool LoginScene::IsOwnMainBG(zivo::Layer* frame) const { return frame && frame == m_pMainBGLayer.get(); }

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
  if (!frame || !frame->getParent()) return;
  if (IsOwnMainBG(frame)) {
    if (auto* hub = dynamic_cast<CGHubFrame*>(frame)) hub->UpdatePlayerInfo();
  } else if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    bridge->CallGlobal("updateplayerinfo", 1);
  }
}

void LoginScene::onSetPackage() {
  zivo::Layer* frame = GetMainBG();
  if (!frame) return;
  if (IsOwnMainBG(frame)) {
    if (auto* hub = dynamic_cast<CGHubFrame*>(frame)) hub->onSetPackage();
  } else if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    bridge->CallGlobal("onSetPackage", 1);
  }
}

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
  return !background || background->Animation1IsEnd();
}

// ---- message boxes

void LoginScene::MessageBox(int type, const std::string& text, CommonCallBack answer, std::string title) {
  MessageBoxInfo info;
  info.m_type = type;
  info.m_text = text;
  info.m_title = std::move(title);
  info.m_callback = std::move(answer);
  m_messageBoxes.Push(std::move(info));
}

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
  if (!m_pSystemMessageBoxLayer || m_pSystemMessageBoxLayer->getParent() == this) return;
  if (!m_pSystemMask) {
    m_pSystemMask = zivo::Sprite::create("UI/Common/bgmask.png");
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
  if (m_pSystemMessageBoxLayer) m_pSystemMessageBoxLayer->ClearCallback();
  if (answer && *static_cast<const int*>(answer) == SystemMessageBoxLayer::s_yes) endGame();
  return true;
}

void LoginScene::endGame() { zivo::Director::getInstance()->end(); }
