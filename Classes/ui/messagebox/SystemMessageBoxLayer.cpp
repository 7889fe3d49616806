/*
 * Shows a yes/no question or a tap-to-close notice without queue or animation. SetMessage selects
 * the type, swaps the labels and stores the callback; a tap on the layer or a button then leads to
 * Answer. There is no waiting phase, so the box can be answered as soon as it receives touches.
 */
#include "ui/messagebox/SystemMessageBoxLayer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/messagebox/MessageBoxButton.h"
#include "ui/messagebox/MessageBoxText.h"
#include "ui/widget/CGVisibleArea.h"

const int SystemMessageBoxLayer::s_ok = 0;
const int SystemMessageBoxLayer::s_yes = 1;
const int SystemMessageBoxLayer::s_no = 2;

SystemMessageBoxLayer* SystemMessageBoxLayer::create() {
  auto* layer = new SystemMessageBoxLayer();
  return zivo::finishCreate(layer, layer->init());
}

SystemMessageBoxLayer::~SystemMessageBoxLayer() = default;

bool SystemMessageBoxLayer::init() {
  if (!zivo::Layer::init()) return false;
  setTouchEnabled(true);
  m_box = zivo::Sprite::create("UI/Common/MessageBoxBG.png");
  if (!MessageBoxButton::AddYesNo(m_box, this, m_yesButton, m_noButton)) return false;
  // The layer itself claims every touch at -1004. At -1005 the buttons are asked first; with a
  // later priority they would get no presses.
  m_yesButton->setTouchPriority(kButtonTouchPriority);
  m_noButton->setTouchPriority(kButtonTouchPriority);
  m_box->setPosition(CGVisibleCentre());
  m_box->setName("systemBoxBackground");
  addChild(m_box);
  return true;
}

void SystemMessageBoxLayer::onEnter() {
  zivo::Layer::onEnter();
  m_box->setScale(1);
}

void SystemMessageBoxLayer::registerWithTouchDispatcher() {
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool SystemMessageBoxLayer::touchBegan(zivo::Touch*) {
  if (m_type == 0) Answer(s_ok);
  return true;
}

void SystemMessageBoxLayer::SetMessage(int type, const std::string& text, CommonCallBack answer,
                                       const std::string& title) {
  m_type = type;
  m_yesButton->setVisible(type == 1);
  m_noButton->setVisible(type == 1);
  MessageBoxText::ReplaceTitle(m_box, m_titleLabel, title);
  // SetMessage can run many times on one box, so the old message has to leave before its pointer
  // is overwritten, or both texts would show.
  if (m_messageLabel) m_messageLabel->removeFromParentAndCleanup(true);
  m_messageLabel = MessageBoxText::AddMessage(m_box, type, text);
  m_callback = std::move(answer);
}

void SystemMessageBoxLayer::ClearCallback() { m_callback.reset(); }

void SystemMessageBoxLayer::Answer(const int& answer) {
  // Invoking a copy lets the handler call SetMessage or ClearCallback on this box while it runs.
  CommonCallBack callback = m_callback;
  callback.invoke(const_cast<int*>(&answer));
}

void SystemMessageBoxLayer::onYes(zivo::Ref*, unsigned) {
  // Only a type 1 box takes button answers; a notice answers through touchBegan alone.
  if (m_type == 1) Answer(s_yes);
}

void SystemMessageBoxLayer::onNo(zivo::Ref*, unsigned) {
  if (m_type == 1) Answer(s_no);
}
