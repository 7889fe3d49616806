/*
 * Drives the update screen through whole runs in the root scene, from the logo and notice board
 * over the file list and downloads to config loading and screen 1. A test first prepares the
 * server folder and, where needed, local files or versions, because closing the board lets the
 * update go on. It then steps frames until a state or message box appears, and checks the download
 * folder, log and layer. Retry tests repair the server side before they tap the box away.
 */
#include "startup/update/CGUpdateLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "core/config/CGClientConfig.h"
#include "core/config/CGFilePath.h"
#include "core/config/CGUserConfig.h"
#include "core/platform/AccessPlatForm.h"
#include "core/update/CGMD5.h"
#include "core/update/CGUpdateFileListProcessor.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaCallRecorder.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/LabelTTF.h"
#include "engine/script/ScriptEngineManager.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/ScreenTest.h"
#include "ui/FakeScreens.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "world/billboard/CGLoginBillboardLayer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClientVersion = 1020000;  // main 1, minor 2

// Creates the parent folders first, since a file stream does not. The temporary stream closes at
// the end of its statement, so the bytes are written out before a test lets the server read them.
void WriteFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file gives an empty string, so comparing the result with non-empty text also proves
// that the file exists.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A start background whose first animation ends when the test says so.
class HeldStartBackground : public fakes::FakeStartBackground {
 public:
  // Static, so a test can set it without holding the background that the scene creates. SetUp puts
  // it back to false, or one test's ending would leak into the next.
  static inline bool s_firstAnimationEnded = false;
  static zivo::Layer* make() {
    auto* background = new HeldStartBackground();
    return zivo::finishCreate(background, background->init());
  }
  bool Animation1IsEnd() override { return s_firstAnimationEnded; }
};

class CGUpdateLayerTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fakes::resetAll();
    AccessPlatForm::loginType = 0;
    HeldStartBackground::s_firstAnimationEnded = false;
    // Pictures of the notice board and the logos.
    std::string art = testsupport::scratchDir("update-art");
    for (const char* name : {"UI/Common/gonggao.png", "UI/Common/billboardlogo.png", "UI/Common/OKBtn1.png",
                             "UI/Common/OKBtn2.png", "UI/Common/logo.png", "UI/Common/logo2.png"}) {
      // One small fixture picture stands in for every name. The copy throws if the target already
      // exists, so the scratch folder must not hold these files yet.
      fs::create_directories(fs::path(art + name).parent_path());
      fs::copy_file(testsupport::fixturePath("engine/images/box24x16.png"), art + name);
    }
    zivo::FileUtils::getInstance()->addSearchRoot(art);
    m_serverRoot = testsupport::scratchDir("update-server");

    // Settings and file list of an earlier test must not carry over. The pointers are cleared
    // along with the objects, or later code would reach deleted memory.
    delete CGUserConfig::s_instance;
    CGUserConfig::s_instance = nullptr;
    delete CGUpdateFileListProcessor::s_instance;
    CGUpdateFileListProcessor::s_instance = nullptr;
    m_server = std::make_unique<testsupport::LoopbackServer>(m_serverRoot);
    CGClientConfig::GetInstance()->m_clientVersion = kClientVersion;
    CGFilePath::CreateFileUtils();
    m_downloads = CGFilePath::s_writablePath + "1/";
    zivo::JniHelper::setJavaCaller(&m_java);
    // Screen 0 is the real update layer and screen 1 a fake, so arriving at screen 1 is the sign
    // that the update has finished.
    CGScreenFactories::SetScreen(0, &CGScreenFactories::Make<CGUpdateLayer>);
    CGScreenFactories::SetScreen(1, &fakes::makeFake<1>);
  }
  void TearDown() override {
    zivo::ScriptEngineManager::getInstance().removeScriptEngine();
    m_server.reset();
    // The recorder is a member of this fixture, so the pointer to it has to be withdrawn before
    // the fixture is destroyed.
    zivo::JniHelper::setJavaCaller(nullptr);
    GameCommon::SetFileReader({});
    ScreenTest::TearDown();
  }

  // Gives null while screen 0 has no update layer, which PassTheBoard relies on while it waits.
  // The layer can still be read after screen 1 has become current.
  CGUpdateLayer* update() { return dynamic_cast<CGUpdateLayer*>(rootScene()->GetLayer(0)); }
  // A list of these files with the digests of these contents, as the server publishes it.
  void PublishList(const std::vector<std::pair<std::string, std::string>>& files, int version = 1000000) {
    CGUpdateFileList list;
    list.m_listVersion = version;
    list.m_updateURL = m_server->server().Address() + "/update/";
    for (const auto& [name, bytes] : files) {
      CGUpdateFileList::SFileInfo info;
      info.m_name = name;
      // The digest comes from the bytes passed in, not from the file in the server folder. A test
      // can therefore list "good" while the server sends something else.
      CGMD5::Digest digest = CGMD5::Of(bytes);
      std::copy(digest.begin(), digest.end(), info.m_digest);
      list.m_files.push_back(info);
    }
    SocketPackage package;
    list.create(&package);
    // The package is binary, so the length is passed explicitly; otherwise the string would end at
    // the first zero byte.
    WriteFile(m_serverRoot + "UpdateFileList.bin",
              std::string(reinterpret_cast<const char*>(package.getBuffer()), package.getLength()));
  }
  // Runs the root scene through the logo to the open notice board and closes it.
  void PassTheBoard() {
    // A second call within one test finds the scene already running and only handles the board
    // again.
    if (!rootScene()) runRootScene();
    // A failed ASSERT leaves only this helper; the calling test runs on to its own next check.
    ASSERT_TRUE(stepUntil([this] { return update() && update()->GetBillboard(); }));
    CGLoginBillboardLayer* board = update()->GetBillboard();
    ASSERT_TRUE(stepUntil([board] { return board->GetProgress() >= 1; }));
    tapNode(board->GetOkButton());
  }
  bool ReachedScreenOne() {
    return stepUntil([this] { return rootScene()->GetCurrentLayer() == 1; }, 30);
  }
  bool WaitForBoxText(const std::string& text) {
    // The text alone is not enough: the box must also have reached its shown state, because
    // callers tap it right afterwards.
    return stepUntil([&] {
      return rootScene()->GetMessageBoxes().GetState() == CGMessageBoxQueue::E_SHOWN && shownBoxText() == text;
    });
  }

  // The update stops on the default error display with result code 2: nothing is fetched or loaded.
  void ExpectCodeTwo() {
    ASSERT_TRUE(WaitForBoxText(TextString::GetTextString("E_NEEDUPDATE")));
    EXPECT_EQ(rootScene()->GetLastErrorCode(), 2);
    // The checks below expect that nothing happens, so the update first gets half a second in
    // which a wrong continuation would show.
    stepSeconds(0.5);
    EXPECT_FALSE(update()->IsLoadingConfig());
    EXPECT_TRUE(update()->GetFilesToFetch().empty());
    EXPECT_FALSE(fs::exists(m_downloads + "data/a.txt"));
    EXPECT_EQ(rootScene()->GetCurrentLayer(), 0);
  }

  std::string m_serverRoot;
  std::string m_downloads;
  std::unique_ptr<testsupport::LoopbackServer> m_server;
  zivo::JavaCallRecorder m_java;
};

