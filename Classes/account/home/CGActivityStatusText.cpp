/*
 * Turns an activity's CanGet result into one line of text: the sign of the seconds picks the
 * message, and Countdown splits them for the text's format. A repeating activity is measured from
 * its last claim, others against a blank date.
 */
#include "account/home/CGActivityStatusText.h"

#include "common/CGDateTime.h"
#include "common/CGTextFormatter.h"
#include "core/activity/CGActivityInfo.h"
#include "core/activity/CGActivityPlayerInfo.h"
#include "ui/text/TextString.h"

std::string CGActivityStatusText::Countdown(const char* key, long long seconds) {
  char text[kTextSize];
  // Hours are not wrapped into days: 172,799 s gives 47, 59, 59.
  CGTextFormatter::FormatTo(text, sizeof text, TextString::GetTextString(key), seconds / 3600,
                            seconds / 60 % 60, seconds % 60);
  return text;
}

std::string CGActivityStatusText::Text(const CGActivityInfo& activity, const CGActivityPlayerInfo& claims,
                                       const CGDateTime& now) {
  if (activity.m_type == CGActivityInfo::E_REPEATING) {
    CGDateTime lastClaim;
    if (!claims.GetTime(activity.m_id, lastClaim)) return TextString::GetTextString("ACTIVITY_ALREADYGET");
    const int seconds = activity.CanGet(lastClaim, now);
    if (seconds == 0) return TextString::GetTextString("ACTIVITY_CANGET");
    if (seconds > 0) return Countdown("ACTIVITY_CANNOTGET1", seconds);
    return TextString::GetTextString("ACTIVITY_ALREADYGET");
  }
  const int seconds = activity.CanGet(CGDateTime(), now);
  if (seconds >= 0) return Countdown("ACTIVITY_IN1", seconds);
  // This marker must be tested before the negation below, or it would be shown as a waiting time.
  if (seconds == CGActivityInfo::kNoOpening) return TextString::GetTextString("ACTIVITY_OVER");
  // Widened first, so negating the smallest int cannot overflow.
  const long long wait = -static_cast<long long>(seconds);
  if (wait > kLongWaitSeconds) return TextString::GetTextString("ACTIVITY_OPEN_SOON2");
  return Countdown("ACTIVITY_OPEN_SOON1", wait);
}
