#include "engine/actions/Sequence.h"

#include "engine/base/Create.h"

namespace zivo {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* sequence = new Sequence();
  double total = 0;
  for (FiniteTimeAction* action : actions) {
    if (action) total += action->getDuration();
    sequence->m_ends.push_back(total);
  }
  return finishCreate(sequence, sequence->initWithActions(actions, static_cast<float>(total)));
}

void Sequence::update(float t) {
  double now = t >= 1 ? m_ends.back() : t * getDuration();
  const auto& actions = getActions();
  for (size_t i = 0; i < actions.size(); ++i) {
    if (isFinished(i)) continue;
    double start = i == 0 ? 0 : m_ends[i - 1];
    if (now < start) break;
    advance(i, progressAt(now - start, actions[i]->getDuration()));
    if (!isFinished(i) || !getTarget()) break;
  }
}

}  // namespace zivo
