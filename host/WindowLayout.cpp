/*
 * Computes the picture's rectangle and the two bands beside it, then maps points between window
 * and frame with that same offset and scale. CGSceneFit chooses the band image and direction,
 * while the scale is worked out here.
 */
#include "WindowLayout.h"

#include <algorithm>
#include <cmath>

#include "startup/CGSceneFit.h"

WindowLayout WindowLayout::fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight) {
  WindowLayout layout;
  layout.windowWidth = windowWidth;
  layout.windowHeight = windowHeight;
  // Without a usable size the areas stay empty and the scale stays 1, so toFrame() never divides
  // by zero.
  if (frameWidth <= 0 || frameHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return layout;
  zivo::Size frame(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
  zivo::Size window(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
  CGSceneFit fit = CGSceneFit::Compute(frame, window);
  // The tighter side decides: a 960x640 frame in a 1280x720 window gets 1.125, a 1080x720 picture
  // and x = 100.
  layout.scale = std::min(window.width / frame.width, window.height / frame.height);
  Area& picture = layout.picture;
  picture.width = std::min(windowWidth, static_cast<int>(std::lround(frame.width * layout.scale)));
  picture.height = std::min(windowHeight, static_cast<int>(std::lround(frame.height * layout.scale)));
  picture.x = (windowWidth - picture.width) / 2;
  picture.y = (windowHeight - picture.height) / 2;
  layout.sideImage = fit.m_image;
  if (fit.m_vertical) {
    layout.sides[0] = Area{0, 0, windowWidth, picture.y};
    int below = picture.y + picture.height;
    // The second band takes the remainder, including the odd pixel that halving drops.
    layout.sides[1] = Area{0, below, windowWidth, windowHeight - below};
  } else {
    layout.sides[0] = Area{0, 0, picture.x, windowHeight};
    int right = picture.x + picture.width;
    layout.sides[1] = Area{right, 0, windowWidth - right, windowHeight};
  }
  return layout;
}

zivo::Vec2 WindowLayout::toFrame(float x, float y) const {
  return zivo::Vec2((x - picture.x) / scale, (y - picture.y) / scale);
}

zivo::Vec2 WindowLayout::toWindow(float frameX, float frameY) const {
  return zivo::Vec2(picture.x + frameX * scale, picture.y + frameY * scale);
}
