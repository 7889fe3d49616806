#pragma once

#include "engine/scene/Node.h"

namespace zivo {

// The root of what the director shows: the size of the design resolution, positioned by its corner.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

 protected:
  Scene() = default;
};

}  // namespace zivo
