/*
 * Builds the invite-code screen from two separate panels and sends a typed code to the server. The
 * upper panel is built on entering the stage, while the lower one can be rebuilt on its own
 * through UpdateBg2, which reads the invited flag in the shared player info to choose between a
 * note and an input field. A commit sends the field's text; a successful reply overwrites that
 * shared info first and then rebuilds the lower panel from it. Leaving the stage removes both
 * panels and forgets the field inside them, so a later entry starts from nothing.
 */
#include "account/menu/CGInviteKeyLayer.h"

#include <string>

#include "common/CGInviteKey.h"
#include "core/message/AccountMessages.h"
#include "core/message/ResultCode.h"
#include "core/net/WebClient.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/VqCursorTextField.h"

namespace {

const zivo::Color3B kDarkText(39, 36, 35);
const zivo::Color3B kInputText(51, 0, 0);
const zivo::Color3B kOwnCodeText(102, 0, 0);
const char* const kPanelImage = "UI/Common/MessageBoxBG.png";
constexpr float kWrapWidth = 422;

// Returns a reference into the shared player model, so the assignment in onWebCommitInviteKey
// changes the data other screens read, not a local copy.
CGPlayerBaseInfo& Base() { return CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo; }

// The anchor is the middle of the bottom edge, so y is where the panel's lower side rests. Gives
// null when the image cannot be made, and both callers then leave out the panel's contents.
zivo::Sprite* AddPanel(zivo::Node* parent, float y) {
  zivo::Sprite* panel = zivo::Sprite::create(kPanelImage);
  if (!panel) return nullptr;
  panel->setAnchorPoint(zivo::Vec2(0.5f, 0));
  panel->setPosition(320, y);
  parent->addChild(panel);
  return panel;
}

// A wrapWidth above 0 makes a left-aligned label wrapped to that width; the default 0 makes a
// plain one. The anchor decides which point of the text lands on x, y. A caller that goes on to
// use the label must check for null.
zivo::LabelTTF* AddText(zivo::Node* panel, const std::string& text, float size, const zivo::Color3B& color,
                        const zivo::Vec2& anchor, float x, float y, float wrapWidth = 0) {
  zivo::LabelTTF* label = wrapWidth > 0 ? zivo::LabelTTF::create(text, CGInviteKeyLayer::kFontName, size,
                                                                 zivo::Size(wrapWidth, 0), zivo::E_ALIGN_LEFT)
                                        : zivo::LabelTTF::create(text, CGInviteKeyLayer::kFontName, size);
  if (!label) return nullptr;
  label->setColor(color);
  label->setAnchorPoint(anchor);
  label->setPosition(x, y);
  panel->addChild(label);
  return label;
}

}  // namespace

CGInviteKeyLayer* CGInviteKeyLayer::create() {
  auto* layer = new CGInviteKeyLayer();
  return zivo::finishCreate(layer, layer->init());
}

void CGInviteKeyLayer::onEnter() {
  CGReturnLayer::onEnter();
  AddUpperPanel();
  UpdateBg2();
}

void CGInviteKeyLayer::onExit() {
  // Works through the addresses of the two members, so the loop clears the real pointers and not
  // copies of them.
  for (zivo::Sprite** panel : {&m_upperPanel, &m_lowerPanel}) {
    if (*panel) (*panel)->removeFromParent();
    *panel = nullptr;
  }
  // The field is a child of the lower panel that has just been removed, so the pointer must not be
  // kept past this point.
  m_field = nullptr;
  CGReturnLayer::onExit();
}

void CGInviteKeyLayer::AddUpperPanel() {
  m_upperPanel = AddPanel(this, 480);
  if (!m_upperPanel) return;
  const zivo::Vec2 leftMiddle(0, 0.5f);
  AddText(m_upperPanel, TextString::GetTextString("INVITE_KEY_STRING"), 28, kInputText, leftMiddle, 127, 177);
  std::string code;
  // The player's own code is worked out from the player id on the spot; no request is sent for it.
  CGInviteKey::GetInviteKeyFromRoleId(Base().m_playerId, code);
  if (zivo::LabelTTF* own = AddText(m_upperPanel, code, 28, kOwnCodeText, leftMiddle, 297, 177))
    own->setName("ownCode");
  if (zivo::Sprite* line = zivo::Sprite::create("UI/Common/img_ivtCodLn.png")) {
    line->setPosition(260, 148);
    m_upperPanel->addChild(line);
  }
  AddText(m_upperPanel, TextString::GetTextString("INVITE_KEY_TIP"), 20, kDarkText, zivo::Vec2(0.5f, 1), 260,
          133, kWrapWidth);
}

