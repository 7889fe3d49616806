/*
 * Brings the game's resources up to date before login, as a chain of steps driven by timers and
 * callbacks. onEnter clears an earlier run and plays the logos, then the notice board opens;
 * closing it requests the file list, whose arrival fills m_files. UpdateNextFile walks that queue
 * one download at a time, then stores the version and starts the data loader, which execLoadConfig
 * polls until the login screen can open. m_currentFile and m_waitingForFile tie an answer to its
 * request. After a failed download the chain rests until a message box callback asks again.
 */
#include "startup/update/CGUpdateLayer.h"

#include <algorithm>
#include <cctype>

#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "core/activity/CGBillboardData.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGFilePath.h"
#include "core/config/CGUserConfig.h"
#include "core/message/PackageMessageReturn.h"
#include "core/net/WebClient.h"
#include "core/platform/AccessPlatForm.h"
#include "core/social/CGSocialManager.h"
#include "core/update/CGUpdateFileListProcessor.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "script/CGScriptStart.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGVisibleArea.h"
#include "world/billboard/CGLoginBillboardLayer.h"

namespace {
// A version is one integer taken apart by division: 3021234 / kVersionMain is 3, the main version,
// and 3021234 % kVersionMinor is 1234, the part that resource updates change.
constexpr int kVersionMain = 1000000;
constexpr int kVersionMinor = 10000;
// Login types whose store shows a second logo.
constexpr int kSecondLogoTypes[] = {2, 3, 7, 9, 16, 19, 31, 36};
constexpr const char* kTextTableSuffix = "textstrings.xml";

const char* LogoImage(int number) {
  switch (number) {
    case 0:
      return "UI/Common/logo.png";
    case 1:
      return "UI/Common/logo2.png";
    default:
      return "UI/Common/jiankang.png";
  }
}

// May be null, so the callers below test it before they use a box, an animation or a screen
// change.
LoginScene* Scene() { return LoginScene::GetRunning(); }
// The steps call this anew each time and count on the same object: LoadServer fills what
// GetServerVersion and GetDifferentFileList read later.
CGUpdateFileListProcessor* Lists() { return CGUpdateFileListProcessor::Create(); }
}  // namespace

bool CGUpdateLayer::IsTextTable(const std::string& name) {
  const size_t length = std::char_traits<char>::length(kTextTableSuffix);
  if (name.size() <= length) return false;
  // "fonts/TextStrings.xml" has 21 characters and the suffix 15, so the tail starts at index 6.
  std::string tail = name.substr(name.size() - length);
  // The unsigned char parameter matters: tolower is undefined for the negative values that a
  // signed char gives for bytes above 127.
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == kTextTableSuffix;
}

