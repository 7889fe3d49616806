/*
 * Takes the game from the login screen into a battle and reports how it goes. Start runs once,
 * from TakeOver or afterFrame; the demo kind loads a replay and enters at once, while the other
 * kind waits for the login reply and, for a guest without a role name, for the create-player
 * reply. Both roads fill the shared player model before EnterBattle, since the battle is described
 * there. After that, afterFrame watches the running scene, and its flags let each moment be
 * reported once.
 */
#include "HostBattleEntry.h"

#include <cstdio>

#include "battle/CardBattleLayer.h"
#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGUserConfig.h"
#include "core/message/AccountMessages.h"
#include "core/net/WebClient.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/ScreenCapture.h"
#include "ui/scene/LoginScene.h"

namespace {

constexpr int kLoginScreen = 1;
constexpr int kMidBattleFrames = 600;
constexpr int kTutorialDone = 30;

CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// Gives null when no login scene is running or the layer is not a battle layer, so callers test
// the result.
CardBattleLayer* BattleScreen() {
  LoginScene* scene = LoginScene::GetRunning();
  return scene ? dynamic_cast<CardBattleLayer*>(scene->GetLayer(LoginScene::kBattleScreen)) : nullptr;
}

}  // namespace

HostBattleEntry::HostBattleEntry(std::string kind) : m_kind(std::move(kind)) {
  // The listener belongs to the class, not to one screen, so it looks the screen up again at each
  // event and prints turn 0 when there is no battle. The destructor takes it off again.
  CardBattleLayer::SetEffectListener([](const std::string& line) {
    CardBattleLayer* screen = BattleScreen();
    const int turn = screen && screen->GetBattle() ? screen->GetBattle()->m_turn : 0;
    std::printf("battle: turn %d: %s\n", turn, line.c_str());
  });
}

HostBattleEntry::~HostBattleEntry() { CardBattleLayer::SetEffectListener(nullptr); }

bool HostBattleEntry::TakeOver(const std::string& missingScreen) {
  // rfind from position 0 is a starts-with test. The blank after the number matters: without it
  // "screen 10 " would pass for screen 1.
  if (m_started || missingScreen.rfind("screen " + std::to_string(kLoginScreen) + " ", 0) != 0) return false;
  Start();
  return true;
}

void HostBattleEntry::Start() {
  // Set before anything can fail, so a failed start is not tried again on each following frame.
  m_started = true;
  std::printf("battle: at the login screen the host enters the battle screen (%s)\n", m_kind.c_str());
  std::fflush(stdout);
  if (m_kind == "demo") {
    cardbattle::CardBattleReplayInfo demo;
    if (!demo.LoadFromXml("FirstBattle.xml")) {
      std::printf("battle: FirstBattle.xml could not be read\n");
      return;
    }
    Model()->m_currentReplayInfo = demo;
    Model()->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_DEMO;
    EnterBattle();
    return;
  }
  // The game server sits beside the update folder of the stand-in server.
  CGUserConfig* user = CGUserConfig::Create();
  const CGClientConfig* client = CGClientConfig::GetInstance();
  if (user->m_server.m_address.empty() && client) {
    std::string address = client->m_updateUrl;
    const size_t update = address.rfind("/update/");
    // Cuts the URL from the last "/update/" on: "HOST/update/v1" becomes "HOST", and the game
    // address "HOST/game". A URL without that part is kept whole. An address the user config
    // already holds is left alone.
    if (update != std::string::npos) address.erase(update);
    user->m_server.m_address = address + "/game";
  }
  PackageMessageLogin login;
  login.m_sessionId = "host-battle-guest";
  if (!WebClient::GetInstance()->send(&login, this, &HostBattleEntry::onWebLogin))
    std::printf("battle: the login request was refused\n");
}

bool HostBattleEntry::onWebLogin(PackageMessageReturn* reply) {
  // A null reply and a reply of another type both end up null here, so one test covers them; the
  // message prints -1 when there was no reply at all.
  auto* login = dynamic_cast<PackageMessageReturnLogin*>(reply);
  if (!login || login->m_iReturnCode != 0) {
    std::printf("battle: the login failed (%d)\n", reply ? reply->m_iReturnCode : -1);
    return true;
  }
  Model()->m_verification = login->m_login.m_verification;
  Model()->m_accountId = login->m_login.m_accountId;
  WebClient::GetInstance()->SetMessageIndex(login->m_login.m_verification);
  if (!login->m_login.m_playerInfo.m_baseInfo.m_roleName.empty()) {
    // The guest has played before on this server.
    PlayStory(login->m_login.m_playerInfo);
    return true;
  }
  PackageMessageCreatePlayer create;
  create.m_accountId = login->m_login.m_accountId;
  create.m_roleName = "Host";
  WebClient::GetInstance()->send(&create, this, &HostBattleEntry::onWebCreatePlayer);
  return true;
}

