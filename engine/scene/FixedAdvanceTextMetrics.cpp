/*
 * Derives a character's width from its byte count and font size alone.
 */
#include "engine/scene/FixedAdvanceTextMetrics.h"

namespace zivo {

float FixedAdvanceTextMetrics::advance(const std::string& character, float fontSize) const {
  return fontSize * (character.size() > 1 ? kWideAdvance : kAsciiAdvance);
}

}  // namespace zivo