TEST_F(CGUpdateLayerTest, ChangedFilesAreFetchedSavedAndCountedThenTheGameGoesOn) {
  WriteFile(m_serverRoot + "data/a.txt", "alpha");
  WriteFile(m_serverRoot + "data/b.txt", "beta");
  testsupport::LogCapture log;
  // PublishList is not called here, so the test depends on the server offering a list for the
  // files in its folder.
  PassTheBoard();
  ASSERT_TRUE(ReachedScreenOne());

  EXPECT_EQ(ReadFile(m_downloads + "data/a.txt"), "alpha");
  EXPECT_EQ(ReadFile(m_downloads + "data/b.txt"), "beta");
  EXPECT_EQ(update()->GetFilesToFetch().size(), 2u);
  // The index stands one past the last file: with two files, 0 and 1, it ends at 2.
  EXPECT_EQ(update()->GetNextFileIndex(), 2);
  EXPECT_TRUE(fs::exists(m_downloads + "UpdateFileList.bin"));
  // Main and minor from the build, resource from the server list (1000000: resource 0).
  EXPECT_EQ(CGUserConfig::GetInstance()->m_resourceVersion, 1020000);
  EXPECT_TRUE(log.contains("lua success"));
  // Copied before the second run, whose board would add calls of its own to the recorder.
  std::vector<std::string> javaCalls = m_java.describedCalls();
  ASSERT_EQ(javaCalls.size(), 2u);
  EXPECT_EQ(javaCalls[0],
            "OpenUrlInGame(" + CGUpdateFileListProcessor::GetInstance()->GetBillboardURL(0) + ",45,143,41,172)");
  EXPECT_EQ(javaCalls[1], "CloseUrlInGame()");

  // Back to screen 0: the whole sequence runs again, and finds nothing new to fetch.
  rootScene()->EnterLayer(1, 0, nullptr, false);
  PassTheBoard();
  ASSERT_TRUE(stepUntil([this] { return update()->IsLoadingConfig(); }));
  EXPECT_TRUE(update()->GetFilesToFetch().empty());
  ASSERT_TRUE(ReachedScreenOne());
  int successes = 0;
  // Each line equal to the text adds 1. The capture spans both runs, so one success per run makes
  // 2.
  for (const std::string& line : log.lines()) successes += line == "lua success";
  EXPECT_EQ(successes, 2);
}

