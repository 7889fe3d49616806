#pragma once

// Registers the classes the root scene creates by screen id (and its hub frame and start background) from
// the libraries that build them, and the detail pop-ups that reward icons open.
class CGGameScreens {
 public:
  static void Register();
};
