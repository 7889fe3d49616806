#pragma once

#include <optional>

#include "core/reward/CGGeneralRewards.h"

class TiXmlElement;

// A reward bundle of a table that may have none.
using CGOptionalRewards = std::optional<CGGeneralRewards>;

// The bundle of the first child of that name, or none when there is no such child.
CGOptionalRewards LoadOptionalRewards(const TiXmlElement* parent, const char* name);
