#pragma once

#include <csignal>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"

// Calls of the platform's web and crash class "org/zerbix/platform/GameUrl", and the crash report.
class CPlatformFunction {
 public:
  static constexpr const char* kGameUrlClass = "org/zerbix/platform/GameUrl";

  // Pixel margins of the embedded web view, in the order the Java side takes them.
  struct Margins {
    int left;
    int top;
    int right;
    int bottom;
  };

  // The page in the system browser.
  static void openURL(const char* url);
  // The page in an embedded web view over the design rectangle `rect` (origin bottom left).
  static void openURLInGame(const char* url, const zivo::Rect& rect);
  static void closeURLInGame();
  // Where a design rectangle lies on a frame in which the design area is fitted whole (portrait 2:3).
  static Margins MarginsOf(const zivo::Rect& rect, const zivo::Size& frame, const zivo::Size& design);

  // Reports native crashes (SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT) to the Java side once, then
  // lets the signal end the process; SIGPIPE is ignored (a closed connection is no crash). The Java method is
  // looked up here, so the handler only calls it.
  static void InitCrashReport();
  static void android_sigaction(int signal, siginfo_t* info, void* context);

 private:
  static struct sigaction s_previous[NSIG];
};
