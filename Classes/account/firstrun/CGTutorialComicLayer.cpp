/*
 * Shows the comic over a still backdrop and goes on to the starter card screen when its animation
 * ends. EndAnimation removes the comic and asks the scene for the next screen; onExit tidies up
 * whether or not the comic got that far.
 */
#include "account/firstrun/CGTutorialComicLayer.h"

#include "account/firstrun/CGCloudBackdrop.h"
#include "core/sound/CGSoundManager.h"
#include "engine/base/Create.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/scene/LoginScene.h"

CGTutorialComicLayer* CGTutorialComicLayer::create() {
  auto* layer = new CGTutorialComicLayer();
  return zivo::finishCreate(layer, layer->init());
}

void CGTutorialComicLayer::onEnter() {
  CGScreenLayer::onEnter();
  // No clouds are requested, so there is no end callback to bind.
  if ((m_background = CGCloudBackdrop::create(false))) addChild(m_background);
  CGCCBLayouts::Read comic = CGCCBLayouts::ReadLayout(kLayout, this);
  CGSoundManager::Create()->PlayBGM(kOpeningTrack, false);
  if (!comic.root || !comic.animation) {
    // Without its comic the first run would stop here.
    EndAnimation();
    return;
  }
  m_comic = comic.root;
  m_comic->setName("comic");
  addChild(m_comic);
  comic.animation->setCompletionCallback(this, &CGTutorialComicLayer::EndAnimation);
}

// Called by both EndAnimation and onExit; resetting the pointer lets the second call do nothing.
void CGTutorialComicLayer::RemoveComic() {
  if (m_comic) m_comic->removeFromParentAndCleanup(true);
  m_comic = nullptr;
}

void CGTutorialComicLayer::EndAnimation() {
  RemoveComic();
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(kScreenId, kStartCardScreen, nullptr, false);
}

void CGTutorialComicLayer::onExit() {
  RemoveComic();
  // The background goes too, so that a later entry shows one.
  if (m_background) m_background->removeFromParentAndCleanup(true);
  m_background = nullptr;
  // Needed on each exit, as onEnter starts the opening track even when the comic cannot be read.
  CGSoundManager::Create()->PlayBGM(kMainTheme, true);
  CGScreenLayer::onExit();
}
