/*
 * Runs the game in a real window on a virtual X server and checks it from outside, as a user would
 * see and touch it. The main test starts the X server, then a local game server, whose address
 * goes into a copied configuration, and then the runner. From there it plays frames until
 * something appears, compares pixels read back over a separate X connection with the headless
 * pictures, and clicks and closes the window through X. The second test takes the display away and
 * expects an error instead of a started game.
 */
#include "host/HostWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "DevServer.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/platform/GLView.h"
#include "engine/render/Image.h"
#include "engine/render/TexturePixels.h"
#include "engine/scene/Scene.h"
#include "host/HostPlatform.h"
#include "host/HostRunner.h"
#include "startup/CGApplication.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"
#include "support/XvfbDisplay.h"

// Last: X11's macros (None, Bool, Status) would break the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

// SDL's input-method support leaves libdbus's connection data behind when it shuts down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

namespace fs = std::filesystem;

// The game, counting the times it is sent to the background.
class CountingApplication : public CGApplication {
 public:
  explicit CountingApplication(int* backgrounds) : m_backgrounds(backgrounds) {}
  // Counts first and then lets the game do its usual work, so the run is not changed by being
  // watched.
  void applicationDidEnterBackground() override {
    ++*m_backgrounds;
    CGApplication::applicationDidEnterBackground();
  }

 private:
  // Belongs to the test. The runner builds the application through a factory, so this counter is
  // how the test learns of the calls, and it must outlive the application.
  int* m_backgrounds;
};

// What the tests do through the X server, on a connection of their own: read the window back, move and
// press the pointer, ask the window to close.
class XClient {
 public:
  // A null name means the display in the DISPLAY variable, so this object has to be created after
  // the virtual server has started.
  XClient() : m_display(XOpenDisplay(nullptr)) {}
  ~XClient() {
    if (m_display) XCloseDisplay(m_display);
  }
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;
  bool isOpen() const { return m_display != nullptr; }

  // The window's pixels in that area, opaque RGBA.
  zivo::Image read(::Window window, int x, int y, int width, int height) {
    zivo::Image picture(width, height);
    XImage* image = XGetImage(m_display, window, x, y, width, height, AllPlanes, ZPixmap);
    // An empty picture makes the later comparison report a size mismatch instead of stopping the
    // test program.
    if (!image) return zivo::Image();
    for (int py = 0; py < height; ++py) {
      for (int px = 0; px < width; ++px) {
        // The layout of a pixel depends on the server, so the channels are taken out by the masks
        // the image carries.
        unsigned long pixel = XGetPixel(image, px, py);
        picture.setPixel(px, py,
                         zivo::Color4B(channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                       channel(pixel, image->blue_mask), 255));
      }
    }
    XDestroyImage(image);
    return picture;
  }

  // Presses and releases the left button at a point of the window.
  void click(::Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    ::Window child;
    // The pointer is moved in screen coordinates, so the point inside the window is translated
    // first.
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    // Waits until the server has handled the requests; they might otherwise sit in the client's
    // buffer while the test plays frames.
    XSync(m_display, False);
  }

  // What a window manager sends when the close button is clicked.
  void askToClose(::Window window) {
    // The message only asks. The window stays open until the host reads the event and ends by
    // itself.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XSync(m_display, False);
  }

 private:
  // Shifts the channel down to the lowest set bit of its mask: with mask 0xFF0000 and pixel
  // 0x123456 the shift is 16 and the result 0x12. A zero mask returns early because the search for
  // a set bit would not end.
  static uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    return static_cast<uint8_t>((pixel & mask) >> shift);
  }

  Display* m_display;
};

::Window x11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL requires the version to be filled in before the query and fails without it.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

// The first pixel where the two differ, or "" when they are equal.
std::string firstDifference(const zivo::Image& actual, const zivo::Image& expected) {
  // Sizes come first because the loops below use the bounds of one picture to read both.
  if (actual.getWidth() != expected.getWidth() || actual.getHeight() != expected.getHeight()) {
    return "sizes " + std::to_string(actual.getWidth()) + "x" + std::to_string(actual.getHeight()) + " and " +
           std::to_string(expected.getWidth()) + "x" + std::to_string(expected.getHeight());
  }
  for (int y = 0; y < actual.getHeight(); ++y) {
    for (int x = 0; x < actual.getWidth(); ++x) {
      zivo::Color4B a = actual.pixel(x, y), e = expected.pixel(x, y);
      // Alpha is left out: pixels read from the window are given 255 whatever was drawn.
      if (a.r != e.r || a.g != e.g || a.b != e.b) {
        std::ostringstream text;
        text << "pixel " << x << "," << y << " is " << int(a.r) << "," << int(a.g) << "," << int(a.b)
             << ", not " << int(e.r) << "," << int(e.g) << "," << int(e.b);
        return text.str();
      }
    }
  }
  return "";
}

