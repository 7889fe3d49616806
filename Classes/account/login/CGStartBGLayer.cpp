/*
 * Builds the picture and its three layouts on entry but shows none of them until StartAnimation.
 * From then on completion callbacks carry it: the end of the opening starts the loop, and the loop
 * and the clouds each restart themselves and set the end flag. The nodes are kept in members while
 * off the screen, so they can be taken off and added again until onExit drops them.
 */
#include "account/login/CGStartBGLayer.h"

#include "common/GameCommon.h"
#include "core/sound/CGSoundManager.h"
#include "engine/base/Create.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Sprite.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/scene/CGUpdateScreen.h"
#include "ui/scene/LoginScene.h"
#include "ui/widget/CGVisibleArea.h"

CGStartBGLayer* CGStartBGLayer::create() {
  auto* layer = new CGStartBGLayer();
  return zivo::finishCreate(layer, layer->init());
}

void CGStartBGLayer::onEnter() {
  CGScreenLayer::onEnter();
  m_end = false;
  m_background = zivo::Sprite::create("UI/StartMenu/bg.jpg");
  if (m_background) {
    m_background->setName("startBackground");
    m_background->setPosition(CGVisibleCentre());
    if (zivo::Sprite* notice = zivo::Sprite::create("UI/Common/jiankang.png")) {
      notice->setPosition(320, 32);
      m_background->addChild(notice);
    }
  }
  Read(kCloudLayout, m_clouds, m_cloudAnimation);
  Read(kOpeningLayout, m_opening, m_openingAnimation);
  Read(kLoopLayout, m_loop, m_loopAnimation);
}

void CGStartBGLayer::Read(const char* path, Zivo2dPtr<zivo::Node>& node,
                          zivo::LayoutAnimationManager*& animation) {
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(path, this);
  node = read.root;
  animation = read.animation;
}

void CGStartBGLayer::onExit() {
  // The layouts go before the picture they may hang on, and the animation pointers are cleared
  // with them, since they came from the same reads.
  for (Zivo2dPtr<zivo::Node>* node : {&m_opening, &m_loop, &m_clouds}) {
    if (*node) (*node)->removeFromParentAndCleanup(true);
    *node = nullptr;
  }
  m_openingAnimation = m_loopAnimation = m_cloudAnimation = nullptr;
  if (m_background) m_background->removeFromParentAndCleanup(true);
  m_background = nullptr;
  CGScreenLayer::onExit();
}

// Does nothing for null or for a node that is not on the picture. Removal without cleanup leaves
// the node fit to be added again.
void CGStartBGLayer::RemoveFromBackground(zivo::Node* node) {
  if (node && m_background && node->getParent() == m_background.get())
    node->removeFromParentAndCleanup(false);
}

void CGStartBGLayer::StartAnimation() {
  if (!m_background) return;
  // EndAnimation may have taken the picture off; when it is still on the layer it must not be
  // added twice.
  if (m_background->getParent() != this) addChild(m_background.get());
  // All three come off first, so a call in the middle of a run starts over with the opening and no
  // node is added while it has a parent.
  RemoveFromBackground(m_opening.get());
  RemoveFromBackground(m_loop.get());
  RemoveFromBackground(m_clouds.get());
  if (m_clouds && m_cloudAnimation) {
    m_background->addChild(m_clouds.get());
    m_cloudAnimation->setCompletionCallback(this, &CGStartBGLayer::EndYunAnimation);
    m_cloudAnimation->runAutoPlaySequence(0);
  }
  CGSoundManager::Create()->PlaySE(kLogoSoundEffect, false);
  // Cleared before the branch below, because EndAnimation1 may set it at once when there is
  // nothing to play.
  m_end = false;
  if (m_opening && m_openingAnimation) {
    m_background->addChild(m_opening.get());
    m_openingAnimation->setCompletionCallback(this, &CGStartBGLayer::EndAnimation1);
    m_openingAnimation->runAutoPlaySequence(0);
  } else {
    // The update screen waits for the opening's end (its notice board) and for a first run of the clouds or
    // the loop: a layout that cannot be read must not hold it there.
    GameCommon::GameLog("The start background has no opening to play");
    // Called by hand in place of the callback, so the loop and the notice board follow as usual.
    EndAnimation1();
  }
}

void CGStartBGLayer::EndAnimation() {
  // Without cleanup, so StartAnimation can put the same picture back.
  if (m_background && m_background->getParent() == this) m_background->removeFromParentAndCleanup(false);
}

// Swaps the opening for the loop, then tells the update screen. The flag stays false here while
// the loop or the clouds still have a run to finish.
void CGStartBGLayer::EndAnimation1() {
  RemoveFromBackground(m_opening.get());
  if (m_loop && m_loopAnimation && m_background) {
    m_background->addChild(m_loop.get());
    m_loopAnimation->setCompletionCallback(this, &CGStartBGLayer::EndAnimation2);
    m_loopAnimation->runAutoPlaySequence(0);
  } else if (!m_clouds || !m_cloudAnimation) {
    m_end = true;  // no run of either will end
  }
  LoginScene* scene = LoginScene::GetRunning();
  // A null layer or one of another type makes the cast null, and nobody is told.
  if (auto* update = dynamic_cast<CGUpdateScreen*>(scene ? scene->GetLayer(0) : nullptr))
    update->ShowBillboard();
}

void CGStartBGLayer::EndAnimation2() {
  // Repeats run with kLoopTween, while the first run started with 0.
  if (m_loopAnimation) m_loopAnimation->runAutoPlaySequence(kLoopTween);
  m_end = true;
}

// The clouds restart on their own, so the flag turns true even when the loop could not be read.
void CGStartBGLayer::EndYunAnimation() {
  if (m_cloudAnimation) m_cloudAnimation->runAutoPlaySequence(0);
  m_end = true;
}