bool HostBattleEntry::onWebCreatePlayer(PackageMessageReturn* reply) {
  auto* created = dynamic_cast<PackageMessageReturnCreatePlayer*>(reply);
  if (!created || created->m_iReturnCode != 0) {
    std::printf("battle: the player could not be made (%d)\n", reply ? reply->m_iReturnCode : -1);
    return true;
  }
  PlayStory(created->m_playerInfo);
  return true;
}

void HostBattleEntry::PlayStory(const CGPlayerInfo& player) {
  CGPlayerClientInfoManager* model = Model();
  model->m_playerInfo = player;
  // Past the tutorial, whose battle intro waits for taps; the speed button opens at level 5.
  model->m_playerInfo.m_baseInfo.m_tutorial = kTutorialDone;
  model->m_playerInfo.m_baseInfo.m_level = 10;
  model->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_NORMAL;
  model->m_currentBattleType = CGPlayerClientInfoManager::CBT_NORMAL;
  model->m_currentBattleInfoId = kStoryLevel;
  model->m_currentBattleDifficulty = 0;
  // Both settings are stored before EnterBattle so that the battle screen can find them when it
  // opens. They replace earlier values under these keys.
  zivo::UserDefault::getInstance()->setIntegerForKey("speed_new", kStorySpeed);
  zivo::UserDefault::getInstance()->setBoolForKey("auto", true);
  EnterBattle();
}

void HostBattleEntry::EnterBattle() {
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kLoginScreen, LoginScene::kBattleScreen, nullptr, false);
}

void HostBattleEntry::Moment(const std::string& name) { zivo::ScreenCapture::screenEntered(name); }

void HostBattleEntry::afterFrame(int) {
  LoginScene* scene = LoginScene::GetRunning();
  if (!scene) return;
  // Covers a game that does have the login screen and therefore never asks for a missing one;
  // TakeOver covers the other case, and m_started keeps the two from both starting.
  if (!m_started && scene->GetCurrentLayer() == kLoginScreen) Start();
  const bool onBattle = scene->GetCurrentLayer() == LoginScene::kBattleScreen;
  // Counting restarts only on the frame that enters the battle screen; m_inBattle still holds the
  // previous frame's state until it is updated below.
  if (onBattle && !m_inBattle) m_battleFrames = 0;
  if (!onBattle && m_inBattle) {
    std::printf("battle: the screen entered next is %d\n", scene->GetCurrentLayer());
    std::fflush(stdout);
  }
  m_inBattle = onBattle;
  if (!onBattle) return;
  CardBattleLayer* screen = BattleScreen();
  cardbattle::CardBattle* battle = screen ? screen->GetBattle() : nullptr;
  if (!battle) return;
  // The count goes up on each frame that has a battle, even after the picture was reported. A
  // battle screen left before frame 600 gives no middle moment.
  if (++m_battleFrames == kMidBattleFrames && !m_midShown) {
    m_midShown = true;
    Moment("battle-middle");
  }
  // The battle can be over before the screen has finished playing it, so the result waits until
  // the screen is ending too.
  if (battle->m_isOver && screen->IsEnding() && !m_resultShown) {
    m_resultShown = true;
    std::printf("battle: result %d (%s) after %d half-turns, walls %d and %d\n", battle->GetResult(),
                battle->m_isWin ? "won" : "lost", battle->m_turn, battle->m_player1->m_hp,
                battle->m_player2->m_hp);
    std::fflush(stdout);
    Moment("battle-end");
  }
  zivo::Node* popups = scene->GetRewardMessageLayer();
  // The popup layer may exist without being shown; having a parent means it is attached to the
  // scene.
  if (popups && popups->getParent() && !m_popupsShown) {
    m_popupsShown = true;
    Moment("battle-result-popups");
  }
}
