// artgen paints the effect animations of its list: a sprite sheet with its property list, and numbered files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ChildProcess.h"
#include "support/ReadTextFile.h"
#include "support/TestPaths.h"

namespace {

using testsupport::ChildProcess;

TEST(ArtgenAnimations, SheetsAndNumberedFiles) {
  const std::string folder = testsupport::scratchDir("art");
  const std::string list = folder + "list.txt";
  // Two good lines, then one without a frame count and one whose path has no number pattern. The
  // temporary stream closes at the end of this statement, so the list is on disk before the
  // program starts.
  std::ofstream(list) << "sheet 16x16 Effect/plist/boom.plist 6\n"
                         "frames 8x8 Effect/Cover/%02d.png 3\n"
                         "sheet 16x16 Effect/plist/nocount.plist\n"
                         "frames 8x8 Effect/NoNumber/01.png 3\n";
  ChildProcess::Result result =
      ChildProcess::Run({testsupport::ProgramPath("tools/artgen/artgen"), list, folder + "out"});
  // Bad lines are numbered from 1 and skipped: the run ends with exit code 1, yet both good lines
  // are still painted, as the checks below show.
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_EQ(result.err, "artgen: " + list + ":3: bad line\nartgen: " + list + ":4: bad line\n");

  const std::string sheet = testsupport::ReadTextFile(folder + "out/Effect/plist/boom.plist");
  // The rectangle is a 16x16 frame at 16,16, which shows that the six frames take more than one
  // row and column.
  for (const char* frame : {"<key>boom_01.png</key>", "<key>boom_06.png</key>", "{{16,16},{16,16}}",
                            "<key>textureFileName</key><string>boom.png</string>"})
    EXPECT_NE(sheet.find(frame), std::string::npos) << frame;
  EXPECT_EQ(sheet.find("boom_07.png"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder + "out/Effect/plist/boom.png"));
  for (const char* file : {"01.png", "02.png", "03.png"})
    EXPECT_TRUE(std::filesystem::exists(folder + "out/Effect/Cover/" + file)) << file;
  EXPECT_FALSE(std::filesystem::exists(folder + "out/Effect/Cover/04.png"));
}

}  // namespace
