#include "ui/scene/CGScreenFactories.h"

namespace {
struct Registry {
  CGScreenFactories::ScreenFactory screens[CGScreenTable::kCount] = {};
  CGScreenFactories::LayerFactory hubFrame = nullptr;
  CGScreenFactories::LayerFactory startBackground = nullptr;
};

Registry& registry() {
  static Registry instance;
  return instance;
}
}  // namespace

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
void CGScreenFactories::Clear() { registry() = Registry(); }
