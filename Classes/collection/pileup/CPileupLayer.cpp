/*
 * Stacks layers by means of close listeners. Opening a child adds it to the running scene and
 * takes touches from this layer's child layers; the child's close() then calls onPiledClose here,
 * which removes it and gives the touches back.
 */
#include "collection/pileup/CPileupLayer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

CPileupLayer* CPileupLayer::create() {
  auto* layer = new CPileupLayer();
  return zivo::finishCreate(layer, layer->init());
}

void CPileupLayer::setListenerOnClose(zivo::Ref* target, CloseListener listener, int event) {
  m_listenerTarget = target;
  m_listener = listener;
  m_event = event;
}

void CPileupLayer::close() {
  if (!m_listenerTarget || m_listener == nullptr) return;
  zivo::RefPtr<zivo::Ref> self(this);  // the listener may remove this layer
  // The target is held too, since the listener may set another one and drop the stored reference.
  zivo::RefPtr<zivo::Ref> target = m_listenerTarget;
  (target.get()->*m_listener)(this, m_event);
}

void CPileupLayer::addChildPiledLayer(CPileupLayer* child, bool) {
  zivo::Scene* scene = zivo::Director::getInstance()->getRunningScene();
  // Returning before any change keeps this layer's touches when nothing can be opened.
  if (child == nullptr || scene == nullptr) return;
  scene->addChild(child);
  child->setListenerOnClose(this, &CPileupLayer::onPiledClose, kPiledCloseEvent);
  setTouchEnabledWithChildren(false);
}

void CPileupLayer::onPiledClose(zivo::Ref* sender, int) {
  // The layer on top sits where addChildPiledLayer put it, which need not be this layer's parent.
  if (auto* piled = dynamic_cast<zivo::Node*>(sender); piled && piled->getParent())
    piled->removeFromParentAndCleanup(true);
  setVisible(true);
  setTouchEnabledWithChildren(true);
}

void CPileupLayer::setTouchEnabledWithChildren(bool enabled) {
  // The layer's own touches go off for either flag; only direct children that are layers follow
  // it.
  setTouchEnabled(false);
  for (zivo::Node* child : getChildren()) {
    if (auto* layer = dynamic_cast<zivo::Layer*>(child)) layer->setTouchEnabled(enabled);
  }
}
