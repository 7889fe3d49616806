/*
 * Shows queued message boxes one at a time in a single reused layer. Push only stores a box;
 * Update opens the front one and drives the growing and shrinking, while leaving the shown state
 * is up to Answered. The layer's answer comes back through the host's handler into Answered, which
 * passes it to the callback or script function and starts the shrinking.
 */
#include "ui/messagebox/CGMessageBoxQueue.h"

#include <string>

#include "core/app/CGScriptBridge.h"
#include "engine/scene/Node.h"
#include "ui/messagebox/MessageBoxLayer.h"

CGMessageBoxQueue::CGMessageBoxQueue(zivo::Node* host, CommonCallBack::Action answerHandler)
    : m_host(host), m_answerHandler(answerHandler) {}

CGMessageBoxQueue::~CGMessageBoxQueue() { Clear(); }

void CGMessageBoxQueue::SetLayer(MessageBoxLayer* layer) { m_layer = layer; }

void CGMessageBoxQueue::Push(MessageBoxInfo info) { m_list.push_back(std::move(info)); }

void CGMessageBoxQueue::Update(float delta) {
  if (!m_layer) return;
  switch (m_state) {
    case E_GROWING:
      // Both UpdateAnimate calls return true while the animation still runs.
      if (!m_layer->UpdateAnimateIn(delta)) {
        m_layer->EndAnimateIn();
        m_state = E_SHOWN;
      }
      break;
    case E_SHRINKING:
      if (m_layer->UpdateAnimateOut(delta)) break;
      m_layer->EndAnimateOut();
      if (m_list.empty()) {
        m_state = E_IDLE;
        if (m_layer->getParent()) m_layer->removeFromParentAndCleanup(false);
      } else {
        OpenFront();
      }
      break;
    case E_IDLE:
      if (!m_list.empty()) OpenFront();
      break;
    case E_SHOWN:
      break;
  }
}

void CGMessageBoxQueue::OpenFront() {
  MessageBoxInfo info = std::move(m_list.front());
  m_list.pop_front();
  m_callback.reset();
  m_scriptHandler = 0;
  // A callback wins over a script function, so Answered finds at most one of the two set.
  if (info.m_callback.isSet()) {
    m_callback = std::move(info.m_callback);
  } else {
    m_scriptHandler = info.m_scriptHandler;
  }
  m_shownType = info.m_type;
  m_layer->SetMessage(info.m_type, info.m_text, CommonCallBack(m_host, m_answerHandler), info.m_title);
  // The layer is still attached when the previous box shrank straight into this one, so it is
  // added only when detached.
  if (m_layer->getParent() != m_host) m_host->addChild(m_layer, kZOrder);
  m_layer->StartAnimateIn();
  m_state = E_GROWING;
}

bool CGMessageBoxQueue::Answered(void* answer) {
  // Answers during growing or shrinking are refused, so a second tap on a closing box has no
  // effect.
  if (m_state != E_SHOWN) return false;
  if (m_callback.isSet()) {
    CommonCallBack callback = std::move(m_callback);
    m_callback.reset();
    callback.invoke(answer);
  } else if (m_scriptHandler != 0) {
    int handler = m_scriptHandler;
    // Cleared before the call, so that a Clear() running inside the script does not release the
    // handler a second time.
    m_scriptHandler = 0;
    AnswerScript(handler, answer);
  }
  m_layer->StartAnimateOut();
  m_state = E_SHRINKING;
  return true;
}

void CGMessageBoxQueue::AnswerScript(int handler, void* answer) {
  CGScriptBridge* bridge = CGScriptBridge::Get();
  if (!bridge) return;
  // The answer points to a C string for the two text boxes and to an int for the others; null is
  // passed on as s_no for both.
  bool textBox = m_shownType == MessageBoxInfo::E_TEXT_INPUT || m_shownType == MessageBoxInfo::E_EDIT_BOX;
  if (textBox && answer) {
    bridge->CallHandler(handler, std::string(static_cast<const char*>(answer)));
  } else if (textBox || !answer) {
    bridge->CallHandler(handler, MessageBoxLayer::s_no);
  } else {
    bridge->CallHandler(handler, *static_cast<const int*>(answer));
  }
  bridge->ReleaseHandler(handler);
}

void CGMessageBoxQueue::Clear() {
  CGScriptBridge* bridge = CGScriptBridge::Get();
  for (const MessageBoxInfo& info : m_list) {
    if (bridge && info.m_scriptHandler != 0) bridge->ReleaseHandler(info.m_scriptHandler);
  }
  m_list.clear();
  if (bridge && m_scriptHandler != 0) bridge->ReleaseHandler(m_scriptHandler);
  m_scriptHandler = 0;
  m_callback.reset();
  if (m_layer) m_layer->ClearCallback();
}
