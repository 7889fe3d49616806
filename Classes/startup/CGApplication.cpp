/*
 * Puts the game together at launch, and pauses and resumes drawing and music around a stay in the
 * background. The launch steps build on each other: the log sink and file lookup come first
 * because later steps use them, the configuration is loaded before the singletons are created, and
 * the screens are registered before the root scene is made. A configuration that cannot be loaded
 * or a root scene that cannot be made ends the launch with false.
 */
#include "startup/CGApplication.h"

#include "cardbattle/CardBattleServices.h"
#include "common/GameCommon.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGFilePath.h"
#include "core/config/CGUserConfig.h"
#include "core/data/CGCommonConfig.h"
#include "core/net/CGGameOpenLogger.h"
#include "core/net/WebClient.h"
#include "core/platform/CGPlatformScreens.h"
#include "core/platform/CPlatformFunction.h"
#include "core/sound/CGSoundManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "startup/CGGamePlatformScreens.h"
#include "startup/CGGameScreens.h"
#include "startup/CGSceneFit.h"
#include "startup/CGStartupSingletons.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"

void CGApplication::InstallLogSink() {
  GameCommon::SetLogSink([](const char* line) { zivo::logLine(line); });
}

void CGApplication::InstallBattleServices() {
  cardbattle::CardBattleServices::SetTextLookup(
      [](const char* key) { return std::string(TextString::GetTextString(key)); });
  cardbattle::CardBattleServices::SetInscriptionCostAdd([](int rare) {
    // Looked up at each call and not once here, so a configuration created later still counts;
    // until then the added cost is 0.
    const CGCommonConfig* config = CGCommonConfig::GetInstance();
    return config ? config->GetInscriptionCostAdd(rare) : 0;
  });
  // Hands over the folder as it stands at this moment, so the path has to be settled before this
  // runs; the launch calls CreateFileUtils well ahead of it.
  cardbattle::CardBattleServices::SetWritablePath(CGFilePath::s_writablePath);
}

bool CGApplication::applicationDidFinishLaunching() {
  // Comes first so that the log lines of all later steps have somewhere to go.
  InstallLogSink();
  GameCommon::GameLog("applicationDidFinishLaunching");
  CPlatformFunction::InitCrashReport();
  CGPlatformScreens::Install(&CGGamePlatformScreens::Shared());

  CGFilePath::CreateFileUtils();
  GameCommon::GameDebugLog("start-up: file lookup installed, writable folder %s",
                           CGFilePath::s_writablePath.c_str());

  zivo::Director* director = zivo::Director::getInstance();
  zivo::GLView* view = zivo::GLView::getInstance();
  director->setOpenGLView(view);
  view->setDesignResolutionSize(kDesignWidth, kDesignHeight, zivo::E_RESOLUTION_NO_BORDER);
  director->setDisplayStats(false);
  // The interval is in seconds: 1/60 is about 16.7 ms a frame.
  director->setAnimationInterval(1.0 / 60);
  GameCommon::GameDebugLog("start-up: design 640 x 960 in a frame of %.0f x %.0f", view->getFrameSize().width,
                           view->getFrameSize().height);

  CGClientConfig* clientConfig = CGClientConfig::Create();
  std::string configPath = zivo::FileUtils::getInstance()->fullPathForFilename("ClientConfig.xml");
  if (!clientConfig->Load(configPath)) {
    GameCommon::GameLog("start-up: ClientConfig.xml cannot be loaded; the game does not start");
    return false;
  }
  GameCommon::GameDebugLog("start-up: client version %d", clientConfig->m_clientVersion);
  CGUserConfig::Create()->Load();

  // CreateAll runs once, as the loop starts, and does the creating; the loop body only logs the
  // names it returned.
  for (const std::string& name : CGStartupSingletons::CreateAll())
    GameCommon::GameDebugLog("start-up: %s", name.c_str());
  InstallBattleServices();
  // The manager is fetched when an effect is played, not when the hook is set.
  CGControlButton::SetSoundEffectPlayer([](int effect) { CGSoundManager::GetInstance()->PlaySE(effect, false); });

  // Has to precede the root scene, which creates its layers through these registrations.
  CGGameScreens::Register();
  LoginScene* scene = LoginScene::create();
  if (!scene) {
    GameCommon::GameLog("start-up: the root scene cannot be made");
    return false;
  }
  CGGameOpenLogger::GetInstance()->Log();
  director->runWithScene(scene);

  // Needs the design size set on the view above, as the fit is worked out from that size and the
  // real frame.
  CGSceneFit fit = CGSceneFit::Compute(view->getDesignResolutionSize(), view->getFrameSize());
  fit.Apply(scene);
  GameCommon::GameDebugLog("start-up: root scene runs at scale %.3f with side image %s", fit.m_scale,
                           fit.m_image.c_str());
  return true;
}

void CGApplication::applicationDidEnterBackground() {
  zivo::Director::getInstance()->stopAnimation();
  // The check covers a stay in the background while no sound manager exists, as can be the case
  // after a launch that stopped early.
  if (CGSoundManager* sound = CGSoundManager::GetInstance()) sound->PauseBGM();
}

void CGApplication::applicationWillEnterForeground() {
  zivo::Director::getInstance()->startAnimation();
  if (CGSoundManager* sound = CGSoundManager::GetInstance()) sound->ResumeBGM();
  WebClient::GetInstance()->SetCheckTime();
}