TEST_F(CGUpdateLayerTest, AListEqualToTheLocalFilesFetchesNothing) {
  WriteFile(m_serverRoot + "data/a.txt", "alpha");
  WriteFile(m_downloads + "data/a.txt", "alpha");  // already on the device
  CGUserConfig::Create()->m_resourceVersion = 1020003;
  PassTheBoard();
  ASSERT_TRUE(stepUntil([this] { return update()->IsLoadingConfig(); }));
  EXPECT_TRUE(update()->GetFilesToFetch().empty());
  EXPECT_EQ(update()->GetCounter(), nullptr);
  EXPECT_EQ(update()->GetStatusLabel()->getString(), TextString::GetTextString("LABEL_LOADING_CONFIG"));
  // The list itself is saved even when no listed file needs fetching.
  EXPECT_TRUE(fs::exists(m_downloads + "UpdateFileList.bin"));
  ASSERT_TRUE(ReachedScreenOne());
}

TEST_F(CGUpdateLayerTest, AFileWhoseDigestDiffersIsNeverSavedAndIsOfferedAgain) {
  PublishList({{"data/a.txt", "good"}});
  WriteFile(m_serverRoot + "data/a.txt", "tampered");
  testsupport::LogCapture log;
  PassTheBoard();
  std::string failed = CGTextFormatter::Format(TextString::GetTextString("UPDATE_FILE_FAILED1"), "data/a.txt");
  ASSERT_TRUE(WaitForBoxText(failed));
  EXPECT_TRUE(log.contains("Update file data/a.txt failed"));
  EXPECT_FALSE(fs::exists(m_downloads + "data/a.txt"));
  // The index has already moved past the refused file, to 1 in a list of one, so it does not tell
  // whether a file was saved.
  EXPECT_EQ(update()->GetNextFileIndex(), 1);

  // The server file has to match the listed digest before the tap, because the tap starts the next
  // attempt.
  WriteFile(m_serverRoot + "data/a.txt", "good");
  tap(zivo::Vec2(320, 480));  // the notice box answers to a tap anywhere
  ASSERT_TRUE(ReachedScreenOne());
  EXPECT_EQ(ReadFile(m_downloads + "data/a.txt"), "good");
}

TEST_F(CGUpdateLayerTest, AMissingListIsAskedForAgain) {
  std::string address = CGClientConfig::GetInstance()->m_updateUrl;
  // The server has no list under this path, so the request for the list itself fails. The working
  // address is put back before the tap, or the retry would fail in the same way.
  CGClientConfig::GetInstance()->m_updateUrl = m_server->server().Address() + "/nowhere/";
  PassTheBoard();
  ASSERT_TRUE(WaitForBoxText(TextString::GetTextString("UPDATE_FILE_FAILED")));
  CGClientConfig::GetInstance()->m_updateUrl = address;
  tap(zivo::Vec2(320, 480));
  ASSERT_TRUE(ReachedScreenOne());
}

TEST_F(CGUpdateLayerTest, AnotherMainVersionEndsWithCodeTwo) {
  // Version 2000000 has main 2 while the client has main 1. The file is both listed and served, so
  // its absence afterwards shows that the update stopped before fetching.
  PublishList({{"data/a.txt", "alpha"}}, 2000000);
  WriteFile(m_serverRoot + "data/a.txt", "alpha");
  PassTheBoard();
  ExpectCodeTwo();
}

TEST_F(CGUpdateLayerTest, AnUnreadableListIsReportedAsAFailedFileAndAskedForAgain) {
  // This list arrives but cannot be parsed. It is reported by name like a failed file, unlike a
  // list that cannot be fetched, which gets the general message.
  WriteFile(m_serverRoot + "UpdateFileList.bin", std::string("\x01\x02", 2));
  testsupport::LogCapture log;
  PassTheBoard();
  std::string failed =
      CGTextFormatter::Format(TextString::GetTextString("UPDATE_FILE_FAILED1"), "UpdateFileList.bin");
  ASSERT_TRUE(WaitForBoxText(failed));
  EXPECT_TRUE(log.contains("load UpdateFileList failed!"));
  EXPECT_TRUE(log.contains("Update file UpdateFileList.bin failed"));
  EXPECT_NE(rootScene()->GetLastErrorCode(), 2) << "nothing says that a new version is out";
  EXPECT_FALSE(update()->IsLoadingConfig());

  PublishList({{"data/a.txt", "alpha"}});
  WriteFile(m_serverRoot + "data/a.txt", "alpha");
  tap(zivo::Vec2(320, 480));
  ASSERT_TRUE(ReachedScreenOne());
  EXPECT_EQ(ReadFile(m_downloads + "data/a.txt"), "alpha");
}

