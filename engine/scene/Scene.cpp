/*
 * Creates a scene that reads the director's window size once, during init, and takes it as its
 * content size.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"

namespace zivo {

Scene* Scene::create() {
  auto* scene = new Scene();
  return finishCreate(scene, scene->init());
}

bool Scene::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace zivo
