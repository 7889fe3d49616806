#pragma once

#include <cstddef>
#include <deque>

#include "core/app/CommonCallBack.h"
#include "core/app/Zivo2dPtr.h"
#include "ui/messagebox/MessageBoxInfo.h"

class MessageBoxLayer;
namespace zivo {
class Node;
}

// The root scene's queue of message boxes and the machine that shows them one after the other in the one
// MessageBoxLayer: idle (0) → growing (2) → shown (1) → shrinking (3) → growing with the next box, or idle
// when the queue is empty (the layer is then detached). Boxes queued in one frame are shown in queue order,
// the first in the next frame. The answer reaches the box's callback, or its script function (called once
// and released), before the box shrinks.
class CGMessageBoxQueue {
 public:
  enum State { E_IDLE = 0, E_SHOWN = 1, E_GROWING = 2, E_SHRINKING = 3 };
  static constexpr int kZOrder = 100;

  // `host` shows the box layer; the layer answers to `host`'s `answerHandler`, which hands the answer to
  // Answered().
  CGMessageBoxQueue(zivo::Node* host, CommonCallBack::Action answerHandler);
  ~CGMessageBoxQueue();

  void SetLayer(MessageBoxLayer* layer);
  MessageBoxLayer* GetLayer() const { return m_layer; }
  void Push(MessageBoxInfo info);
  // One frame of the machine.
  void Update(float delta);
  // The answer of the box on show (the box layer's callback argument); true when a box was waiting for it.
  bool Answered(void* answer);
  // Drops every queued box and the answer of the box on show (the scene is leaving the stage).
  void Clear();

  State GetState() const { return m_state; }
  size_t GetQueuedCount() const { return m_list.size(); }

 private:
  void OpenFront();
  void AnswerScript(int handler, void* answer);

  zivo::Node* m_host;
  CommonCallBack::Action m_answerHandler;
  Zivo2dPtr<MessageBoxLayer> m_layer;
  std::deque<MessageBoxInfo> m_list;
  State m_state = E_IDLE;
  CommonCallBack m_callback;
  int m_scriptHandler = 0;
  int m_shownType = 0;
};
