/*
 * Plays the prelude on entry and moves on purely through callbacks: the end of the layout's
 * animation calls EndAnimation, which opens the story dialog, and the dialog's answer calls
 * enterDemoBattle, which sets up the replay and changes screen. The clouds run beside this chain,
 * restarting themselves through EndYunAnimation. Each step that needs the scene does nothing when
 * no LoginScene is running.
 */
#include "account/firstrun/CGIntroductoryLayer.h"

#include "account/firstrun/CGCloudBackdrop.h"
#include "common/GameCommon.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/scene/LoginScene.h"

CGIntroductoryLayer* CGIntroductoryLayer::create() {
  auto* layer = new CGIntroductoryLayer();
  return zivo::finishCreate(layer, layer->init());
}

void CGIntroductoryLayer::onEnter() {
  CGScreenLayer::onEnter();
  if ((m_background = CGCloudBackdrop::create(true))) {
    addChild(m_background);
    m_background->OnCloudsEnd(this, &CGIntroductoryLayer::EndYunAnimation);
  }
  CGCCBLayouts::Read prelude = CGCCBLayouts::ReadLayout(kLayout, this);
  // Without an animation no completion callback would ever come, so the dialog is opened directly;
  // m_prelude is still null then, which EndAnimation allows for.
  if (!prelude.root || !prelude.animation) {
    EndAnimation();
    return;
  }
  m_prelude = prelude.root;
  m_prelude->setName("prelude");
  addChild(m_prelude);
  prelude.animation->setCompletionCallback(this, &CGIntroductoryLayer::EndAnimation);
}

void CGIntroductoryLayer::EndYunAnimation() {
  if (m_background) m_background->RestartClouds();
}

void CGIntroductoryLayer::EndAnimation() {
  if (m_prelude) m_prelude->removeFromParentAndCleanup(true);
  m_prelude = nullptr;
  if (LoginScene* scene = LoginScene::GetRunning()) {
    scene->ShowDialog(kDialog, this, &CGIntroductoryLayer::enterDemoBattle);
  }
}

bool CGIntroductoryLayer::enterDemoBattle(void*) {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  // The mode and the replay must be in the model before EnterLayer, because the battle screen is
  // entered without arguments.
  model->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_DEMO;
  const std::string path = zivo::FileUtils::getInstance()->fullPathForFilename(kReplayFile);
  // A failed load is only logged; the screen change below still takes place.
  if (!model->m_currentReplayInfo.LoadFromXml(path)) {
    GameCommon::GameLog("The demo battle %s cannot be read", kReplayFile);
  }
  // From the login screen, as the first run has always entered it.
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kLoginScreen, kBattleScreen, nullptr, false);
  return true;
}

void CGIntroductoryLayer::onExit() {
  // The clouds go with the background.
  for (zivo::Node** node : {&m_prelude, reinterpret_cast<zivo::Node**>(&m_background)}) {
    if (*node) (*node)->removeFromParentAndCleanup(true);
    *node = nullptr;
  }
  CGScreenLayer::onExit();
}
