/*
 * Builds the creation form on entry and turns it into a request when OK is pressed. The layout
 * supplies one anchor, the panel is hung on it, and the invite row is added here while AddNamePad
 * of the base class adds the rest. onCreate sends only a name that passed CheckName; the reply
 * fills the player model before the comic screen is entered.
 */
#include "account/firstrun/CreatePlayerLayer.h"

#include "core/message/AccountMessages.h"
#include "core/net/WebClient.h"
#include "core/player/AccountReplyRules.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/VqCursorTextField.h"

CreatePlayerLayer* CreatePlayerLayer::create() {
  auto* layer = new CreatePlayerLayer();
  return zivo::finishCreate(layer, layer->init());
}

void CreatePlayerLayer::onEnter() {
  CGScreenLayer::onEnter();
  AddBackdrop();
  CGCCBLayouts::Read read = CGCCBLayouts::ReadWithItsNames(kLayout, this);
  if (!read.root) return;
  m_layout = read.root;
  addChild(m_layout);
  // Everything the player can use sits on the panel, so without the anchor or the picture the form
  // is not built and its pointers stay null.
  zivo::Node* pad = m_anchors.Get(1);
  zivo::Sprite* panel = pad ? zivo::Sprite::create("UI/StartMenu/DialogBak.png") : nullptr;
  if (!panel) return;
  panel->setName("createPanel");
  pad->addChild(panel);

  AddCaption(panel, "INVITE_KEY", zivo::Vec2(165, 162));
  if (zivo::Sprite* field = zivo::Sprite::create("UI/StartMenu/InputBak.png")) {
    field->setPosition(372, 162);
    panel->addChild(field);
  }
  m_inviteField = VqCursorTextField::textFieldWithPlaceHolder(
      TextString::GetTextString("INPUT_INVITE_KEY_TIP"), "Thonburi", 30);
  if (m_inviteField) {
    m_inviteField->setName("inviteField");
    m_inviteField->setPosition(372, 162);
    m_inviteField->setDesignedSize(zivo::Size(394, 40));
    m_inviteField->setLimitNum(kInviteCharacterLimit);
    m_inviteField->setColor(zivo::Color3B(0, 0, 0));
    panel->addChild(m_inviteField);
  }
  AddNamePad(panel, 275, zivo::Vec2(231, 53));
}

// The form hangs inside m_layout and goes with it. Its pointers, including those of the base
// class, are reset so that none outlives its widget.
void CreatePlayerLayer::onExit() {
  RemoveBackdrop();
  if (m_layout) m_layout->removeFromParentAndCleanup(true);
  m_layout = nullptr;
  m_anchors.Clear();
  m_inviteField = nullptr;
  m_nameField = nullptr;
  m_maleButton = m_femaleButton = nullptr;
  CGScreenLayer::onExit();
}

void CreatePlayerLayer::onCreate(zivo::Ref*, unsigned) {
  std::string name;
  if (!CheckName(name)) return;
  PackageMessageCreatePlayer request;
  request.m_accountId = CGPlayerClientInfoManager::Instance()->m_accountId;
  request.m_roleName = name;
  // The invite key is optional and goes out unchecked; an empty one does not hold back the
  // request.
  request.m_inviteKey = m_inviteField ? m_inviteField->getString() : "";
  // The wire carries "female": true when male is not the choice.
  request.m_female = !IsMaleChosen();
  WebClient::GetInstance()->send(&request, this, &CreatePlayerLayer::onWebCreatePlayer);
}

bool CreatePlayerLayer::onWebCreatePlayer(PackageMessageReturn* message) {
  // A refused creation leaves the form in place, with its text, for another attempt.
  if (message->m_iReturnCode != 0) return false;
  auto* reply = static_cast<PackageMessageReturnCreatePlayer*>(message);
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  ApplyReply(*reply, model->m_playerInfo);
  model->m_bShowLoginRewardLayer = reply->m_showLoginReward;
  // Must follow ApplyReply, so that the remembered slot number is the one just received and not
  // the value from before the creation.
  model->m_oldSlotNum = model->m_playerInfo.m_baseInfo.m_slot;
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, kComicScreen, nullptr, false);
  return true;
}
