/*
 * Keeps one process-wide set of function pointers through which the root scene makes screens and
 * overlays without knowing their classes. The setters fill the slots and the getters hand the
 * pointer back without calling it, so the caller makes the object. An empty slot reads as null,
 * which callers have to test for.
 */
#include "ui/scene/CGScreenFactories.h"

namespace {
// Each slot starts as null, so a fresh Registry is an empty one; Clear relies on this.
struct Registry {
  CGScreenFactories::ScreenFactory screens[CGScreenTable::kCount] = {};
  CGScreenFactories::LayerFactory hubFrame = nullptr;
  CGScreenFactories::LayerFactory startBackground = nullptr;
  CGScreenFactories::LayerFactory rewardMessageLayer = nullptr;
  CGScreenFactories::LayerFactory playerInfoLayer = nullptr;
  CGScreenFactories::ShareLayerFactory shareLayer = nullptr;
  CGScreenFactories::NodeFactory battleFieldIntro = nullptr;
};

// Built on first use, so a registration made during static initialisation already finds it.
Registry& registry() {
  static Registry instance;
  return instance;
}
}  // namespace

// A second registration of an id replaces the first, and null takes it out.
void CGScreenFactories::SetScreen(int id, ScreenFactory factory) {
  if (CGScreenTable::IsValidId(id)) registry().screens[id] = factory;
}

CGScreenFactories::ScreenFactory CGScreenFactories::GetScreen(int id) {
  return CGScreenTable::IsValidId(id) ? registry().screens[id] : nullptr;
}

void CGScreenFactories::SetHubFrame(LayerFactory factory) { registry().hubFrame = factory; }
CGScreenFactories::LayerFactory CGScreenFactories::GetHubFrame() { return registry().hubFrame; }
void CGScreenFactories::SetStartBackground(LayerFactory factory) { registry().startBackground = factory; }
CGScreenFactories::LayerFactory CGScreenFactories::GetStartBackground() { return registry().startBackground; }
void CGScreenFactories::SetRewardMessageLayer(LayerFactory factory) {
  registry().rewardMessageLayer = factory;
}
CGScreenFactories::LayerFactory CGScreenFactories::GetRewardMessageLayer() {
  return registry().rewardMessageLayer;
}
void CGScreenFactories::SetPlayerInfoLayer(LayerFactory factory) { registry().playerInfoLayer = factory; }
CGScreenFactories::LayerFactory CGScreenFactories::GetPlayerInfoLayer() { return registry().playerInfoLayer; }
void CGScreenFactories::SetShareLayer(ShareLayerFactory factory) { registry().shareLayer = factory; }
CGScreenFactories::ShareLayerFactory CGScreenFactories::GetShareLayer() { return registry().shareLayer; }
void CGScreenFactories::SetBattleFieldIntro(NodeFactory factory) { registry().battleFieldIntro = factory; }
CGScreenFactories::NodeFactory CGScreenFactories::GetBattleFieldIntro() {
  return registry().battleFieldIntro;
}
// Objects already made are not touched; only later lookups find null.
void CGScreenFactories::Clear() { registry() = Registry(); }
