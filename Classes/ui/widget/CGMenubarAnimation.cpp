/*
 * Builds a scrolling column of bar buttons on a layer. Init makes the scroll view, registers the
 * bar with the player model and reads the layout, during which the placeholders fill the slots;
 * only then can AddBarButton find a holder to put a button in. Release takes the view down and
 * empties the slots, but the model keeps its pointer until the destructor.
 */
#include "ui/widget/CGMenubarAnimation.h"

#include <algorithm>
#include <vector>

#include "common/GameCommon.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/control/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/widget/CGControlButton.h"

CGMenubarAnimation::~CGMenubarAnimation() {
  if (CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::GetInstance()) {
    // Another bar may have registered itself since, and its pointer must survive this one's end.
    if (model->m_menubarAnimation == this) model->m_menubarAnimation = nullptr;
  }
}

int CGMenubarAnimation::Init(zivo::Layer* layer, int contentHeight, int viewHeight) {
  const float view = static_cast<float>(viewHeight);
  const float height = static_cast<float>(std::max(contentHeight, viewHeight));
  m_scrollView = zivo::ScrollView::create(zivo::Size(kWidth, view));
  m_scrollView->setName("menubar");
  m_scrollView->setDirection(zivo::ScrollView::E_DIRECTION_VERTICAL);
  m_scrollView->setAnchorPoint(zivo::Vec2(0, 0));
  m_scrollView->setPosition(0, kViewY);
  m_scrollView->setContentSize(zivo::Size(kWidth, height));
  m_scrollView->setBounceable(false);
  m_scrollView->setClippingToBounds(true);
  m_scrollView->setTouchPriority(-1);
  // The exact comparison works because a short list gets its height from viewHeight itself: 400 in
  // a view of 590 becomes 590.
  if (height == view) m_scrollView->setTouchEnabled(false);
  m_scrollView->setContentOffset(zivo::Vec2(0, view - height), false);
  layer->addChild(m_scrollView);
  CGPlayerClientInfoManager::Instance()->m_menubarAnimation = this;

  // The six placeholders ("barBtn_1" .. "barBtn_6") store themselves in the slots while the layout is read.
  m_root = CGCCBLayouts::ReadWithItsNames(kLayout, layer).root;
  if (!m_root) {
    GameCommon::GameLog("load %s failed!\n", kLayout);
    m_slots.Clear();
    return 1;
  }
  // Cancels the view's position and the starting offset, so the layout begins at the layer's own
  // origin. With Init(layer, 640, 590) the offset is -50 and this y is 640 - 590 - 174 = -124; 174
  // - 50 - 124 = 0.
  m_root->setPosition(0, height - view - kViewY);
  m_scrollView->addChild(m_root);
  return 1;
}

void CGMenubarAnimation::Release() {
  if (m_scrollView) m_scrollView->removeFromParentAndCleanup(true);
  m_scrollView = nullptr;
  m_slots.Clear();
  m_root = nullptr;
}

CGControlButton* CGMenubarAnimation::AddBarButton(int slot, const char* caption, zivo::Ref* target,
                                                  void (zivo::Ref::*handler)(zivo::Ref*, unsigned)) {
  zivo::Node* holder = GetSlot(slot);
  if (!holder) return nullptr;
  CGControlButton* button = CGControlButton::CreateWithImages(kBarNormal, kBarPressed, kBarDisabled);
  if (!button) return nullptr;
  button->setEnableTouchMove(true);
  button->setPosition(2, 2);
  // Without a caption, or when its picture cannot be made, the button is still added, just without
  // text.
  if (zivo::Sprite* text = caption ? zivo::Sprite::create(caption) : nullptr) {
    text->setName("caption");
    text->setPosition(275, 55);
    button->addChild(text);
  }
  button->addHandler(target, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  holder->addChild(button);
  return button;
}
