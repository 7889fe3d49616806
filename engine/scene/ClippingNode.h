#pragma once

#include "engine/scene/Node.h"

namespace zivo {

// Shows its children only where the stencil (a node drawn in the clipping node's space) has alpha above the
// threshold, or only outside it when inverted. Without a stencil everything is shown.
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);
  ~ClippingNode() override;
  bool init() override;

  // Retained; it is not a child and takes the clipping node's stage life.
  void setStencil(Node* stencil);
  Node* getStencil() const { return m_stencil; }
  void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
  float getAlphaThreshold() const { return m_alphaThreshold; }
  void setInverted(bool inverted) { m_inverted = inverted; }
  bool isInverted() const { return m_inverted; }

  void onEnter() override;
  void onExit() override;
  // While drawing: the stencil marks the pixels the children may reach.
  void visit(const AffineTransform::Prepared& parentToWorld) override;
  using Node::visit;

 protected:
  ClippingNode() = default;

 private:
  Node* m_stencil = nullptr;
  float m_alphaThreshold = 1;
  bool m_inverted = false;
};

}  // namespace zivo
