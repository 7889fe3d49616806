#pragma once

#include <string>

#include "engine/base/Ref.h"

class CGPlayerInfo;
class PackageMessageReturn;

// `game-host --battle demo|story`: where the game's road reaches the login screen (screen 1), or asks for it
// in a build without it, the host enters the battle screen (2) instead. "demo" plays the demo battle of
// "FirstBattle.xml"; "story" logs a new guest in at the stand-in server, makes the player and plays story
// level 101 at speed 3 with automatic strategies. It prints each event the battle screen plays (with its
// turn), the result and the screen entered next, and reports battle moments to the screenshot recorder.
class HostBattleEntry : public zivo::Ref {
 public:
  static constexpr int kStoryLevel = 101;
  static constexpr int kStorySpeed = 3;

  explicit HostBattleEntry(std::string kind);
  ~HostBattleEntry() override;

  static bool IsKind(const std::string& kind) { return kind == "demo" || kind == "story"; }
  // True when the host takes over from the screen the game asked for (the run goes on).
  bool TakeOver(const std::string& missingScreen);
  // After each frame: notices screen 1, the battle's moments and the screen after it.
  void afterFrame(int frame);

  bool onWebLogin(PackageMessageReturn* reply);
  bool onWebCreatePlayer(PackageMessageReturn* reply);

 private:
  void Start();
  void EnterBattle();
  void PlayStory(const CGPlayerInfo& player);
  void Moment(const std::string& name);

  std::string m_kind;
  bool m_started = false;
  bool m_inBattle = false;
  bool m_resultShown = false;
  bool m_popupsShown = false;
  bool m_midShown = false;
  int m_battleFrames = 0;
};
