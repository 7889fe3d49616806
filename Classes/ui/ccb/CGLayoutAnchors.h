#pragma once

#include <vector>

namespace zivo {
class Node;
}
class CGCCBAnchorNode;

// The anchor slots 1..count of a screen (or menu bar) that reads a layout with anchor nodes: while the layout
// is read each anchor node stores itself in its slot, and the screen then hangs its own buttons, cards or
// panels under it. A slot holds its node without a reference and empties itself when that node goes, so the
// slots of a layout that has been removed read null; `Clear` empties them all at once.
class CGLayoutAnchors {
 public:
  explicit CGLayoutAnchors(int count);
  ~CGLayoutAnchors();
  CGLayoutAnchors(const CGLayoutAnchors&) = delete;
  CGLayoutAnchors& operator=(const CGLayoutAnchors&) = delete;

  // The node of slot 1..count, or null (also for a slot outside the range).
  zivo::Node* Get(int slot) const;
  int GetCount() const { return static_cast<int>(m_nodes.size()); }
  void Clear();

 private:
  friend class CGCCBAnchorNode;
  // False for a slot outside the range.
  bool Bind(int slot, CGCCBAnchorNode* node);
  void Forget(int slot, const CGCCBAnchorNode* node);

  std::vector<CGCCBAnchorNode*> m_nodes;
};

// A screen whose layouts have anchor nodes; the anchor nodes find it with LoginScene::GetLayer.
class CGLayoutAnchorHost {
 public:
  virtual CGLayoutAnchors& GetLayoutAnchors() = 0;

 protected:
  ~CGLayoutAnchorHost() = default;
};
