#pragma once

#include <map>
#include <string>

#include "WindowInput.h"
#include "WindowLayout.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace zivo {
class Image;
}

// The desktop window of `game-host --window` (SDL2): shows each frame's picture scaled to fit with the side
// wallpapers beside it (WindowLayout), and hands the mouse and keyboard to the engine (WindowInput).
class HostWindow {
 public:
  HostWindow() = default;
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  // Opens a window for frames of this size (scaled down when the display is smaller); false, after a message
  // on stderr, where there is no display.
  bool open(int frameWidth, int frameHeight);
  // Hands the events that arrived to the engine; false once the window was asked to close.
  bool pumpEvents();
  // Shows a frame-size picture.
  void present(const zivo::Image& frame);

  // The layout of the window as it is now, in window coordinates (those of the mouse).
  WindowLayout layout() const;
  SDL_Window* getSdlWindow() const { return m_window; }

 private:
  // The side wallpaper's texture, loaded once; null when the image cannot be read.
  SDL_Texture* sideTexture(const std::string& image);
  void close();

  int m_frameWidth = 0;
  int m_frameHeight = 0;
  bool m_videoStarted = false;
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  SDL_Texture* m_frameTexture = nullptr;
  std::map<std::string, SDL_Texture*> m_sideTextures;
  WindowInput m_input;
};