TEST_F(CGUpdateLayerTest, ADownloadedTextTableReplacesTheCachedOne) {
  std::string table = ReadFile(testsupport::resourcePath("fonts/textstrings.xml"));
  std::string old = TextString::GetTextString("LABEL_LOADING_CONFIG");
  size_t at = table.find(old);
  // The current label text must occur literally in the table file, or there is nothing to replace.
  ASSERT_NE(at, std::string::npos);
  WriteFile(m_serverRoot + "fonts/textstrings.xml", table.replace(at, old.size(), "Loading the new tables"));
  PassTheBoard();
  ASSERT_TRUE(stepUntil([this] { return update()->IsLoadingConfig(); }));
  // The new text can appear here only if the downloaded table was read before the label was set.
  EXPECT_EQ(update()->GetStatusLabel()->getString(), "Loading the new tables");
  ASSERT_TRUE(ReachedScreenOne());
}

TEST_F(CGUpdateLayerTest, OnlyFontsTextTablesCountAsTheTextTable) {
  // Letter case makes no difference in these rows, and what precedes the name need not be a
  // folder: "xtextstrings.xml" counts, while the bare name does not.
  const std::pair<const char*, bool> cases[] = {
      {"fonts/textstrings.xml", true}, {"FONTS/TextStrings.XML", true}, {"xtextstrings.xml", true},
      {"textstrings.xml", false},      {"fonts/strings.xml", false},    {"", false}};
  for (const auto& [name, table] : cases) EXPECT_EQ(CGUpdateLayer::IsTextTable(name), table) << name;
}

TEST_F(CGUpdateLayerTest, LoadingEndsOnlyOnceTheStartBackgroundsFirstAnimationHasEnded) {
  CGScreenFactories::SetStartBackground(&HeldStartBackground::make);
  runRootScene();
  stepSeconds(CGUpdateLayer::kLogoSeconds + 0.2);
  ASSERT_EQ(rootScene()->GetCurrentLayer(), 0);
  EXPECT_TRUE(update()->GetContent()->isVisible());
  EXPECT_EQ(update()->GetBillboard(), nullptr);  // the start background opens the board
  update()->ShowBillboard();
  PassTheBoard();
  // The loader is done while the animation flag is still false, so ten more steps must stay on
  // screen 0. Only the flag changes after that, which makes it the cause of the move to screen 1.
  ASSERT_TRUE(stepUntil([this] { return update()->GetLoader().IsLoaded(); }));
  step(10);
  EXPECT_TRUE(update()->IsLoadingConfig());
  EXPECT_EQ(rootScene()->GetCurrentLayer(), 0);
  HeldStartBackground::s_firstAnimationEnded = true;
  ASSERT_TRUE(ReachedScreenOne());
}

TEST_F(CGUpdateLayerTest, SomeStoresShowASecondLogo) {
  // Each row pairs a login type with the number of its last logo. Type 2 gives 1: after the first
  // logo time logo 1 shows and the content is hidden, and after a second one the content is
  // visible. Type 0 shows the content after the first.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 1}, {36, 1}, {37, 0}, {10001, 0}};
  for (const auto& [type, lastLogo] : cases) {
    // From the second row on, screen 0 has already been entered again and stepped three frames, so
    // the layer must not settle the type on entry.
    AccessPlatForm::loginType = type;
    CGScreenFactories::SetStartBackground(&HeldStartBackground::make);  // keeps the board closed
    if (!rootScene()) runRootScene();
    stepSeconds(CGUpdateLayer::kLogoSeconds + 0.1);
    EXPECT_EQ(update()->GetLogoNumber(), lastLogo) << type;
    EXPECT_EQ(update()->GetContent()->isVisible(), lastLogo == 0) << type;
    stepSeconds(CGUpdateLayer::kLogoSeconds);
    EXPECT_TRUE(update()->GetContent()->isVisible()) << type;
    EXPECT_EQ(update()->GetLogoNumber(), lastLogo) << type;
    // Leaves without finishing the update, so that coming back to screen 0 starts the logos afresh
    // for the next row.
    rootScene()->EnterLayer(-1, 1, nullptr, false);
    ASSERT_TRUE(ReachedScreenOne());
    rootScene()->EnterLayer(1, 0, nullptr, false);
    step(3);
  }
}

}  // namespace
