/*
 * Shows a form with two text boxes and sends their contents to the server once the suggestion is
 * long enough. The same byte limits are given to the boxes and applied again to the texts on
 * sending. A refusal made here takes the same error path as any other reply code, while success
 * opens a message box whose confirmation clears the suggestion and returns to the menu. init fails
 * unless both boxes and the button exist, which is why the handlers use them without checks.
 */
#include "account/menu/CGSuggestionLayer.h"

#include "common/CGTextFormatter.h"
#include "core/message/AccountMessages.h"
#include "core/message/ResultCode.h"
#include "core/net/WebClient.h"
#include "engine/base/Create.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/EditBox.h"
#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"

namespace {

const zivo::Color3B kInputColor(51, 0, 0);

// Makes a box that is not yet attached to a parent; init adds it to the panel. The anchor is the
// lower left corner, so 32 and y place that corner. Gives null when either the background or the
// box cannot be made.
zivo::EditBox* MakeBox(const zivo::Size& size, const zivo::Vec2& labelPosition, const zivo::Size& labelSize,
                       zivo::TextVAlignment vertical, const char* background, size_t maxLength,
                       const char* placeholder, float y, const char* name) {
  zivo::Scale9Sprite* picture = zivo::Scale9Sprite::create(background);
  if (!picture) return nullptr;
  zivo::EditBox* box =
      zivo::EditBox::create(size, labelPosition, zivo::Vec2(0, 0), CGSuggestionLayer::kFontName, 24,
                            labelSize, zivo::E_ALIGN_LEFT, vertical, picture);
  if (!box) return nullptr;
  box->setFontColor(kInputColor);
  box->setMaxLength(maxLength);
  box->setPlaceHolder(TextString::GetTextString(placeholder));
  box->setAnchorPoint(zivo::Vec2(0, 0));
  box->setPosition(32, y);
  box->setName(name);
  return box;
}

// At most `limit` bytes, cut before a character that would not fit whole.
std::string Cut(const std::string& text, size_t limit) {
  // One byte more than the limit leaves room for the closing zero: a limit of 42 gives a buffer of
  // 43.
  std::string cut(limit + 1, '\0');
  CGTextFormatter::CopyCut(text, &cut[0], cut.size());
  // Going through c_str ends the result at the first zero. Returning the buffer itself would give
  // each text a size of limit + 1 and defeat the minimum-length test in onClickSend.
  return cut.c_str();
}

}  // namespace

CGSuggestionLayer* CGSuggestionLayer::create() {
  auto* layer = new CGSuggestionLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool CGSuggestionLayer::init() {
  if (!CGReturnLayer::init()) return false;
  zivo::Sprite* panel = zivo::Sprite::create("UI/CardGuide/img_istBg.png");
  if (!panel) return false;
  panel->setPosition(320, 470);
  addChild(panel);
  m_suggestion = MakeBox(zivo::Size(546, 324), zivo::Vec2(19, 18), zivo::Size(515, 294), zivo::E_VALIGN_TOP,
                         "UI/Common/yijian.png", kMaxSuggestion, "SUGGESTION_TIP", 158, "suggestionBox");
  m_contact = MakeBox(zivo::Size(546, 44), zivo::Vec2(19, 9), zivo::Size(515, 26), zivo::E_VALIGN_CENTER,
                      "UI/Common/yijian2.png", kMaxContact, "CONTACT_TIP", 102, "contactBox");
  m_send = CGControlButton::CreateWithImages("UI/Common/tijiao1.png", "UI/Common/tijiao2.png",
                                             "UI/Common/tijiao3.png");
  // Checked before any of the three is added to the panel, so the form is either complete or
  // refused as a whole.
  if (!m_suggestion || !m_contact || !m_send) return false;
  panel->addChild(m_suggestion);
  panel->addChild(m_contact);
  m_send->setPosition(306, 62);
  m_send->setName("sendButton");
  m_send->addTargetWithActionForControlEvents(this, &CGSuggestionLayer::onClickSend,
                                              zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  panel->addChild(m_send);
  return true;
}

void CGSuggestionLayer::onClickSend(zivo::Ref*, unsigned) {
  PackageMessageSendSuggestion request;
  request.m_suggestion = Cut(m_suggestion->getText(), kMaxSuggestion);
  request.m_contact = Cut(m_contact->getText(), kMaxContact);
  // The size is in bytes and is taken after the cut. Eleven ASCII letters are refused and twelve
  // pass; in UTF-8, four characters of three bytes each also reach 12.
  if (request.m_suggestion.size() < kMinSuggestion) {
    // A reply object is filled in locally so that the scene can show this refusal as it shows a
    // server error. Nothing is sent.
    PackageMessageReturnSendSuggestion refusal;
    refusal.m_iReturnCode = ResultCode::E_SUGGESTION_TOO_SHORT;
    if (LoginScene* scene = LoginScene::GetRunning()) scene->DefaultMessageError(&refusal);
    return;
  }
  WebClient::GetInstance()->send(&request, this, &CGSuggestionLayer::onWebSendSuggestion);
}

bool CGSuggestionLayer::onWebSendSuggestion(PackageMessageReturn* reply) {
  // On failure the texts stay in their boxes, so the player can send them again.
  if (!reply || reply->m_iReturnCode != ResultCode::E_SUCCESS) return false;
  if (LoginScene* scene = LoginScene::GetRunning()) {
    scene->MessageBox(MessageBoxInfo::E_NOTICE, TextString::GetTextString("SUGGESTION_SUCCESS"), this,
                      &CGSuggestionLayer::onSuccessConfirm);
  }
  return true;
}

// The suggestion is cleared here and not when the reply arrives, so it stays in its box until the
// player confirms. The contact text is kept.
bool CGSuggestionLayer::onSuccessConfirm(void*) {
  m_suggestion->setText("");
  if (LoginScene* scene = LoginScene::GetRunning()) scene->EnterLayer(kScreenId, 48, nullptr, false);
  return true;
}
