#pragma once

// The fixed properties of the screen ids 0..91: whether the hub frame is shown with the screen, whether it is
// a top menu (reached from the hub frame's bottom bar), whether it is dropped from the cache when left for
// the battle (or by a cache clean-up), its tips type and the name of its screen class. Which class makes
// each screen is registered in CGScreenFactories.
class CGScreenTable {
 public:
  static constexpr int kFirstId = 0;
  static constexpr int kLastId = 91;
  static constexpr int kCount = kLastId + 1;

  static bool IsValidId(int id) { return id >= kFirstId && id <= kLastId; }
  // False outside 0..91.
  static bool IsHubFrameScreen(int id);
  static bool IsTopMenu(int id);
  static bool IsDroppedWhenLeft(int id);
  // 0 outside 0..91.
  static int TipsType(int id);
  // The class that makes the screen of the id, for messages; "" for an id without one.
  static const char* ScreenClass(int id);
};
