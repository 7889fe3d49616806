/*
 * Turns an optional child element into an optional reward bundle; a null parent counts as having
 * no such child.
 */
#include "core/level/CGOptionalRewards.h"

#include <tinyxml.h>

CGOptionalRewards LoadOptionalRewards(const TiXmlElement* parent, const char* name) {
  const TiXmlElement* element = parent ? parent->FirstChildElement(name) : nullptr;
  if (!element) return std::nullopt;
  CGGeneralRewards rewards;
  rewards.Load(element);
  return rewards;
}
