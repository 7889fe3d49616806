#include "engine/actions/Sequence.h"

#include "engine/base/Create.h"

namespace zivo {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* sequence = new Sequence();
  return finishCreate(sequence, sequence->initWithActions(actions, true));
}

void Sequence::update(float t) {
  const std::vector<Part>& parts = getParts();
  double now = t >= 1 ? parts.back().end : t * getDuration();
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].finished) continue;
    double start = i == 0 ? 0 : parts[i - 1].end;
    if (now < start) break;
    advance(i, progressAt(now - start, parts[i].duration));
    if (!parts[i].finished || !getTarget()) break;
  }
}

}  // namespace zivo
