/*
 * Shows software-rendered frames through SDL and passes SDL's events on. open() builds window,
 * renderer and a streaming texture of the frame size; after that each pumpEvents() drains the
 * queue and each present() uploads a picture and redraws everything. WindowLayout::fit() places
 * the picture both for drawing and for reading the mouse, which keeps the two in step.
 */
#include "HostWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TexturePixels.h"

namespace {
// Room left on the display for the window's title bar and the desktop's panels.
constexpr int kDisplayMargin = 64;

// SDL falls back to drivers without a screen when no display answers; those only count when asked for.
bool isWindowless(const char* driver) {
  // A driver named in SDL_VIDEODRIVER was asked for, so even one without a screen is accepted.
  if (!driver || SDL_getenv("SDL_VIDEODRIVER")) return false;
  return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

SDL_Rect toSdl(const WindowLayout::Area& area) { return SDL_Rect{area.x, area.y, area.width, area.height}; }

// A texture of premultiplied RGBA pixels, copied as they are: over the black window they show as the
// software renderer's pictures do.
SDL_Texture* makeTexture(SDL_Renderer* renderer, int width, int height, int access) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return texture;
}
}  // namespace

HostWindow::~HostWindow() { close(); }

bool HostWindow::open(int frameWidth, int frameHeight) {
  m_frameWidth = frameWidth;
  m_frameHeight = frameHeight;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "game-host: --window needs a display, and none could be opened (%s)\n",
                 SDL_GetError());
    return false;
  }
  // Set before the checks below so that close() also shuts SDL down when one of them fails.
  m_videoStarted = true;
  if (isWindowless(SDL_GetCurrentVideoDriver())) {
    std::fprintf(stderr,
                 "game-host: --window needs a display, and none could be opened (DISPLAY and WAYLAND_DISPLAY "
                 "are not set or refuse the connection)\n");
    close();
    return false;
  }

  // The frame is scaled down to fit, never up, with one factor for both sides: usable bounds of
  // 1280 by 784 give a 640 by 960 frame (784 - 64) / 960 = 0.75, a window of 480 by 720. Without
  // usable bounds the frame size stands.
  int width = frameWidth, height = frameHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > kDisplayMargin) {
    float shrink = std::min({1.0f, static_cast<float>(usable.w) / frameWidth,
                             static_cast<float>(usable.h - kDisplayMargin) / frameHeight});
    width = std::max(1, static_cast<int>(frameWidth * shrink));
    height = std::max(1, static_cast<int>(frameHeight * shrink));
  }
  m_window = SDL_CreateWindow("game-host", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
  // Each step needs the one before, so a failure in any of them leaves m_frameTexture null and one
  // check covers them all.
  if (m_window) m_renderer = SDL_CreateRenderer(m_window, -1, 0);
  if (m_renderer)
    m_frameTexture = makeTexture(m_renderer, frameWidth, frameHeight, SDL_TEXTUREACCESS_STREAMING);
  if (!m_frameTexture) {
    std::fprintf(stderr, "game-host: cannot open a window: %s\n", SDL_GetError());
    close();
    return false;
  }
  SDL_StartTextInput();
  return true;
}

// Runs on a half-opened window too, and again from the destructor, hence the null tests and
// resets. Textures go before their renderer, because destroying it frees them as well.
void HostWindow::close() {
  for (auto& entry : m_sideTextures) {
    if (entry.second) SDL_DestroyTexture(entry.second);
  }
  m_sideTextures.clear();
  if (m_frameTexture) SDL_DestroyTexture(m_frameTexture);
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_window) SDL_DestroyWindow(m_window);
  m_frameTexture = nullptr;
  m_renderer = nullptr;
  m_window = nullptr;
  if (m_videoStarted) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
  m_videoStarted = false;
}

WindowLayout HostWindow::layout() const {
  int width = 0, height = 0;
  if (m_window) SDL_GetWindowSize(m_window, &width, &height);
  return WindowLayout::fit(m_frameWidth, m_frameHeight, width, height);
}

// The layout is taken anew for each event, so that positions are read against the window's current
// size after a resize.
bool HostWindow::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) m_input.handle(event, layout());
  return !m_input.isCloseRequested();
}

void HostWindow::present(const zivo::Image& frame) {
  if (!m_renderer) return;
  // The texture keeps the size given to open(); a picture of another size is not uploaded and the
  // previous one is drawn again. A row is 4 bytes per pixel, 2560 for a width of 640.
  if (frame.getWidth() == m_frameWidth && frame.getHeight() == m_frameHeight) {
    SDL_UpdateTexture(m_frameTexture, nullptr, frame.data(), frame.getWidth() * 4);
  }
  int width = 0, height = 0;
  // Drawing goes by the renderer's output pixels, which can differ from the window coordinates
  // that layout() uses.
  SDL_GetRendererOutputSize(m_renderer, &width, &height);
  WindowLayout drawn = WindowLayout::fit(m_frameWidth, m_frameHeight, width, height);
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  SDL_Texture* side = sideTexture(drawn.sideImage);
  for (const WindowLayout::Area& area : drawn.sides) {
    SDL_Rect rect = toSdl(area);
    if (side && !area.isEmpty()) SDL_RenderCopy(m_renderer, side, nullptr, &rect);
  }
  SDL_Rect picture = toSdl(drawn.picture);
  SDL_RenderCopy(m_renderer, m_frameTexture, nullptr, &picture);
  SDL_RenderPresent(m_renderer);
}

SDL_Texture* HostWindow::sideTexture(const std::string& image) {
  if (image.empty()) return nullptr;
  auto found = m_sideTextures.find(image);
  if (found != m_sideTextures.end()) return found->second;
  SDL_Texture* texture = nullptr;
  std::string path = zivo::FileUtils::getInstance()->fullPathForFilename(image);
  std::shared_ptr<zivo::Image> pixels =
      zivo::TexturePixels::fromFile(path, zivo::Texture2D::E_PIXEL_RGBA8888);
  if (pixels)
    texture = makeTexture(m_renderer, pixels->getWidth(), pixels->getHeight(), SDL_TEXTUREACCESS_STATIC);
  if (texture) SDL_UpdateTexture(texture, nullptr, pixels->data(), pixels->getWidth() * 4);
  if (!texture) std::fprintf(stderr, "game-host: no side wallpaper %s\n", image.c_str());
  // A failed load is stored as null too, so the file is tried and the message printed once per
  // image.
  m_sideTextures[image] = texture;
  return texture;
}