void CGInviteKeyLayer::UpdateBg2() {
  // Drops the old panel with its contents before building a new one, so the method can be called
  // again after a successful commit without stacking two panels.
  if (m_lowerPanel) m_lowerPanel->removeFromParent();
  m_lowerPanel = nullptr;
  m_field = nullptr;
  m_lowerPanel = AddPanel(this, 225);
  if (!m_lowerPanel) return;
  // With any nonzero flag the panel holds just the note and m_field stays null, which is also how
  // GetField tells that no code can be entered.
  if (Base().m_invited != 0) {
    if (zivo::LabelTTF* note =
            AddText(m_lowerPanel, TextString::GetTextString("INVITE_KEY_ALREADY_INPUT_TIP"), 20, kDarkText,
                    zivo::Vec2(0.5f, 0.5f), 260, 123, kWrapWidth)) {
      note->setName("alreadyEntered");
    }
    return;
  }
  AddText(m_lowerPanel, TextString::GetTextString("INVITE_KEY_NOT_INPUT_TIP"), 20, kDarkText,
          zivo::Vec2(0.5f, 1), 260, 217, kWrapWidth);
  if (zivo::Sprite* back = zivo::Sprite::create("UI/Common/img_ivtCodIptBak.png")) {
    back->setPosition(260, 117);
    m_lowerPanel->addChild(back);
  }
  m_field = VqCursorTextField::textFieldWithPlaceHolder(TextString::GetTextString("INVITE_KEY_INPUT_TIP"),
                                                        kFontName, 24);
  // A field that could not be made does not stop the button from being added; onCommit then
  // answers a press with the input error notice.
  if (m_field) {
    m_field->setPosition(260, 117);
    m_field->setDesignedSize(zivo::Size(220, 30));
    m_field->setLimitNum(kMaxCodeLength);
    m_field->setColor(kInputText);
    m_field->setName("inviteField");
    m_lowerPanel->addChild(m_field);
  }
  CGControlButton* confirm = CGControlButton::CreateWithImages(
      "UI/Common/ConfirmBtn1.png", "UI/Common/ConfirmBtn2.png", "UI/Common/ConfirmBtn1.png");
  if (!confirm) return;
  confirm->setPosition(260, 57);
  confirm->setName("confirmButton");
  confirm->addTargetWithActionForControlEvents(this, &CGInviteKeyLayer::onCommit,
                                               zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_lowerPanel->addChild(confirm);
}

void CGInviteKeyLayer::onCommit(zivo::Ref*, unsigned) {
  // An absent field and an empty one are treated alike: a notice is shown and nothing is sent. The
  // content of the code is not checked here.
  if (!m_field || m_field->getString().empty()) {
    LoginScene::ShowNotice("INVITE_KEY_INPUT_ERROR_TIP");
    return;
  }
  PackageMessageCommitInviteKey request;
  request.m_inviteKey = m_field->getString();
  WebClient::GetInstance()->send(&request, this, &CGInviteKeyLayer::onWebCommitInviteKey);
}

bool CGInviteKeyLayer::onWebCommitInviteKey(PackageMessageReturn* reply) {
  auto* committed = dynamic_cast<PackageMessageReturnCommitInviteKey*>(reply);
  // A reply of another type or a failed one changes nothing, so the typed code stays in the field
  // for another try.
  if (!committed || committed->m_iReturnCode != ResultCode::E_SUCCESS) return false;
  // Must come before UpdateBg2, which reads m_invited from this very record; in the other order
  // the input field would be built again.
  Base() = committed->m_baseInfo;
  UpdateBg2();
  LoginScene::ShowNotice("INVITE_KEY_INPUT_SUCCESS_TIP");
  return true;
}
