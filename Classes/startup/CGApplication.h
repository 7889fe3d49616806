#pragma once

#include "engine/platform/Application.h"

// The game's application object: the engine calls its three callbacks. Finished launching puts the game
// together (file lookup, screen geometry, configuration, settings file, singletons, the root scene).
class CGApplication : public zivo::Application {
 public:
  static constexpr float kDesignWidth = 640;
  static constexpr float kDesignHeight = 960;

  // False when "ClientConfig.xml" cannot be loaded: nothing is created and no scene runs.
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Points the shared helpers of `common` at the engine: the game's log lines go to the engine log.
  static void InstallLogSink();
  // Points the battle data at the game: texts from the text table, the inscription cost rule of the common
  // configuration, and the writable folder for the replay of the last battle.
  static void InstallBattleServices();
};
