/*
 * Opens web pages through the Java class, converts design rectangles to pixel margins for the
 * embedded view, and reports native crashes. InitCrashReport prepares the Java method and saves
 * the earlier signal handlers; android_sigaction later uses both while the process is going down.
 */
#include "core/platform/CPlatformFunction.h"

#include <unistd.h>

#include "common/GameCommon.h"
#include "engine/platform/GLView.h"
#include "engine/platform/JniHelper.h"

// Indexed by signal number; written by InitCrashReport and read inside the signal handler.
struct sigaction CPlatformFunction::s_previous[NSIG];

namespace {
constexpr int kCrashSignals[] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT};
constexpr float kDesignAspect = 1.5f;
}  // namespace

void CPlatformFunction::openURL(const char* url) {
  GameCommon::GameLog("openUrl");
  zivo::JniHelper::callStaticVoidMethod(kGameUrlClass, "openURL", "(Ljava/lang/String;)V",
                                        {zivo::JavaArg::String(url ? url : "")});
}

// Example: a 640x1136 frame with a 640x960 design has aspect 1.775, so the width decides: factor
// 1, ox 0, oy 88. A rectangle at (0, 0) of 640x100 gets left 0, top 88 + 860 = 948, right 0 and
// bottom 88, which leaves exactly 100 pixels of height.
CPlatformFunction::Margins CPlatformFunction::MarginsOf(const zivo::Rect& rect, const zivo::Size& frame,
                                                         const zivo::Size& design) {
  float w = frame.width;
  float h = frame.height;
  float visibleWidth, visibleHeight, factor;
  if (h / w > kDesignAspect) {
    visibleWidth = w;
    visibleHeight = w * kDesignAspect;
    factor = w / design.width;
  } else {
    visibleHeight = h;
    visibleWidth = h / kDesignAspect;
    factor = h / design.height;
  }
  float ox = (w - visibleWidth) * 0.5f;
  float oy = (h - visibleHeight) * 0.5f;
  float minX = rect.origin.x;
  float minY = rect.origin.y;
  float maxX = rect.origin.x + rect.size.width;
  float maxY = rect.origin.y + rect.size.height;
  // The vertical axis flips here: the top margin is measured from the rectangle's upper edge down
  // from the design height. The casts drop fractions of a pixel.
  return Margins{static_cast<int>(ox + minX * factor), static_cast<int>(oy + (design.height - maxY) * factor),
                 static_cast<int>(ox + (design.width - maxX) * factor), static_cast<int>(oy + minY * factor)};
}

void CPlatformFunction::openURLInGame(const char* url, const zivo::Rect& rect) {
  zivo::GLView* view = zivo::GLView::getInstance();
  Margins margins = MarginsOf(rect, view->getFrameSize(), view->getDesignResolutionSize());
  GameCommon::GameLog("OpenUrlInGame");
  zivo::JniHelper::callStaticVoidMethod(
      kGameUrlClass, "OpenUrlInGame", "(Ljava/lang/String;IIII)V",
      {zivo::JavaArg::String(url ? url : ""), zivo::JavaArg::Int(margins.left), zivo::JavaArg::Int(margins.top),
       zivo::JavaArg::Int(margins.right), zivo::JavaArg::Int(margins.bottom)});
}

void CPlatformFunction::closeURLInGame() {
  zivo::JniHelper::callStaticVoidMethod(kGameUrlClass, "CloseUrlInGame", "()V");
}

void CPlatformFunction::InitCrashReport() {
  // Must come before the handlers are installed, or a crash in between would reach the handler
  // with no method prepared.
  zivo::JniHelper::prepareCrashMethod(kGameUrlClass, "onNativeCrashed");
  struct sigaction action = {};
  action.sa_sigaction = &CPlatformFunction::android_sigaction;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND puts the default action back on entry, so the closing raise ends the process
  // instead of entering the handler again. SA_SIGINFO selects the three-argument handler form.
  action.sa_flags = SA_SIGINFO | SA_RESETHAND;
  for (int signal : kCrashSignals) sigaction(signal, &action, &s_previous[signal]);
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &s_previous[SIGPIPE]);
}

// Runs on the crashing thread: only async-signal-safe steps besides the one prepared Java call.
void CPlatformFunction::android_sigaction(int signal, siginfo_t* info, void* context) {
  static const char kLine[] = "android_sigaction\n";
  ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
  (void)written;
  zivo::JniHelper::callCrashMethod();
  if (signal > 0 && signal < NSIG) {
    const struct sigaction& previous = s_previous[signal];
    // The two handler pointers may share storage, so this flag decides which one may be read.
    if (previous.sa_flags & SA_SIGINFO) {
      if (previous.sa_sigaction) previous.sa_sigaction(signal, info, context);
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
      previous.sa_handler(signal);
    }
  }
  // The disposition is the default again: the signal, pending until this handler returns, ends the process
  // also when it was sent rather than raised by a fault.
  raise(signal);
}