// The picture the screenshots recorder wrote for that screen, or "".
std::string shotOf(const std::string& folder, const std::string& screen) {
  // With an error code, a folder that does not exist yet gives an empty listing instead of an
  // exception. This is polled before the first picture is written.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    // Matches names that end in the screen name plus a four-character extension such as ".png",
    // with something in front. For "screen-0" the name must be longer than 12 characters.
    if (name.size() > screen.size() + 4 &&
        name.compare(name.size() - screen.size() - 4, screen.size(), screen) == 0)
      return entry.path().string();
  }
  return "";
}

// Prepares SDL for a real window with software drawing, and builds host options that point the
// game at a local server.
class HostWindowTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The host's first renderer start attaches the view and runs the game.
    zivo::Director::getInstance()->reset();
    // A driver forced from outside, such as SDL's dummy one, would give no X11 window to read or
    // click.
    unsetenv("SDL_VIDEODRIVER");
    // Pixels copied as they are, through the X server's shared memory, whatever graphics the machine has.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }
  void TearDown() override {
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    EngineTest::TearDown();
  }

  // The host's options for the main road against a stand-in server at that address.
  HostOptions mainRoad(const std::string& server) {
    std::string config = testsupport::scratchDir("window-config");
    std::ifstream packaged(testsupport::resourcePath("ClientConfig.xml"));
    std::stringstream text;
    // The packaged file stays untouched: its text is changed in memory and saved in a scratch
    // folder, which becomes the configuration root.
    text << packaged.rdbuf();
    std::string xml = text.str();
    const std::string from = "http://127.0.0.1:8600";
    for (size_t at = xml.find(from); at != std::string::npos; at = xml.find(from, at))
      xml.replace(at, from.size(), server);
    std::ofstream(config + "ClientConfig.xml") << xml;

    HostOptions options;
    options.window = true;
    options.quiet = true;
    options.traceEvery = 0;
    options.resources = testsupport::resourcePath("");
    options.placeholderArt = std::string(GAME_BINARY_DIR) + "/placeholder-art";
    options.configRoot = config;
    options.writable = writablePath();
    options.screenshotDir = testsupport::scratchDir("window-shots");
    return options;
  }
};

// Plays frames until `done` holds, waiting a little between them for the X server and the HTTP thread.
bool playUntil(HostRunner& runner, const std::function<bool()>& done, double seconds = 60) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before each frame, so play stops on the very frame that fulfils it.
  // Later pixel comparisons rely on that.
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    if (!runner.playFrame()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Asks once more, so a condition met by the last frame counts even if the time ran out or the
  // game ended.
  return done();
}

// Looks in the scene running now, since scenes change between calls; null when there is no scene
// or no such node.
zivo::Node* named(const std::string& name) {
  zivo::Scene* scene = zivo::Director::getInstance()->getRunningScene();
  return scene ? scene->findDescendantByName(name) : nullptr;
}

