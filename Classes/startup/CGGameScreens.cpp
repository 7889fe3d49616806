#include "startup/CGGameScreens.h"

#include <utility>
#include <vector>

#include "startup/update/CGUpdateLayer.h"
#include "ui/scene/CGScreenFactories.h"

void CGGameScreens::Register() {
  // Screen id and class, one line a built screen (CGScreenFactories::Make<CGUpdateLayer> and so on).
  const std::vector<std::pair<int, CGScreenFactories::ScreenFactory>> screens = {
      {0, &CGScreenFactories::Make<CGUpdateLayer>},
  };
  for (const auto& [id, factory] : screens) CGScreenFactories::SetScreen(id, factory);
  // The hub frame (MainBGLayer) and the start background (CGStartBGLayer) are registered here once built:
  // CGScreenFactories::SetHubFrame(&CGScreenFactories::MakeLayer<MainBGLayer>);
}
