#pragma once

// Text measured with the system font, as the pictures of the screen draw it (the engine's default is the
// fixed-advance metrics that tests keep).
class SystemFontMetrics {
 public:
  // False, after a message on stderr, when the font is missing: text keeps the fixed metrics.
  static bool install();
};
