/*
 * Passes the request client's calls on to the root scene. Only the retry question and the return
 * to the start add something, built from the scene's general box and screen calls.
 */
#include "ui/scene/CGSceneWebHost.h"

#include "ui/messagebox/MessageBoxInfo.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"

void CGSceneWebHost::StartWebRequire() { m_scene.StartWebRequire(); }

void CGSceneWebHost::EndWebRequire() { m_scene.EndWebRequire(); }

void CGSceneWebHost::onSetPackage() { m_scene.onSetPackage(); }

void CGSceneWebHost::UpdateMainBG() { m_scene.UpdateMainBG(); }

void CGSceneWebHost::CheckNewReward() { m_scene.CheckNewReward(); }

bool CGSceneWebHost::DefaultProcessMessage(PackageMessageReturn* reply) {
  return m_scene.DefaultProcessMessage(reply);
}

void CGSceneWebHost::ShowRetryBox(CommonCallBack onAnswer) {
  m_scene.MessageBox(MessageBoxInfo::E_YES_NO, TextString::GetTextString("WEB_RETRY"), std::move(onAnswer));
}

// The tutorial is hidden at once, while the screen changes only in later frames.
void CGSceneWebHost::ReturnToStart() {
  m_scene.EnterLayer(-1, LoginScene::kStartScreen, nullptr, false);
  m_scene.CloseTutorial();
}
