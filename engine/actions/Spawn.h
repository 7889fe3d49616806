#pragma once

#include <vector>

#include "engine/actions/ActionGroup.h"

namespace zivo {

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionGroup {
 public:
  // Null for an empty list or a null action.
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  template <class... Actions>
  static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
    return create(std::vector<FiniteTimeAction*>{first, rest...});
  }

  void update(float t) override;

 private:
  friend class ActionGroup;
  Spawn() = default;
};

}  // namespace zivo
