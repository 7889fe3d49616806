#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zivo {
class Image;
}

namespace testsupport {

// Compares a premultiplied picture with a golden PNG of tests/fixtures: every channel within
// `channelTolerance`, except at most `outlierFraction` of the pixels. With GAME_UPDATE_GOLDENS=1 in the
// environment the golden is written instead. A mismatching picture is kept in the scratch folder
// "golden-failures" for a look.
::testing::AssertionResult matchesGolden(const zivo::Image& picture, const std::string& fixture,
                                         int channelTolerance = 6, double outlierFraction = 0.003);

}  // namespace testsupport
