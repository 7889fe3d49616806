/*
 * Feeds small XML texts to the dialog store and checks what it keeps, then checks the single
 * number that marks how far the dialogs have been read. Each XML text goes into an in-memory file
 * under the name that the store is then asked to load, and complaints are looked for in the
 * captured log. The read mark lives in the user defaults under "DialogProcess", so a manager built
 * after the defaults are reset has to find it there again.
 */
#include "ui/dialog/DialogTextInfoManager.h"

#include <gtest/gtest.h>

#include "engine/platform/UserDefault.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/MemoryFiles.h"
#include "support/TestPaths.h"

namespace {

// Each test has a writable folder of its own, so "DialogProcess" starts unset.
class DialogTextInfoManagerTest : public testsupport::EngineTest {
 protected:
  testsupport::LogCapture m_log;
  testsupport::MemoryFiles m_files;
};

TEST_F(DialogTextInfoManagerTest, DialogsAreReadWithTheirSentencesInFileOrder) {
  m_files.Put("DialogText.xml", R"(<DialogRoot>
    <DialogText id="12">
      <sentence icon="3" side="0" text="left with portrait"/>
      <sentence side="1" text="right without portrait"/>
      <sentence icon="5" side="2"/>
      <sentence icon="x"/>
    </DialogText>
    <DialogText text="no id"><sentence text="lost"/></DialogText>
    <DialogText id="12"><sentence text="second of the id"/></DialogText>
    <DialogText id="10001"/>
  </DialogRoot>)");
  DialogTextInfoManager dialogs;
  EXPECT_TRUE(dialogs.Load("DialogText.xml"));
  // A rejected dialog is logged but does not fail the load. Of the four entries only 12 and 10001
  // count: one has no id, and the second 12 repeats an id already taken.
  EXPECT_TRUE(m_log.contains("load DialogText.xml DialogText failed!"));
  EXPECT_EQ(dialogs.GetDialogCount(), 2u);

  const DialogTextInfo* dialog = dialogs.GetDialogText(12);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_id, 12);
  ASSERT_EQ(dialog->m_sentences.size(), 4u) << "the first dialog of an id stays";
  struct Expected {
    int icon;
    bool left;
    const char* text;
  };
  // A missing or non-numeric icon becomes -1, and only a written side="0" means left. The last
  // sentence has icon="x" and no side, so it gives -1, false and an empty text.
  const Expected expected[] = {
      {3, true, "left with portrait"}, {-1, false, "right without portrait"}, {5, false, ""}, {-1, false, ""}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(dialog->m_sentences[i].m_icon, expected[i].icon) << i;
    EXPECT_EQ(dialog->m_sentences[i].m_left, expected[i].left) << i;
    EXPECT_EQ(dialog->m_sentences[i].m_text, expected[i].text) << i;
  }
  // A dialog without sentences is still stored, so callers must expect an empty list; null is kept
  // for unknown ids.
  ASSERT_NE(dialogs.GetDialogText(10001), nullptr);
  EXPECT_TRUE(dialogs.GetDialogText(10001)->m_sentences.empty());
  EXPECT_EQ(dialogs.GetDialogText(13), nullptr);
}

TEST_F(DialogTextInfoManagerTest, AFileThatDoesNotLoadLeavesNoDialogs) {
  DialogTextInfoManager dialogs;
  m_files.Put("DialogText.xml", R"(<DialogRoot><DialogText id="1"/></DialogRoot>)");
  ASSERT_TRUE(dialogs.Load("DialogText.xml"));

  // Well-formed XML with another root element fails as well, and the failed load also drops dialog
  // 1 of the load before.
  m_files.Put("DialogText.xml", R"(<Dialogs><DialogText id="2"/></Dialogs>)");
  EXPECT_FALSE(dialogs.Load("DialogText.xml"));
  EXPECT_TRUE(m_log.contains("load DialogText.xml failed!\n"));
  EXPECT_EQ(dialogs.GetDialogText(1), nullptr);

  // Loaded again so that the count of 0 below shows a missing file emptying the store too.
  m_files.Put("DialogText.xml", R"(<DialogRoot><DialogText id="1"/></DialogRoot>)");
  ASSERT_TRUE(dialogs.Load("DialogText.xml"));
  EXPECT_FALSE(dialogs.Load("/no/such/DialogText.xml"));
  EXPECT_TRUE(m_log.contains("Load xml /no/such/DialogText.xml failed "));
  EXPECT_EQ(dialogs.GetDialogCount(), 0u);
}

TEST_F(DialogTextInfoManagerTest, TheReadMarkCoversStoryIdsUpToItAndSurvivesARestart) {
  zivo::UserDefault::getInstance()->setIntegerForKey("DialogProcess", 12);
  DialogTextInfoManager dialogs;
  struct ReadCase {
    int id;
    bool read;
  };
  // The mark 12 covers 0 to 12. -1 lies below the mark and must still count as unread, so a plain
  // "id <= mark" is not enough.
  const ReadCase cases[] = {{12, true}, {5, true}, {0, true}, {13, false}, {-1, false}, {10001, false}};
  for (const ReadCase& c : cases) EXPECT_EQ(dialogs.IsDialogRead(c.id), c.read) << c.id;

  dialogs.SaveDialogProcess(13);
  EXPECT_TRUE(dialogs.IsDialogRead(13));
  dialogs.SaveDialogProcess(10001);  // shown every time, never marked
  dialogs.SaveDialogProcess(-4);
  EXPECT_FALSE(dialogs.IsDialogRead(10001));
  EXPECT_EQ(dialogs.GetReadUpTo(), 13);

  zivo::UserDefault::reset();  // a restart reads the file again
  EXPECT_EQ(DialogTextInfoManager().GetReadUpTo(), 13);

  dialogs.SaveDialogProcess(3);  // lower than before: taken as it is
  EXPECT_FALSE(dialogs.IsDialogRead(4));
  zivo::UserDefault::reset();
  EXPECT_EQ(DialogTextInfoManager().GetReadUpTo(), 3);
}

}  // namespace
