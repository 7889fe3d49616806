/*
 * Compares a rendered picture with a stored one pixel by pixel, allowing small channel differences
 * and a small share of outliers. The update switch is looked at first and replaces the comparison
 * by a write. A missing golden or too many outliers saves the picture for inspection, while a size
 * mismatch only reports both sizes.
 */
#include "support/GoldenImage.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"
#include "engine/render/TexturePixels.h"
#include "support/TestPaths.h"

namespace testsupport {

namespace {
std::string keepFailure(const zivo::Image& picture, const std::string& fixture) {
  std::filesystem::path dir = std::filesystem::path(GAME_BINARY_DIR) / "scratch" / "golden-failures";
  std::filesystem::create_directories(dir);
  // Only the file name of the fixture is used, so fixtures of the same name from different folders
  // overwrite each other here.
  std::string path = (dir / std::filesystem::path(fixture).filename()).string();
  zivo::ImageFile::save(picture, path);
  return path;
}
}  // namespace

::testing::AssertionResult matchesGolden(const zivo::Image& picture, const std::string& fixture,
                                         int channelTolerance, double outlierFraction) {
  std::string path = fixturePath(fixture);
  const char* update = std::getenv("GAME_UPDATE_GOLDENS");
  // Only the exact value "1" writes goldens; any other value, such as "true", still compares.
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!zivo::ImageFile::save(picture, path))
      return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess();
  }
  std::vector<char> bytes;
  zivo::Image golden;
  if (!zivo::FileUtils::readWholeFile(path, bytes, 8u << 20) ||
      !zivo::TexturePixels::decodeImageData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                            bytes.size(), golden)) {
    return ::testing::AssertionFailure()
           << "no golden " << path << " (picture kept at " << keepFailure(picture, fixture) << ")";
  }
  // The decoded file has straight alpha and the picture is premultiplied, so the golden is
  // converted before the values are compared.
  golden.premultiplyAlpha();
  // Must come before the pixel loop, which reads both buffers with the same offsets.
  if (golden.getWidth() != picture.getWidth() || golden.getHeight() != picture.getHeight()) {
    return ::testing::AssertionFailure()
           << "size " << picture.getWidth() << "x" << picture.getHeight() << " against the golden's "
           << golden.getWidth() << "x" << golden.getHeight();
  }
  size_t outliers = 0, worst = 0;
  size_t pixels = static_cast<size_t>(picture.getWidth()) * picture.getHeight();
  for (size_t i = 0; i < pixels * 4; i += 4) {
    size_t difference = 0;
    for (size_t c = 0; c < 4; ++c) {
      // A pixel counts by its worst channel: (10, 20, 30, 255) against (12, 29, 30, 255) differs
      // by 9, over the default tolerance of 6, and makes one outlier.
      int d = std::abs(int(picture.data()[i + c]) - int(golden.data()[i + c]));
      if (static_cast<size_t>(d) > difference) difference = static_cast<size_t>(d);
    }
    if (difference > worst) worst = difference;
    if (difference > static_cast<size_t>(channelTolerance)) ++outliers;
  }
  // The limit itself still passes: for 100 x 100 pixels and 0.003, 30 outliers are accepted and 31
  // fail.
  if (static_cast<double>(outliers) > outlierFraction * static_cast<double>(pixels)) {
    return ::testing::AssertionFailure()
           << outliers << " of " << pixels << " pixels differ from " << fixture << " (worst by " << worst
           << "); picture kept at " << keepFailure(picture, fixture);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
