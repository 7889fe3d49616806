/*
 * Maps the progress of the whole onto runs of the inner action, starting and stopping it around
 * each run.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Create.h"

namespace zivo {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) return nullptr;
  auto* repeat = new Repeat();
  assignRetained(repeat->m_inner, action);
  repeat->m_times = times;
  repeat->setDuration(action->getDuration() * static_cast<float>(times));
  return finishCreate(repeat, true);
}

Repeat::~Repeat() { releaseAndClear(m_inner); }

void Repeat::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // Counts finished runs; isDone() reads the base class's own flag instead.
  m_done = 0;
  m_innerRunning = false;
}

void Repeat::stop() {
  if (m_innerRunning) m_inner->stop();
  m_innerRunning = false;
  IntervalAction::stop();
}

void Repeat::update(float t) {
  double duration = m_inner->getDuration();
  double now = t >= 1 ? duration * m_times : t * getDuration();
  // One update may finish several runs: with 3 runs of 2 s, t = 0.75 is 4.5 s, so two runs end and
  // the third gets 0.25. A run may stop the repeat, hence the target checks.
  while (m_done < m_times && getTarget()) {
    if (!m_innerRunning) {
      m_inner->startWithTarget(getTarget());
      m_innerRunning = true;
    }
    float progress = progressAt(now - duration * m_done, static_cast<float>(duration));
    m_inner->update(progress);
    if (progress < 1 || !getTarget()) break;
    m_inner->stop();
    m_innerRunning = false;
    ++m_done;
  }
}

}  // namespace zivo
