#pragma once

#include <string>

#include "ui/scene/CGScreenTable.h"

namespace zivo {
class Layer;
class Node;
}  // namespace zivo
class CGScreenLayer;

// The classes the root scene creates, registered by start-up from the libraries that build them (the
// screens live in libraries above this one). An id without a registered class has no built-in screen and
// is left to scripts. Each factory answers an autoreleased object, or null when it cannot be made.
class CGScreenFactories {
 public:
  using ScreenFactory = CGScreenLayer* (*)();
  using LayerFactory = zivo::Layer* (*)();
  using NodeFactory = zivo::Node* (*)();
  using ShareLayerFactory = zivo::Layer* (*)(const std::string& text, const std::string& imagePath);

  // The factory of a class with a static create().
  template <class T>
  static CGScreenLayer* Make() {
    return T::create();
  }
  template <class T>
  static zivo::Layer* MakeLayer() {
    return T::create();
  }

  // Ids outside 0..91 are ignored.
  static void SetScreen(int id, ScreenFactory factory);
  static ScreenFactory GetScreen(int id);
  // The hub frame (a layer that is also a CGHubFrame) and the start background (also a CGStartBackground).
  static void SetHubFrame(LayerFactory factory);
  static LayerFactory GetHubFrame();
  static void SetStartBackground(LayerFactory factory);
  static LayerFactory GetStartBackground();
  // The overlays of the root scene that libraries above it build: the battle result pop-ups (a layer that is
  // also a CGRewardMessageQueue), the profile pop-up and the share pop-up (layers that are also
  // CGClosablePopup), and the battle-field introduction the tutorial shows.
  static void SetRewardMessageLayer(LayerFactory factory);
  static LayerFactory GetRewardMessageLayer();
  static void SetPlayerInfoLayer(LayerFactory factory);
  static LayerFactory GetPlayerInfoLayer();
  static void SetShareLayer(ShareLayerFactory factory);
  static ShareLayerFactory GetShareLayer();
  static void SetBattleFieldIntro(NodeFactory factory);
  static NodeFactory GetBattleFieldIntro();
  // Forgets every registration.
  static void Clear();
};
