/*
 * Runs the page buttons and the slide shared by both story map screens. The constructor's screen
 * number decides which button is disabled and which screen a tap leaves for. During a transition,
 * m_slide turns elapsed time into a progress value, and SetAnimatePosition applies that value to
 * both buttons and to the rows of m_list.
 */
#include "world/story/CGStoryPageLayer.h"

#include <string>

#include "ui/scene/LoginScene.h"
#include "ui/widget/CGControlButton.h"

namespace {

// The own page's button shows its pressed picture when disabled; the other page's has a picture of its own.
CGControlButton* PageButton(const std::string& stem, bool ownPage) {
  return CGControlButton::CreateWithImages(stem + "1.png", stem + "2.png",
                                           stem + (ownPage ? "2.png" : "3.png"));
}

}  // namespace

bool CGStoryPageLayer::init() {
  if (!CGScreenLayer::init()) return false;
  const bool storyPage = m_ownScreen == kWorldScreen;
  m_storyPageButton = PageButton("UI/LevelMenu/StoryPage", storyPage);
  m_towerPageButton = PageButton("UI/LevelMenu/TowerPage", !storyPage);
  // SetAnimatePosition uses both buttons without a null check, so init fails here before it can be
  // called.
  if (!m_storyPageButton || !m_towerPageButton) return false;
  m_storyPageButton->setName("storyPageButton");
  m_towerPageButton->setName("towerPageButton");
  m_storyPageButton->addTargetWithActionForControlEvents(this, &CGStoryPageLayer::onClickNormal,
                                                         zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_towerPageButton->addTargetWithActionForControlEvents(this, &CGStoryPageLayer::onClickElite,
                                                         zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_storyPageButton->setEnabled(!storyPage);
  m_towerPageButton->setEnabled(storyPage);
  addChild(m_storyPageButton);
  addChild(m_towerPageButton);
  // The list may still be unbuilt at this point; its Slide then returns at once and only the
  // buttons are placed.
  SetAnimatePosition(0);
  return true;
}

void CGStoryPageLayer::onClickNormal(zivo::Ref*, unsigned) {
  if (m_ownScreen == kWorldScreen) return;
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(m_ownScreen, kWorldScreen, nullptr, false);
}

void CGStoryPageLayer::onClickElite(zivo::Ref*, unsigned) {
  if (m_ownScreen == kEliteScreen) return;
  if (LoginScene* scene = LoginScene::GetRunning())
    scene->EnterLayer(m_ownScreen, kEliteScreen, nullptr, false);
}

// Places everything at the starting progress straight away, so the screen is not seen at its
// resting place before the first update.
bool CGStoryPageLayer::StartAnimateIn() {
  m_slide.StartIn();
  SetAnimatePosition(m_slide.Get());
  return true;
}

// The position is set before the result is returned, so the last step, the one that answers false,
// is shown as well.
bool CGStoryPageLayer::UpdateAnimateIn(float delta) {
  const bool running = m_slide.StepIn(delta);
  SetAnimatePosition(m_slide.Get());
  return running;
}

bool CGStoryPageLayer::StartAnimateOut() {
  m_slide.StartOut();
  return true;
}

bool CGStoryPageLayer::UpdateAnimateOut(float delta) {
  const bool running = m_slide.StepOut(delta);
  SetAnimatePosition(m_slide.Get());
  return running;
}

// At progress 1 the story button is at 111 - 320 = -209 and the tower button at 529 + 320 = 849,
// off opposite sides of a 640 wide screen; at 0 both are at their resting places.
void CGStoryPageLayer::SetAnimatePosition(float progress) {
  m_storyPageButton->setPosition(kStoryPageX - kPageSlide * progress, kPageY);
  m_towerPageButton->setPosition(kTowerPageX + kPageSlide * progress, kPageY);
  m_list.Slide(progress);
}
