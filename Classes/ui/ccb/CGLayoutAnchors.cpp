/*
 * Keeps a table from slot numbers, counted from 1, to anchor nodes held as bare pointers.
 */
#include "ui/ccb/CGLayoutAnchors.h"

#include "ui/ccb/CGCCBAnchorNode.h"

CGLayoutAnchors::CGLayoutAnchors(int count) : m_nodes(count > 0 ? count : 0, nullptr) {}

CGLayoutAnchors::~CGLayoutAnchors() { Clear(); }

zivo::Node* CGLayoutAnchors::Get(int slot) const {
  if (slot < 1 || slot > GetCount()) return nullptr;
  return m_nodes[slot - 1];
}

void CGLayoutAnchors::Clear() {
  for (CGCCBAnchorNode*& node : m_nodes) {
    if (node != nullptr) node->Unbind();
    node = nullptr;
  }
}

bool CGLayoutAnchors::Bind(int slot, CGCCBAnchorNode* node) {
  if (slot < 1 || slot > GetCount()) return false;
  CGCCBAnchorNode*& held = m_nodes[slot - 1];
  // A node displaced by another is unbound first; binding the same node again skips this.
  if (held != nullptr && held != node) held->Unbind();
  held = node;
  return true;
}

void CGLayoutAnchors::Forget(int slot, const CGCCBAnchorNode* node) {
  // The node comparison keeps a displaced node from emptying a slot that its successor now holds.
  if (slot >= 1 && slot <= GetCount() && m_nodes[slot - 1] == node) m_nodes[slot - 1] = nullptr;
}
