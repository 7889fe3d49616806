#pragma once

#include <string>
#include <vector>

class GameEffect;

namespace zivo {
class Node;
}

// Makes effects by class name: the picture-only classes of GameEffectClassTable, the layout effects of
// GameEffectLayout and the classes with a behaviour of their own. Every effect it makes is named after its
// class (Node::getName).
class GameEffectFactory {
 public:
  // A new autoreleased effect on the target (null for none), with the request's parameter for the classes
  // that take one; null, with a log line, for an unknown class.
  static GameEffect* Create(const std::string& name, zivo::Node* target, int param = -1);
  static bool Has(const std::string& name);
  // Every class it makes.
  static std::vector<std::string> Names();
};
