/*
 * Shows a dialog that asks for a short text and reports yes or no through a callback. init builds
 * the lasting parts, SetMessage only stores the texts and the callback, and onEnter makes the
 * title and the field from them, so SetMessage has to come before the layer enters a scene. onExit
 * removes those two again, while the typed text stays in m_inputString for the owner to read.
 */
#include "ui/messagebox/MessageInputLayer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGVisibleArea.h"
#include "ui/widget/VqCursorTextField.h"

const int MessageInputLayer::s_yes = 0;
const int MessageInputLayer::s_no = 1;

namespace {
CGControlButton* dialogButton(const char* normal, const char* pressed) {
  CGControlButton* button = CGControlButton::CreateWithImages(normal, pressed);
  // The layer claims every touch at -1000, so the buttons have to be asked earlier, at -1001, or
  // they would get no presses. A null button is passed on for init to reject.
  if (button) button->setTouchPriority(MessageInputLayer::kControlTouchPriority);
  return button;
}
}  // namespace

MessageInputLayer* MessageInputLayer::create() {
  auto* layer = new MessageInputLayer();
  return zivo::finishCreate(layer, layer->init());
}

MessageInputLayer::~MessageInputLayer() = default;

bool MessageInputLayer::init() {
  if (!zivo::Layer::init()) return false;
  setTouchEnabled(true);
  zivo::Sprite* mask = zivo::Sprite::create("UI/Common/bgmask.png");
  m_box = zivo::Sprite::create("UI/Common/MessageBoxBG.png");
  m_yesButton = dialogButton("UI/Common/ConfirmBtn1.png", "UI/Common/ConfirmBtn2.png");
  m_noButton = dialogButton("UI/Common/CancelBtn1.png", "UI/Common/CancelBtn2.png");
  if (!mask || !m_box || !m_yesButton || !m_noButton) return false;
  mask->setPosition(CGVisibleCentre());
  addChild(mask);
  m_box->setPosition(CGVisibleCentre());
  mask->addChild(m_box);
  m_yesButton->addTargetWithActionForControlEvents(this, &MessageInputLayer::onYes,
                                                   zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_yesButton->setPosition(456, 36);
  m_yesButton->setName("yesButton");
  m_noButton->addTargetWithActionForControlEvents(this, &MessageInputLayer::onNo,
                                                  zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  m_noButton->setPosition(64, 36);
  m_noButton->setName("noButton");
  m_box->addChild(m_yesButton);
  m_box->addChild(m_noButton);
  return true;
}

void MessageInputLayer::SetMessage(int type, const std::string& title, const std::string& placeholder,
                                   CommonCallBack answer) {
  // On a dialog already on screen, the new callback counts at once, but the title and placeholder
  // appear only at the next onEnter.
  m_type = type;
  m_title = title;
  m_placeholder = placeholder;
  m_callback = std::move(answer);
}

void MessageInputLayer::onEnter() {
  zivo::Layer::onEnter();
  m_titleLabel = zivo::LabelTTF::create(m_title, "Thonburi", 32);
  m_titleLabel->setPosition(260, 170);
  m_titleLabel->setColor(zivo::Color3B(78, 45, 4));
  m_box->addChild(m_titleLabel);
  // The field is made anew on each entry, so it starts without the text typed last time.
  m_inputField = VqCursorTextField::textFieldWithPlaceHolder(m_placeholder.c_str(), "Thonburi", 30);
  if (m_inputField) {
    m_inputField->setPosition(260, 108);
    m_inputField->setDesignedSize(zivo::Size(200, 30));
    m_inputField->setLimitNum(6);
    m_inputField->setColor(zivo::Color3B(78, 45, 4));
    m_inputField->setTouchPriority(kControlTouchPriority);
    m_inputField->setName("inputField");
    m_box->addChild(m_inputField);
  }
}

void MessageInputLayer::onExit() {
  // onEnter adds a fresh title and field each time, so without this removal a second showing would
  // stack them on the old ones.
  if (m_titleLabel) m_titleLabel->removeFromParentAndCleanup(true);
  if (m_inputField) m_inputField->removeFromParentAndCleanup(true);
  m_titleLabel = nullptr;
  m_inputField = nullptr;
  zivo::Layer::onExit();
}

void MessageInputLayer::registerWithTouchDispatcher() {
  zivo::Layer::registerWithTouchDispatcher();
  zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool MessageInputLayer::touchBegan(zivo::Touch*) { return true; }

void MessageInputLayer::Answer(const int& answer) {
  // The handler may call SetMessage and so replace m_callback while it runs; the copy keeps the
  // running callback intact.
  CommonCallBack callback = m_callback;
  callback.invoke(const_cast<int*>(&answer));
}

void MessageInputLayer::onYes(zivo::Ref*, unsigned) {
  // The text is stored before the answer goes out, because the handler may read GetInputString or
  // take the dialog off the scene, which drops the field.
  if (m_inputField) m_inputString = m_inputField->getString();
  Answer(s_yes);
}

void MessageInputLayer::onNo(zivo::Ref*, unsigned) { Answer(s_no); }