CGUpdateLayer* CGUpdateLayer::create() {
  auto* layer = new CGUpdateLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool CGUpdateLayer::init() {
  if (!zivo::Layer::init()) return false;
  // Holds the spinner, status label and counter. The logo and the board are added to the layer
  // itself, so StartLogo can hide this node without hiding them.
  m_content = zivo::Node::create();
  m_content->setName("updateContent");
  addChild(m_content);
  return true;
}

void CGUpdateLayer::onEnter() {
  CGScreenLayer::onEnter();
  Reset();
  m_logoNumber = 0;
  StartLogo();
  if (LoginScene* scene = Scene()) scene->EndBGLayerAnimation();
}

void CGUpdateLayer::onExit() {
  // An open board is of no use off stage, and it holds this screen through its callback.
  if (m_billboard) m_billboard->removeFromParent();
  m_billboard = nullptr;
  CGScreenLayer::onExit();
}

// Returns the sequence to its start. Clearing m_waitingForFile makes onRequestFile turn away a
// late answer from an earlier visit as long as nothing new has been requested. m_logo is left to
// StartLogo, which replaces it, and a worker still running is left to m_loader, whose next Start
// waits for it.
void CGUpdateLayer::Reset() {
  unschedule(&CGUpdateLayer::exec);
  unschedule(&CGUpdateLayer::execLoadConfig);
  unschedule(&CGUpdateLayer::EndLogo);
  RemoveProgress();
  if (m_billboard) m_billboard->removeFromParent();
  m_billboard = nullptr;
  m_files.clear();
  m_nextFile = 0;
  m_waitingForFile = false;
  m_finish = false;
}

// ---- logos

void CGUpdateLayer::StartLogo() {
  // Set before the picture is made, so a missing image gives an empty pause and the sequence still
  // goes on.
  scheduleOnce(&CGUpdateLayer::EndLogo, kLogoSeconds);
  if (m_logo) m_logo->removeFromParent();
  m_logo = zivo::Sprite::create(LogoImage(m_logoNumber));
  if (m_logo) {
    m_logo->setPosition(CGVisibleCentre());
    m_logo->setOpacity(0);
    m_logo->setName("logo");
    addChild(m_logo);
    // The fades and the pause add up to 0.3 + 1.3 + 0.6 = 2.2 seconds, the value of kLogoSeconds,
    // so the logo has just faded when EndLogo runs. Change them together.
    m_logo->runAction(zivo::Sequence::create(zivo::FadeIn::create(0.3f), zivo::DelayTime::create(1.3f),
                                             zivo::FadeOut::create(0.6f)));
  }
  m_content->setVisible(false);
}

void CGUpdateLayer::EndLogo(float) {
  const int* end = std::end(kSecondLogoTypes);
  // Only logo 0 can lead to another. Login type 7 is in the list and gets logo 1 next; type 4 is
  // not and goes straight to the content.
  if (m_logoNumber == 0 && std::find(std::begin(kSecondLogoTypes), end, AccessPlatForm::loginType) != end) {
    m_logoNumber = 1;
    // Must come before StartLogo: the other way round it would remove the timer just set for the
    // second logo.
    unschedule(&CGUpdateLayer::EndLogo);
    StartLogo();
    return;
  }
  m_content->setVisible(true);
  LoginScene* scene = Scene();
  if (scene) scene->StartBGLayerAnimation();
  unschedule(&CGUpdateLayer::EndLogo);
  if (m_logo) m_logo->removeFromParent();
  m_logo = nullptr;
  // The start background opens the board when its first animation ends; without one the board opens now.
  if (!scene || !scene->GetStartBGLayer()) ShowBillboard();
}

// ---- notice board and update list

void CGUpdateLayer::ShowBillboard() {
  // Both EndLogo and the start background can call this; a board that is already open stays the
  // only one.
  if (m_billboard) return;
  GameCommon::GameDebugLog("update: notice board");
  CGBillboardData notice;
  notice.m_title = " ";
  notice.m_url = Lists()->GetBillboardURL(AccessPlatForm::loginType);
  CGLoginBillboardLayer* board = CGLoginBillboardLayer::create();
  if (!board) {
    // No board to show (its pictures are missing): the update goes on at once.
    onBillboardLoginLayerClose(nullptr);
    return;
  }
  board->UpdateString(notice);
  board->SetCallback(this, &CGUpdateLayer::onBillboardLoginLayerClose);
  addChild(board);
  m_billboard = board;
}

bool CGUpdateLayer::onBillboardLoginLayerClose(void*) {
  if (m_billboard) {
    // The board would hold this screen alive while it shrinks away.
    m_billboard->SetCallback(CommonCallBack());
    m_billboard->Disappear();
  }
  m_billboard = nullptr;
  RequestUpdateList();
  return true;
}

void CGUpdateLayer::RequestUpdateList() {
  StartGetUpdateFile();
  m_currentFile = kListName;
  CGClientConfig* config = CGClientConfig::GetInstance();
  // Address and name are joined with nothing between them, so a separator has to be part of
  // m_updateUrl. The same holds for GetUpdateURL in UpdateNextFile.
  m_currentUrl = (config ? config->m_updateUrl : std::string()) + kListName;
  GameCommon::GameDebugLog("update: asking for the update list");
  RequestCurrentFile();
}

// Serves first requests and retries alike: it changes neither m_currentFile nor m_currentUrl, so a
// second call asks for the same file.
void CGUpdateLayer::RequestCurrentFile() {
  // Set before the request goes out, so that even an answer given during the call to RequestFile
  // is accepted.
  m_waitingForFile = true;
  WebClient::GetInstance()->RequestFile(m_currentFile, m_currentUrl, this, &CGUpdateLayer::onRequestFile);
}

void CGUpdateLayer::StartGetUpdateFile() {
  ShowProgress("LABEL_CHECK_UPDATE", zivo::Vec2(340, 170), zivo::Vec2(0.5f, 0.5f));
  schedule(&CGUpdateLayer::exec);
}

void CGUpdateLayer::EndGetUpdateFile() {
  unschedule(&CGUpdateLayer::exec);
  RemoveProgress();
}

bool CGUpdateLayer::onRequestFile(const WebClient::FileResult& file) {
  if (!m_waitingForFile || file.first != m_currentFile) return false;
  // Cleared before the handlers run, because OnUpdateFile can start the next request, whose flag
  // would be wiped if this came later.
  m_waitingForFile = false;
  if (file.first == kListName) {
    OnUpdateList(file.second);
  } else {
    OnUpdateFile(file.first, file.second);
  }
  return true;
}

// The check display goes first, whatever the outcome. A missing body, an unreadable list and a
// foreign main version each return before m_files is replaced, so downloads start only from a list
// that passed all three tests.
void CGUpdateLayer::OnUpdateList(std::vector<char>* body) {
  EndGetUpdateFile();
  LoginScene* scene = Scene();
  if (!body) {
    GameCommon::GameLog("update: the update list did not arrive");
    if (scene)
      scene->MessageBox(0, TextString::GetTextString("UPDATE_FILE_FAILED"), this,
                        &CGUpdateLayer::onUpdateFileConfirm);
    return;
  }
  if (!Lists()->LoadServer(body)) {
    // An unreadable list is reported as the failed file it is, and asked for again; "a new version is
    // available" would send the player looking for an update that does not exist.
    ShowFileFailed(kListName, &CGUpdateLayer::onUpdateFileConfirm);
    return;
  }
  if (!CheckMainVersionWithServer()) {
    GameCommon::GameLog("update: the update list is of another main version");
    PackageMessageReturn reply;
    reply.m_iReturnCode = 2;
    if (scene) scene->DefaultMessageError(&reply);
    return;
  }
  // Readies the local list, loaded or recomputed, before the difference is asked for.
  CheckMainVersionWithLocal();
  m_files = Lists()->GetDifferentFileList();
  m_nextFile = 0;
  GameCommon::GameDebugLog("update: %d files to fetch", static_cast<int>(m_files.size()));
  UpdateFileNumber();
  StartLoading();
  UpdateNextFile();
}

void CGUpdateLayer::OnUpdateFile(const std::string& name, std::vector<char>* body) {
  CGUpdateFileListProcessor* lists = Lists();
  // The tests stop at the first failure: a null body never reaches the MD5 check, and the local
  // MD5 is updated only once the file has been saved.
  if (body && lists->CheckMD5WithServer(name, body) && CGFilePath::SaveResourceFile(name, body)) {
    lists->UpdateLocalMD5(name);
    if (IsTextTable(name)) TextString::Clear();
    GameCommon::GameDebugLog("update: %s saved", name.c_str());
    UpdateFileNumber();
    UpdateNextFile();
    return;
  }
  ShowFileFailed(name, &CGUpdateLayer::onUpdateFileFailedConfirm);
}

void CGUpdateLayer::ShowFileFailed(const std::string& name, bool (CGUpdateLayer::*retry)(void*)) {
  GameCommon::GameLog("Update file %s failed", name.c_str());
  if (LoginScene* scene = Scene()) {
    scene->MessageBox(0, CGTextFormatter::Format(TextString::GetTextString("UPDATE_FILE_FAILED1"), name),
                      this, retry);
  }
}

// Goes through RequestUpdateList, not RequestCurrentFile, because EndGetUpdateFile has already
// taken down the check display and its timer.
bool CGUpdateLayer::onUpdateFileConfirm(void*) {
  RequestUpdateList();
  return true;
}

// Repeats the current request. m_nextFile already points past the failed file, so calling
// UpdateNextFile here would skip it.
bool CGUpdateLayer::onUpdateFileFailedConfirm(void*) {
  RequestCurrentFile();
  return true;
}

// Compares main versions alone: 3020005 and 3990000 both give 3 and pass, while 4000000 does not
// match them. Without a client config the answer is false.
bool CGUpdateLayer::CheckMainVersionWithServer() const {
  CGClientConfig* config = CGClientConfig::GetInstance();
  return config && Lists()->GetServerVersion() / kVersionMain == config->GetLocalVersion() / kVersionMain;
}

// Keeps the stored list when the saved resource version has the client's main version and the list
// loads. Otherwise the checksums are computed anew and saved, and the resource version falls back
// to the client's with its last four digits zeroed, so 3021234 gives 3020000. Both ways answer
// true.
bool CGUpdateLayer::CheckMainVersionWithLocal() {
  CGUserConfig* settings = CGUserConfig::Create();
  CGClientConfig* config = CGClientConfig::GetInstance();
  const int clientVersion = config ? config->m_clientVersion : 0;
  CGUpdateFileListProcessor* lists = Lists();
  if (settings->m_resourceVersion / kVersionMain == clientVersion / kVersionMain && lists->LoadLocal())
    return true;
  lists->CalcLocalMD5();
  lists->SaveLocal();
  settings->m_resourceVersion = clientVersion / kVersionMinor * kVersionMinor;
  settings->Save();
  return true;
}

// ---- downloads

void CGUpdateLayer::UpdateNextFile() {
  // An empty list fails this test on the first call, so a session with nothing to fetch finishes
  // the same way as one whose queue is used up.
  if (m_nextFile < static_cast<int>(m_files.size())) {
    m_currentFile = m_files[m_nextFile].m_name;
    ++m_nextFile;
    m_currentUrl = Lists()->GetUpdateURL() + m_currentFile;
    RequestCurrentFile();
    return;
  }
  EndLoading();
  CGUpdateFileListProcessor* lists = Lists();
  lists->SaveLocal();
  CGUserConfig* settings = CGUserConfig::Create();
  // Keeps the leading digits of the stored version and takes the last four from the server:
  // 3020000 with server version 3050017 becomes 3020017.
  settings->m_resourceVersion =
      settings->m_resourceVersion / kVersionMinor * kVersionMinor + lists->GetServerVersion() % kVersionMinor;
  settings->Save();
  GameCommon::GameDebugLog("update: resources at version %d", settings->m_resourceVersion);
  LoadConfig();
}

void CGUpdateLayer::StartLoading() {
  if (m_files.empty()) return;
  ShowProgress("LABEL_UPDATING", zivo::Vec2(138, 170), zivo::Vec2(0, 0.5f));
  schedule(&CGUpdateLayer::exec);
}

// m_nextFile has moved past a file by the time it is saved, so it then equals the number of files
// saved. Three files show 0/3, 1/3, 2/3 and 3/3.
void CGUpdateLayer::UpdateFileNumber() {
  if (m_files.empty()) return;
  std::string text = std::to_string(m_nextFile) + "/" + std::to_string(m_files.size());
  if (!m_counter) {
    m_counter = zivo::LabelBMFont::create(text, "fonts/number1.fnt");
    if (!m_counter) return;
    m_counter->setAnchorPoint(zivo::Vec2(1, 0.5f));
    m_counter->setPosition(538, 170);
    m_counter->setColor(zivo::Color3B(255, 255, 255));
    m_counter->setName("updateCounter");
    m_content->addChild(m_counter);
  }
  m_counter->setString(text);
}

void CGUpdateLayer::EndLoading() {
  unschedule(&CGUpdateLayer::exec);
  RemoveProgress();
}

void CGUpdateLayer::exec(float delta) { Spin(delta); }

// ---- data tables and scripts

void CGUpdateLayer::LoadConfig() {
  GameCommon::GameDebugLog("update: loading the data tables");
  m_loader.Start();
  StartLoadConfig();
}

void CGUpdateLayer::StartLoadConfig() {
  ShowProgress("LABEL_LOADING_CONFIG", zivo::Vec2(340, 170), zivo::Vec2(0.5f, 0.5f));
  schedule(&CGUpdateLayer::execLoadConfig);
  m_finish = false;
}

bool CGUpdateLayer::IsLoadingConfig() const { return isScheduled(&CGUpdateLayer::execLoadConfig); }

// Finishes one call after the conditions are met: one call sets m_finish, the next ends the
// loading. The tables must be loaded and the background animation over; without a scene only the
// tables count.
void CGUpdateLayer::execLoadConfig(float delta) {
  if (m_finish) {
    EndLoadConfig();
    return;
  }
  Spin(delta);
  LoginScene* scene = Scene();
  if (m_loader.IsLoaded() && (!scene || scene->IsBGLayerAnimation1End())) m_finish = true;
}

// Taking the timer off first makes these steps run once per load. Plugins and scripts start only
// here, when the worker has finished with the tables.
void CGUpdateLayer::EndLoadConfig() {
  unschedule(&CGUpdateLayer::execLoadConfig);
  GameCommon::GameDebugLog("update: data tables loaded");
  CGSocialManager::Create()->loadSocialPlugin();
  CGScriptStart::Run();
  RemoveProgress();
  GameCommon::GameDebugLog("update: entering screen 1");
  if (LoginScene* scene = Scene()) scene->EnterLayer(kScreenId, kLoginScreenId, nullptr, false);
}

// ---- progress display

void CGUpdateLayer::ShowProgress(const char* textKey, const zivo::Vec2& position, const zivo::Vec2& anchor) {
  if (m_spinner) m_spinner->removeFromParent();
  if (m_label) m_label->removeFromParent();
  m_spinner = zivo::Sprite::create("UI/Common/Loading.png");
  if (m_spinner) {
    m_spinner->setPosition(320, 292);
    m_spinner->setScale(0.4f);
    m_spinner->setName("updateSpinner");
    m_content->addChild(m_spinner);
  }
  m_label = zivo::LabelTTF::create(TextString::GetTextString(textKey), "Thonburi", 30);
  m_label->setHorizontalAlignment(zivo::E_ALIGN_CENTER);
  m_label->setColor(zivo::Color3B(255, 255, 255));
  m_label->setAnchorPoint(anchor);
  m_label->setPosition(position);
  m_label->setName("updateStatus");
  m_content->addChild(m_label);
  m_spinTime = 0;
}

void CGUpdateLayer::Spin(float delta) {
  m_spinTime += delta;
  // Derived from the total time, so uneven frames do not change the speed: after 0.1 seconds the
  // rotation is -50.
  if (m_spinner) m_spinner->setRotation(-m_spinTime * 500);
}

void CGUpdateLayer::RemoveProgress() {
  if (m_spinner) m_spinner->removeFromParent();
  if (m_label) m_label->removeFromParent();
  if (m_counter) m_counter->removeFromParent();
  // Null lets a repeated call do nothing and tells UpdateFileNumber to make a new counter.
  m_spinner = nullptr;
  m_label = nullptr;
  m_counter = nullptr;
}
