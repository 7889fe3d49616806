/*
 * Runs the forced rename step before the home screen. onEnter shows the notice and rebuilds the
 * backdrop with the name pad; onCreate checks the name and sends it; the reply arrives in
 * onWebRename, which updates the shared player data and moves on.
 */
#include "account/firstrun/RenamePlayerLayer.h"

#include "account/firstrun/CGCloudBackdrop.h"
#include "core/message/AccountMessages.h"
#include "core/net/WebClient.h"
#include "core/player/AccountReplyRules.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"

RenamePlayerLayer* RenamePlayerLayer::create() {
  auto* layer = new RenamePlayerLayer();
  return zivo::finishCreate(layer, layer->init());
}

void RenamePlayerLayer::onEnter() {
  CGScreenLayer::onEnter();
  const int demand = CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo.m_needRename;
  if (LoginScene* scene = LoginScene::GetRunning()) {
    scene->MessageBox(0, TextString::GetTextString(demand == 2 ? "E_PLAYER_RENAME1" : "E_PLAYER_RENAME"));
  }
  RemoveBackdrop();
  AddBackdrop();
  if (!m_background) return;
  zivo::Sprite* panel = zivo::Sprite::create("UI/StartMenu/DialogBak.png");
  if (!panel) return;
  panel->setName("renamePanel");
  panel->setPosition(320, 480);
  m_background->addChild(panel);
  AddNamePad(panel, 260, zivo::Vec2(306, 80));
}

void RenamePlayerLayer::onCreate(zivo::Ref*, unsigned) {
  std::string name;
  // A name refused by CheckName sends nothing, so the player stays on this screen.
  if (!CheckName(name)) return;
  PackageMessagePlayerRename request;
  request.m_roleName = name;
  WebClient::GetInstance()->send(&request, this, &RenamePlayerLayer::onWebRename);
}

bool RenamePlayerLayer::onWebRename(PackageMessageReturn* message) {
  // The code is tested before the cast: a failed reply leaves the player data and the screen
  // unchanged.
  if (message->m_iReturnCode != 0) return false;
  // Applied before the screen change, so the home screen opens with the new data in place.
  ApplyReply(*static_cast<PackageMessageReturnPlayerRename*>(message),
             CGPlayerClientInfoManager::Instance()->m_playerInfo);
  if (LoginScene* scene = LoginScene::GetRunning()) scene->EnterLayer(kScreenId, kMainScreen, nullptr, false);
  return true;
}
