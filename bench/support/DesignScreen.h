#pragma once

#include "engine/director/Director.h"
#include "engine/platform/GLView.h"

namespace benchsupport {

// A fresh director on a 640 x 960 view of the design size, as the engine benchmarks draw.
inline zivo::Director* ResetToDesignScreen() {
  zivo::Director* director = zivo::Director::getInstance();
  director->reset();
  zivo::GLView* view = zivo::GLView::getInstance();
  view->setFrameSize(640, 960);
  view->setDesignResolutionSize(640, 960, zivo::E_RESOLUTION_NO_BORDER);
  director->setOpenGLView(view);
  return director;
}

}  // namespace benchsupport
