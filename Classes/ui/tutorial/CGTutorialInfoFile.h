#pragma once

#include <string>
#include <vector>

#include "ui/tutorial/TutorialInfo.h"

// "TutorialInfo.xml": root `TutorialRoot`, elements `Tutorial` with the stage `id`, each holding one `Info`
// per step with the integers `type`, `rx`, `ry`, `rw`, `rh` (the rect), `x`, `y` (the dialog's position),
// `pre`, `delay`, `icon`, `nomask`, `fingerleft`, `frame` and the texts `text` and `pic`. Missing integers
// are 0, missing texts empty; a step that gives neither x nor y stands at (320, 480).
class CGTutorialInfoFile {
 public:
  // The steps of every `Tutorial` of that stage, in file order. False after logging when the file cannot be
  // read ("Load xml %s failed ") or has no `TutorialRoot` ("load %s failed!\n"); `steps` is then empty.
  static bool Read(const std::string& path, int stage, std::vector<TutorialInfo>& steps);
};
