#pragma once

#include <string>

class CGActivityInfo;
class CGActivityPlayerInfo;
class CGDateTime;

// The live status line of an activity banner on the home screen, and the countdowns of the home screen's
// banners: texts of the text table formatted with hours, minutes and seconds into 128 bytes.
class CGActivityStatusText {
 public:
  static constexpr size_t kTextSize = 128;
  // Above this many seconds to its opening an activity shows no countdown.
  static constexpr int kLongWaitSeconds = 172799;

  // A claim-window activity: "ACTIVITY_CANGET", the countdown "ACTIVITY_CANNOTGET1" or "ACTIVITY_ALREADYGET";
  // any other: the time left "ACTIVITY_IN1", "ACTIVITY_OVER", "ACTIVITY_OPEN_SOON1" (a countdown) or, more
  // than 172,799 s before it opens, "ACTIVITY_OPEN_SOON2".
  static std::string Text(const CGActivityInfo& activity, const CGActivityPlayerInfo& claims,
                          const CGDateTime& now);
  // The text of `key` formatted with (s / 3600, s / 60 mod 60, s mod 60).
  static std::string Countdown(const char* key, long long seconds);
};
