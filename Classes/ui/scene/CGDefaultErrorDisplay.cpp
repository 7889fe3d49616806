/*
 * Turns the return code of a server reply into a message box and carries out what the player
 * answers. DefaultMessageError picks the box: lack of AP, PP or money leads to an offer, a few
 * codes have their own text, and the rest show ErrorText. The confirm handlers then send a
 * recovery request, open another screen or end the game, and the onWeb handlers store the player
 * data that a recovery returns.
 */
#include "ui/scene/CGDefaultErrorDisplay.h"

#include "common/CGDateTime.h"
#include "common/CGTextFormatter.h"
#include "core/data/CGCommonConfig.h"
#include "core/message/AccountMessages.h"
#include "core/message/ResultCode.h"
#include "core/net/WebClient.h"
#include "core/platform/AccessPlatForm.h"
#include "core/platform/CPlatformFunction.h"
#include "core/player/CGEnergyRegen.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/table/CGVipManager.h"
#include "core/update/CGUpdateFileListProcessor.h"
#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/scene/CGErrorBoxAnswer.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"

namespace {

namespace rc = ResultCode;

// The numbers the recovery offers name beside the count and the cost.
constexpr int kAPRecovered = 50;
constexpr int kMoneyRecoverPP = 6;

// On the game's own channel the notice-board page opens in the browser (true); other channels have none.
bool OpenUpdateBoard() {
  if (!AccessPlatForm::IsZerbix()) return false;
  // Login type 0 has the common page, "/games/Zuvi/board.html".
  CPlatformFunction::openURL(CGUpdateFileListProcessor::GetBillboardURL(0).c_str());
  return true;
}

template <class... Args>
std::string Text(const char* format, const Args&... args) {
  // The buffer is local, so the text is returned as a std::string copy.
  char buffer[CGDefaultErrorDisplay::kTextSize];
  CGTextFormatter::FormatTo(buffer, sizeof buffer, format, args...);
  return buffer;
}

// Gives a reference to the shared player record, so assigning to it updates the data everywhere it
// is read.
CGPlayerBaseInfo& Base() { return CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo; }

// A null answer counts as no. The comparison fits MessageBoxLayer, where yes is 1;
// MessageInputLayer numbers its yes 0.
bool IsYes(void* answer) { return answer && *static_cast<int*>(answer) == MessageBoxLayer::s_yes; }

}  // namespace

CGDefaultErrorDisplay* CGDefaultErrorDisplay::create(LoginScene* scene) {
  auto* display = new CGDefaultErrorDisplay(scene);
  // The display is handed over autoreleased, so a caller that wants to keep it has to retain it.
  display->autorelease();
  return display;
}

std::string CGDefaultErrorDisplay::ErrorText(int code) {
  // The unsigned cast catches negative codes with the same test: -1 becomes the largest unsigned
  // value and is out of range.
  if (static_cast<unsigned>(code) >= static_cast<unsigned>(rc::kCount)) return Text("Unexpected Error %d", code);
  const char* text = TextString::GetTextString(rc::Key(code));
  // The null test has to come first, since building a std::string from null is undefined. A
  // missing text, an empty one and the literal "NULL" all fall back to the number.
  if (!text || !*text || std::string(text) == "NULL") return Text("Unknown Error %d", code);
  return text;
}

void CGDefaultErrorDisplay::DefaultMessageError(PackageMessageReturn* reply) {
  if (!reply) return;
  const int code = reply->m_iReturnCode;
  // Recorded before the switch, so the scene knows the code whichever box follows.
  m_scene->SetLastErrorCode(code);
  switch (code) {
    case rc::E_NOT_ENOUGH_AP:
      ShowRecoverAP();
      return;
    case rc::E_NOT_ENOUGH_PP:
      ShowRecoverPP();
      return;
    case rc::E_NOT_ENOUGH_MONEY:
      m_scene->MessageBox(MessageBoxInfo::E_YES_NO, TextString::GetTextString("E_NOT_ENOUGH_MONEY"), this,
                          &CGDefaultErrorDisplay::onToPayConfirm);
      return;
    case rc::E_NO_PAY_NO_TRADE:
      ShowNoPayNoTrade();
      return;
    case rc::E_WARE_SELL_OVER_MAX: {
      CGVipManager* vips = CGVipManager::GetInstance();
      // Without the VIP table the text names a limit of 0.
      const int maxSell = vips ? vips->getVipInfo(Base().m_vip).m_maxsell : 0;
      m_scene->MessageBox(MessageBoxInfo::E_NOTICE, Text(TextString::GetTextString("E_WARE_SELL_OVER_MAX"), maxSell));
      return;
    }
    case rc::E_AFK:
      m_scene->MessageBox(MessageBoxInfo::E_NOTICE, TextString::GetTextString("E_AFK"), this,
                          &CGDefaultErrorDisplay::onAFK);
      return;
    default:
      // The box's callback receives the answer but not the error code, so a separate target object
      // made for this box carries the code along.
      m_scene->MessageBox(MessageBoxInfo::E_NOTICE, ErrorText(code), CGErrorBoxAnswer::create(this, code),
                          &CGErrorBoxAnswer::onConfirm);
  }
}

// Returns true even for a null reply, which shows no box and leaves the tutorial alone.
bool CGDefaultErrorDisplay::DefaultProcessMessage(PackageMessageReturn* reply) {
  if (reply) {
    DefaultMessageError(reply);
    m_scene->CloseTutorial();
  }
  return true;
}