TEST_F(HostWindowTest, MainRoadInAWindowUnderXvfb) {
  testsupport::XvfbDisplay xvfb;
  std::string why;
  // A machine without a usable virtual display skips the test instead of failing it.
  if (!xvfb.start(1600, 1200, why)) GTEST_SKIP() << "no X server for the window test here: " << why;

  DevServerOptions serverOptions;
  serverOptions.root = testsupport::scratchDir("window-server");
  serverOptions.resources = testsupport::resourcePath("");
  DevServer server(serverOptions);
  // Must come before the options are built, because they contain the server's address.
  ASSERT_GT(server.Start(), 0);

  HostOptions options = mainRoad(server.Address());
  HostPlatform platform(true);
  int backgrounds = 0;
  HostRunner runner(options, [&backgrounds] { return std::make_unique<CountingApplication>(&backgrounds); });
  ASSERT_TRUE(runner.start());
  HostWindow* window = runner.getWindow();
  ASSERT_NE(window, nullptr);
  ::Window xWindow = x11Window(window->getSdlWindow());
  ASSERT_NE(xWindow, 0u);
  XClient x;
  ASSERT_TRUE(x.isOpen());

  // A window wider than the picture: the w2 wallpaper left and right of it.
  SDL_SetWindowSize(window->getSdlWindow(), 1040, 960);
  ASSERT_TRUE(playUntil(runner, [&] { return !shotOf(options.screenshotDir, "screen-0").empty(); }))
      << "frame " << runner.getFrame() << " scene " << zivo::Director::getInstance()->getRunningScene();
  // The picture keeps its 640 pixels, which leaves 400 of the 1040 for the wallpaper areas.
  WindowLayout layout = window->layout();
  ASSERT_EQ(layout.windowWidth, 1040);
  EXPECT_EQ(layout.sideImage, "UI/Common/w2.png");
  const WindowLayout::Area& picture = layout.picture;
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 960);
  auto shot = zivo::TexturePixels::fromFile(shotOf(options.screenshotDir, "screen-0"),
                                            zivo::Texture2D::E_PIXEL_RGBA8888);
  ASSERT_NE(shot, nullptr);
  // No frame is played between the screenshot and this reading, so both show the same moment.
  EXPECT_EQ(firstDifference(x.read(xWindow, picture.x, picture.y, 640, 960), *shot), "")
      << "the window shows the headless screenshot of frame " << runner.getFrame();
  auto wallpaper = zivo::TexturePixels::fromFile(testsupport::resourcePath("UI/Common/w2.png"),
                                                 zivo::Texture2D::E_PIXEL_RGBA8888);
  ASSERT_NE(wallpaper, nullptr);
  zivo::Image side = x.read(xWindow, 0, 0, layout.sides[0].width, layout.sides[0].height);
  // Only the middle is compared, because the side area and the wallpaper file need not have the
  // same size.
  zivo::Color4B centre = side.pixel(side.getWidth() / 2, side.getHeight() / 2);
  zivo::Color4B expected = wallpaper->pixel(wallpaper->getWidth() / 2, wallpaper->getHeight() / 2);
  EXPECT_EQ(centre.r, expected.r);
  EXPECT_EQ(centre.g, expected.g);
  EXPECT_EQ(centre.b, expected.b);

  // The notice board, once the logo has gone.
  ASSERT_TRUE(playUntil(runner, [] { return named("billboardOk") != nullptr; }));
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(runner.playFrame());
  // No recorded file is needed here: the renderer draws the current scene again and the window
  // must match it.
  EXPECT_EQ(firstDifference(x.read(xWindow, picture.x, picture.y, 640, 960),
                            zivo::Director::getInstance()->getRenderer()->renderFrame()),
            "")
      << "the board as the headless pictures draw it";

  // A click on the wallpaper touches nothing; a click on OK closes the board.
  x.click(xWindow, layout.sides[0].width / 2, 480);
  // That nothing happened cannot be waited for, so the click gets twenty frames to arrive before
  // the board is checked.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(runner.playFrame());
  ASSERT_NE(named("billboardOk"), nullptr);
  zivo::Node* ok = named("billboardOk");
  // The point passes through three spaces: the button's centre in design units, then the frame,
  // then the window, where the picture is shifted right by the wallpaper.
  zivo::Vec2 centreOfOk =
      zivo::GLView::getInstance()->designPointToFrame(testsupport::EngineTest::worldCentre(ok));
  zivo::Vec2 onWindow = layout.toWindow(centreOfOk.x, centreOfOk.y);
  x.click(xWindow, static_cast<int>(onWindow.x), static_cast<int>(onWindow.y));
  EXPECT_TRUE(playUntil(runner, [] { return named("billboardOk") == nullptr; }))
      << "a click at window " << onWindow.x << "," << onWindow.y << " should reach billboardOk";

  // Closing the window: the game goes to the background and ends.
  x.askToClose(xWindow);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool closed = false;
  // playFrame tells the end of the game by returning false. playUntil would hide that, so the loop
  // is written out here.
  while (!closed && std::chrono::steady_clock::now() < deadline) {
    closed = !runner.playFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(closed);
  runner.finish();
  // Closing must send the game to the background exactly once, counting both the close request and
  // finish().
  EXPECT_EQ(backgrounds, 1);
  EXPECT_TRUE(zivo::Director::getInstance()->hasEnded());
  EXPECT_EQ(zivo::Director::getInstance()->getRunningScene(), nullptr);
  server.Stop();
}

TEST_F(HostWindowTest, WithoutADisplayTheHostSaysSoAndFails) {
  // Copied into a string, since unsetenv may invalidate the pointer. The old value is put back
  // once the host has run.
  std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  // Removed as well, because SDL could otherwise open its window through Wayland.
  unsetenv("WAYLAND_DISPLAY");
  HostOptions options;
  options.window = true;
  options.quiet = true;
  options.resources = testsupport::resourcePath("");
  options.writable = writablePath();
  bool started = true;
  int exitCode = 0;
  testing::internal::CaptureStderr();
  {
    HostRunner runner(options, [&started] {
      started = true;
      return std::make_unique<CGApplication>();
    });
    // Cleared after the runner is built, so the flag shows whether run() itself creates the game.
    started = false;
    exitCode = runner.run();
  }
  // Read after the runner is destroyed, so what it prints while shutting down is captured too.
  std::string message = testing::internal::GetCapturedStderr();
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  EXPECT_EQ(exitCode, 1);
  EXPECT_NE(message.find("game-host: --window needs a display"), std::string::npos) << message;
  EXPECT_FALSE(started) << "the game does not start without its window";
}

}  // namespace
