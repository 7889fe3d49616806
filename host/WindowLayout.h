#pragma once

#include <string>

#include "engine/base/Vec2.h"

// Where the frame's picture goes in a window of any size: scaled uniformly until it fits and centred, with
// the two bands beside it showing the side wallpaper that the game's scene fitting picks for that shape
// ("w1" above and below in a taller window, "w2" left and right of a wider one). Window pixels, origin top
// left.
struct WindowLayout {
  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(float px, float py) const {
      return px >= x && py >= y && px < x + width && py < y + height;
    }
  };

  int windowWidth = 0;
  int windowHeight = 0;
  Area picture;
  // Above and below, or left and right, of the picture; empty when the picture fills that way.
  Area sides[2];
  std::string sideImage;
  // Window pixels per frame pixel.
  float scale = 1;

  static WindowLayout fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight);
  // A window point as a frame pixel (origin top left); points beside the picture lie outside the frame.
  zivo::Vec2 toFrame(float x, float y) const;
  zivo::Vec2 toWindow(float frameX, float frameY) const;
  bool isInsideWindow(float x, float y) const {
    return x >= 0 && y >= 0 && x < windowWidth && y < windowHeight;
  }
};
