/*
 * Looks up the default face first and replaces the shared text metrics only when there is one, so
 * a failed install leaves the metrics as they were.
 */
#include "SystemFontMetrics.h"

#include <cstdio>
#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/render/FreeTypeTextMetrics.h"

bool SystemFontMetrics::install() {
  auto face = zivo::FontLibrary::getInstance().getDefaultFace();
  if (!face) {
    std::fprintf(stderr, "game-host: no font at %s; text keeps the fixed metrics\n",
                 zivo::FontLibrary::kSystemFontPath);
    return false;
  }
  zivo::TextMetrics::setInstance(std::make_unique<zivo::FreeTypeTextMetrics>(face));
  return true;
}