void CGDefaultErrorDisplay::ShowRecoverAP() {
  const CGPlayerBaseInfo& base = Base();
  std::string text;
  // Ginseng comes before money: the price is offered only when the player holds none.
  if (base.m_ginseng > 0) {
    text = Text(TextString::GetTextString("RECOVER_AP_USE_GINSENG"), base.m_ginseng);
  } else {
    const int count = CGEnergyRegen::TodayRecoverCount(base.m_APTodayRecoverCount, base.m_APExtraTime);
    // The text counts from one and the cost lookup from zero: after two recoveries today it names
    // number 3 and asks for the cost at count 2.
    text = Text(TextString::GetTextString("RECOVER_AP_USE_MONEY"), count + 1, CGCommonConfig::GetAPRecoverCost(count),
                kAPRecovered);
  }
  m_scene->MessageBox(MessageBoxInfo::E_YES_NO, text, this, &CGDefaultErrorDisplay::onRecoverAPConfirm);
}

void CGDefaultErrorDisplay::ShowRecoverPP() {
  const CGPlayerBaseInfo& base = Base();
  std::string text;
  if (base.m_ganoderma > 0) {
    CGCommonConfig* config = CGCommonConfig::GetInstance();
    // The amount restored by ganoderma comes from the configuration, or is 0 without one; the
    // money offer below uses the fixed kMoneyRecoverPP.
    text = Text(TextString::GetTextString("RECOVER_PP_USE_GANODERMA"), base.m_ganoderma,
                config ? config->m_ganodermaRecoverPP : 0);
  } else {
    const int count = CGEnergyRegen::TodayRecoverCount(base.m_PPTodayRecoverCount, base.m_PPExtraTime);
    text = Text(TextString::GetTextString("RECOVER_PP_USE_MONEY"), count + 1, CGCommonConfig::GetPPRecoverCost(count),
                kMoneyRecoverPP);
  }
  m_scene->MessageBox(MessageBoxInfo::E_YES_NO, text, this, &CGDefaultErrorDisplay::onRecoverPPConfirm);
}

void CGDefaultErrorDisplay::ShowNoPayNoTrade() {
  CGCommonConfig* config = CGCommonConfig::GetInstance();
  const int tradePayed = config ? config->m_tradePayed : 0;
  // A threshold of exactly 1 has its own text without a number. Any other value, including the 0
  // used when there is no configuration, is put into the second text.
  const std::string text = tradePayed == 1
                               ? std::string(TextString::GetTextString("E_NO_PAY_NO_TRADE"))
                               : Text(TextString::GetTextString("E_NO_PAY_NO_TRADE1"), tradePayed);
  m_scene->MessageBox(MessageBoxInfo::E_YES_NO, text, this, &CGDefaultErrorDisplay::onToPayConfirm);
}

void CGDefaultErrorDisplay::ConfirmError(int code) {
  // The scene is looked up when the answer arrives; if none is running, the confirmation has no
  // effect.
  LoginScene* scene = LoginScene::GetRunning();
  if (!scene) return;
  switch (code) {
    case rc::E_ERROR:
      scene->endGame();
      break;
    case rc::E_NEEDUPDATE:
      // The game ends only if no notice board was opened, which is the case on other channels.
      if (!OpenUpdateBoard()) scene->endGame();
      break;
    case rc::E_NEED_RELOGIN:
    case rc::E_UNLOGIN:
    case rc::E_UPDATE_DECK_ERROR:
    case rc::E_UPDATE_DECK_COST_ERROR:
    case rc::E_OPS_ID_ERROR:
      // These five codes send the player back to the start screen; codes not listed just close the
      // box.
      scene->EnterLayer(scene->GetCurrentLayer(), LoginScene::kStartScreen, nullptr, false);
      break;
    default:
      break;
  }
}

bool CGDefaultErrorDisplay::onRecoverAPConfirm(void* answer) {
  if (IsYes(answer)) {
    // The request carries no choice between ginseng and money, so the same message goes out for
    // both offers.
    PackageMessageRecoverAP request;
    WebClient::GetInstance()->send(&request, this, &CGDefaultErrorDisplay::onWebRecoverAP);
  }
  return true;
}

bool CGDefaultErrorDisplay::onRecoverPPConfirm(void* answer) {
  if (IsYes(answer)) {
    PackageMessageRecoverPP request;
    WebClient::GetInstance()->send(&request, this, &CGDefaultErrorDisplay::onWebRecoverPP);
  }
  return true;
}

bool CGDefaultErrorDisplay::onToPayConfirm(void* answer) {
  LoginScene* scene = LoginScene::GetRunning();
  if (IsYes(answer) && scene) scene->EnterLayer(-1, kPayScreen, nullptr, false);
  return true;
}

// The answer is ignored: however the notice is closed, the player returns to the start screen.
bool CGDefaultErrorDisplay::onAFK(void*) {
  if (LoginScene* scene = LoginScene::GetRunning()) scene->EnterLayer(-1, LoginScene::kStartScreen, nullptr, false);
  return true;
}

bool CGDefaultErrorDisplay::onWebRecoverAP(PackageMessageReturn* reply) {
  // Checked before the cast, so the recovery fields are read only from a successful reply. On
  // failure the player record stays as it was.
  if (reply->m_iReturnCode != rc::E_SUCCESS) return false;
  Base() = static_cast<PackageMessageReturnRecoverAP*>(reply)->m_baseInfo;
  return true;
}

bool CGDefaultErrorDisplay::onWebRecoverPP(PackageMessageReturn* reply) {
  if (reply->m_iReturnCode != rc::E_SUCCESS) return false;
  // The whole record is replaced, so PP, item counts and today's recovery count change together,
  // and the next offer is worked out from the new values.
  Base() = static_cast<PackageMessageReturnRecoverPP*>(reply)->m_baseInfo;
  return true;
}
