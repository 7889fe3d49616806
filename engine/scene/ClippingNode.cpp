/*
 * Draws a stencil node into the canvas's stencil, then the children under it, then removes it. The
 * stencil is retained but is no child, so enter, exit and visit are passed on to it by hand here.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/render/Canvas.h"

namespace zivo {

ClippingNode* ClippingNode::create() {
  auto* node = new ClippingNode();
  return finishCreate(node, node->init());
}

ClippingNode* ClippingNode::create(Node* stencil) {
  ClippingNode* node = create();
  if (node) node->setStencil(stencil);
  return node;
}

ClippingNode::~ClippingNode() { releaseAndClear(m_stencil); }

bool ClippingNode::init() { return Node::init(); }

void ClippingNode::setStencil(Node* stencil) {
  // The old stencil leaves the stage before its reference is dropped, as that may destroy it.
  if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
  assignRetained(m_stencil, stencil);
  if (m_stencil && isRunning()) {
    m_stencil->onEnter();
    m_stencil->onEnterTransitionDidFinish();
  }
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (m_stencil) {
    m_stencil->onEnter();
    m_stencil->onEnterTransitionDidFinish();
  }
}

void ClippingNode::onExit() {
  if (m_stencil) m_stencil->onExit();
  Node::onExit();
}

void ClippingNode::visit(const AffineTransform::Prepared& parentToWorld) {
  Canvas* canvas = Director::getInstance()->getRenderer()->getCanvas();
  // Without a canvas or a stencil there is nothing to clip with, so the plain visit does the work.
  if (!canvas || !m_stencil || !isVisible()) {
    Node::visit(parentToWorld);
    return;
  }
  canvas->beginStencil(m_alphaThreshold);
  // The stencil gets this node's own transform applied first, which puts it in the same space as
  // the children.
  m_stencil->visit(nodeToParentTransform().then(parentToWorld));
  canvas->endStencil(m_inverted);
  Node::visit(parentToWorld);
  canvas->popStencil();
}

}  // namespace zivo
