/*
 * Runs the whole start-up table load on the sample pack and judges it from outside, by the
 * captured log and by the objects the load fills. The singletons are created first, then log
 * capture starts, and only then does the load run, so that its failure lines are caught.
 */
#include "startup/update/CGDataLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/config/ClientDesc.h"
#include "core/event/CGSpecialLevelShow.h"
#include "core/level/CGLevelInfoManager.h"
#include "engine/platform/FileUtils.h"
#include "startup/CGStartupSingletons.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/dialog/DialogTextInfoManager.h"

namespace {

class CGDataLoaderTest : public testsupport::EngineTest {};

TEST_F(CGDataLoaderTest, TheSamplePackLoadsEveryTableItHasAFileFor) {
  CGStartupSingletons::CreateAll();
  testsupport::LogCapture log;
  CGDataLoader::LoadAll();
  for (const CGDataLoader::Table& table : CGDataLoader::Tables()) {
    // A file the pack does not have yet is only tried; the schedule reads no file of its own.
    const bool readsNoFile = std::string(table.m_file) == "SpecialLevelShow.xml";
    if (!readsNoFile && !zivo::FileUtils::getInstance()->isFileExist(table.m_file)) continue;
    // A table without a failure text of its own is searched under a built one: for X.xml that is
    // "Load X.xml failed".
    std::string failure = table.m_failure ? table.m_failure : std::string("Load ") + table.m_file + " failed";
    EXPECT_FALSE(log.contains(failure)) << table.m_file;
  }

  const DialogTextInfo* choice = DialogTextInfoManager::GetInstance()->GetDialogText(10001);
  ASSERT_NE(choice, nullptr) << "the first-run card choice's dialog";
  EXPECT_FALSE(choice->m_sentences.empty());
  const CGSpecialLevelShow* schedule = CGSpecialLevelShow::GetInstance();
  // Equal sizes would also hold if both lists were empty, so the next check rules that out.
  EXPECT_EQ(schedule->m_workdayShows.size(), CGLevelInfoManager::GetInstance()->GetWorkdayEvents().size());
  EXPECT_FALSE(schedule->m_workdayShows.empty());
  EXPECT_FALSE(ClientDesc::m_blessDesc.empty());
}

}  // namespace
