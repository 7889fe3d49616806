/*
 * Checks the platform calls through what they hand to Java and what they leave behind in the
 * process. A recorder set as the Java caller collects the calls, so page tests compare text and
 * signatures instead of opening anything. Crash tests install the real signal handlers, then
 * either inspect the dispositions or let a child process die and match its stderr. The Java caller
 * and the dispositions are global to the process, so tests that change them put them back.
 */
#include "core/platform/CPlatformFunction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/GLView.h"
#include "engine/platform/JavaCallRecorder.h"
#include "engine/platform/JniHelper.h"

namespace {

using testing::ElementsAre;

TEST(CPlatformFunctionTest, WebViewMarginsFollowTheFittedDesignArea) {
  struct Case {
    float frameWidth;
    float frameHeight;
    zivo::Rect rect;
    CPlatformFunction::Margins margins;
  };
  const Case cases[] = {
      {720, 1280, zivo::Rect(45, 172, 554, 645), {50, 260, 46, 293}},  // the notice board on a tall phone
      {640, 960, zivo::Rect(0, 0, 640, 960), {0, 0, 0, 0}},
      {640, 960, zivo::Rect(45, 172, 554, 645), {45, 143, 41, 172}},
      {1024, 768, zivo::Rect(0, 0, 640, 960), {256, 0, 256, 0}},       // wider: bars left and right
  };
  for (const Case& c : cases) {
    // The page keeps the smaller scale that fits the design area. For 720x1280 that is min(1.125,
    // 1.333) = 1.125, giving 720x1080 with bars of 100 above and below. Left is 45 * 1.125 = 50.6,
    // cut to 50; top is 100 + (960 - 172 - 645) * 1.125 = 260.9, cut to 260, because the rect's y
    // counts from the bottom.
    CPlatformFunction::Margins m =
        CPlatformFunction::MarginsOf(c.rect, zivo::Size(c.frameWidth, c.frameHeight), zivo::Size(640, 960));
    EXPECT_EQ(m.left, c.margins.left) << c.frameWidth << "x" << c.frameHeight;
    EXPECT_EQ(m.top, c.margins.top) << c.frameWidth << "x" << c.frameHeight;
    EXPECT_EQ(m.right, c.margins.right) << c.frameWidth << "x" << c.frameHeight;
    EXPECT_EQ(m.bottom, c.margins.bottom) << c.frameWidth << "x" << c.frameHeight;
  }
}

TEST(CPlatformFunctionTest, PagesOpenThroughTheWebClass) {
  zivo::JavaCallRecorder java;
  zivo::JniHelper::setJavaCaller(&java);
  zivo::GLView* view = zivo::GLView::getInstance();
  zivo::Size frame = view->getFrameSize();
  view->setFrameSize(720, 1280);
  view->setDesignResolutionSize(640, 960, zivo::E_RESOLUTION_NO_BORDER);
  // The view uses the no-border policy here, yet the expected margins equal those of the fitted
  // area in the first test's 720x1280 case.
  CPlatformFunction::openURLInGame("http://board/page.html", zivo::Rect(45, 172, 554, 645));
  CPlatformFunction::closeURLInGame();
  CPlatformFunction::openURL("http://shop/");
  view->setFrameSize(frame.width, frame.height);
  zivo::JniHelper::setJavaCaller(nullptr);
  EXPECT_THAT(java.describedCalls(), ElementsAre("OpenUrlInGame(http://board/page.html,50,260,46,293)",
                                                 "CloseUrlInGame()", "openURL(http://shop/)"));
  for (const auto& call : java.calls()) EXPECT_EQ(call.m_className, "org/zerbix/platform/GameUrl");
  EXPECT_EQ(java.calls()[0].m_signature, "(Ljava/lang/String;IIII)V");
}

// Restores the dispositions the crash report replaces.
class CrashReportTest : public testing::Test {
 protected:
  static constexpr int kSignals[] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT, SIGPIPE};
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A null new action makes sigaction only read the current one. The signal number is the index,
    // which is why the array has NSIG entries.
    for (int signal : kSignals) sigaction(signal, nullptr, &m_saved[signal]);
  }
  void TearDown() override {
    for (int signal : kSignals) sigaction(signal, &m_saved[signal], nullptr);
    zivo::JniHelper::setJavaCaller(nullptr);
  }
  struct sigaction m_saved[NSIG];
};

// The Java side of a crash, written straight to stderr as a signal handler may.
class CrashRecorder : public zivo::JavaCallRecorder {
 public:
  bool callCrashMethod() override {
    static const char kLine[] = "onNativeCrashed\n";
    // write is async-signal-safe while stdio and streams are not; the length leaves out the
    // terminating zero.
    ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    (void)written;
    return zivo::JavaCallRecorder::callCrashMethod();
  }
};

TEST_F(CrashReportTest, ABrokenPipeIsNoCrash) {
  zivo::JavaCallRecorder java;
  zivo::JniHelper::setJavaCaller(&java);
  CPlatformFunction::InitCrashReport();
  EXPECT_EQ(java.preparedCrashMethod(), "org/zerbix/platform/GameUrl.onNativeCrashed");
  struct sigaction pipe = {};
  sigaction(SIGPIPE, nullptr, &pipe);
  EXPECT_EQ(pipe.sa_handler, SIG_IGN);
  // With SIG_IGN in place raise simply returns; the default action would end the test process
  // here.
  raise(SIGPIPE);  // survives
  for (int signal : {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT}) {
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    EXPECT_EQ(action.sa_sigaction, &CPlatformFunction::android_sigaction) << signal;
    // SA_RESETHAND restores the default action as the handler is entered, so a second raise of the
    // same signal ends the process instead of entering the handler again.
    EXPECT_TRUE(action.sa_flags & SA_RESETHAND) << signal;
  }
  EXPECT_EQ(java.crashCalls(), 0);
}

// The threadsafe style runs the statement in a freshly started child. Its exit code 0 is reached
// only if raise returns, which then fails the KilledBySignal check. The pattern also fixes the
// order: the handler's own line comes before the Java call.
TEST_F(CrashReportTest, ACrashIsReportedToJavaThenEndsTheProcess) {
  EXPECT_EXIT(
      {
        static CrashRecorder java;
        zivo::JniHelper::setJavaCaller(&java);
        CPlatformFunction::InitCrashReport();
        raise(SIGILL);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGILL), "android_sigaction\nonNativeCrashed");
}

void PreviousHandler(int) {
  static const char kLine[] = "previous handler\n";
  ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
  (void)written;
}

// The earlier handler has to be installed before InitCrashReport, which replaces it.
// PreviousHandler returns normally, so the test shows that a chained handler that comes back does
// not keep the process alive.
TEST_F(CrashReportTest, TheHandlerInstalledBeforeRunsAndTheSignalStillEndsTheProcess) {
  EXPECT_EXIT(
      {
        signal(SIGSTKFLT, &PreviousHandler);
        CPlatformFunction::InitCrashReport();
        raise(SIGSTKFLT);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGSTKFLT), "android_sigaction\nprevious handler");
}

}  // namespace
