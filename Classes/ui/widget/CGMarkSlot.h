#pragma once

#include <string>

#include "engine/base/Vec2.h"

namespace zivo {
class Node;
class Sprite;
}  // namespace zivo

// One mark a list screen puts on a widget (selected, disabled, in lineup, locked...): a picture added once to
// its host and removed again. The host keeps it; the slot only remembers it.
class CGMarkSlot {
 public:
  // Adds the picture once, named `name`, at `position`; with `unscaled` at 1 / the host's scale, so the mark
  // keeps its size on a scaled widget. Answers the new mark, or null when it was there already or the picture
  // is missing.
  zivo::Sprite* Add(zivo::Node* host, const char* image, const zivo::Vec2& position, bool unscaled,
                    const std::string& name);
  void Remove();
  // Add when `shown`, else Remove.
  zivo::Sprite* Set(bool shown, zivo::Node* host, const char* image, const zivo::Vec2& position,
                    bool unscaled, const std::string& name);
  zivo::Node* Get() const { return m_mark; }

 private:
  zivo::Node* m_mark = nullptr;
};
