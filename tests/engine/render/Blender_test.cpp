/*
 * Blends one source pixel into one destination pixel per case and compares the bytes, then checks
 * the division by 255 over its full input range.
 */
#include "engine/render/Blender.h"

#include <gtest/gtest.h>

namespace {

struct BlendCase {
  const char* name;
  zivo::BlendFunc func;
  uint8_t src[4];
  uint8_t dst[4];
  uint8_t expected[4];
};

// Test names show a case by its name, not its bytes.
void PrintTo(const BlendCase& c, std::ostream* out) { *out << c.name; }

class BlenderTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlenderTest, FactorsOfTheGlConstants) {
  const BlendCase& c = GetParam();
  // blend writes its result over the destination, so it gets a copy.
  uint8_t out[4] = {c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
  zivo::Blender(c.func).blend(c.src, out);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], c.expected[i], 1) << c.name << " channel " << i;
}

// In "straight alpha over" the source alpha is 51, a fifth of 255: red is 255 x 51 / 255 = 51, and
// alpha is 51 x 51 / 255 + 255 x 204 / 255 = 10.2 + 204, so 214.
INSTANTIATE_TEST_SUITE_P(
    Blends, BlenderTest,
    ::testing::Values(
        BlendCase{
            "premultiplied source over", {1, 0x303}, {100, 0, 0, 128}, {0, 0, 255, 255}, {100, 0, 127, 255}},
        BlendCase{"opaque source replaces", {1, 0x303}, {9, 8, 7, 255}, {200, 200, 200, 255}, {9, 8, 7, 255}},
        BlendCase{"additive", {0x302, 1}, {200, 100, 0, 128}, {10, 10, 10, 255}, {110, 60, 10, 255}},
        BlendCase{"one one clamps", {1, 1}, {200, 200, 0, 200}, {100, 10, 0, 100}, {255, 210, 0, 255}},
        BlendCase{"straight alpha over", {0x302, 0x303}, {255, 0, 0, 51}, {0, 0, 0, 255}, {51, 0, 0, 214}},
        BlendCase{"multiply", {0x306, 0}, {128, 255, 0, 255}, {200, 100, 50, 255}, {100, 100, 0, 255}},
        BlendCase{"destination alpha",
                  {0x304, 0x305},
                  {200, 200, 200, 200},
                  {100, 100, 100, 64},
                  {125, 125, 125, 98}},
        BlendCase{"unknown constants count as zero",
                  {0x9999, 0x9999},
                  {200, 200, 200, 200},
                  {9, 9, 9, 9},
                  {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<BlendCase>& info) {
      std::string name = info.param.name;
      // Parameterized test names may hold just letters, digits and underscores.
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST(BlenderTest, RoundedDivisionBy255) {
  for (unsigned x = 0; x <= 255 * 255; ++x) {
    // Rounds x / 255 to the nearest integer: x = 127 gives 509 / 510 = 0, x = 128 gives 511 / 510
    // = 1. The loop ends at the largest product of two bytes.
    unsigned expected = (2 * x + 255) / 510;
    ASSERT_EQ(zivo::Blender::div255(x), expected) << x;
  }
}

}  // namespace
