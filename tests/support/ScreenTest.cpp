/*
 * Drives screen tests through one root scene: a test starts the scene, looks up or taps its nodes
 * by name, and reads the overlays attached to it. The lookups give null or an empty string before
 * the scene runs, while the two waits use it unchecked and so need runRootScene first.
 * Process-wide hooks and tables are cleared on both sides of each test, so nothing registered by
 * one test reaches the next. Files added by a test go to its writable folder, which is then
 * searched ahead of the packaged resources.
 */
#include "support/ScreenTest.h"

#include <vector>

#include "core/app/CGScriptBridge.h"
#include "core/config/CGFilePath.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/LabelTTF.h"
#include "support/TestPaths.h"
#include "ui/dialog/DialogLayer.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/tutorial/TutorialLayer.h"
#include "ui/widget/CGControlButton.h"

namespace testsupport {

namespace {
void resetShared() {
  CGScreenFactories::Clear();
  CGScriptBridge::Install(nullptr);
  CGControlButton::SetSoundEffectPlayer(nullptr);
  TextString::Clear();
}
}  // namespace

void ScreenTest::SetUp() {
  EngineTest::SetUp();
  resetShared();
  // The game's own files ("User.Config" and its key) in this test's folder: tests running side by side would
  // otherwise write one file in the build folder at once.
  m_savedGameWritablePath = CGFilePath::s_writablePath;
  CGFilePath::s_writablePath = writablePath();
}

void ScreenTest::TearDown() {
  // The pointer is dropped before the engine fixture goes down, so the lookups answer null from
  // here on instead of reaching a scene that is being torn down.
  m_scene = nullptr;
  EngineTest::TearDown();
  resetShared();
  CGFilePath::s_writablePath = m_savedGameWritablePath;
}

LoginScene* ScreenTest::runRootScene() {
  m_scene = LoginScene::create();
  runScene(m_scene);
  return m_scene;
}

zivo::Node* ScreenTest::named(const std::string& name) const { return m_scene ? findByName(m_scene, name) : nullptr; }

// A failed ASSERT leaves only this helper: the tap is skipped, but the calling test runs on.
void ScreenTest::tapNamed(const std::string& name) {
  zivo::Node* node = named(name);
  ASSERT_NE(node, nullptr) << "no node named " << name;
  tapNode(node);
}

MessageBoxLayer* ScreenTest::shownBox() const {
  if (!m_scene) return nullptr;
  MessageBoxLayer* layer = m_scene->GetMessageBoxLayer();
  // The scene can hold a layer that is not on show; being its child is what counts as shown.
  return layer && layer->getParent() == m_scene ? layer : nullptr;
}

// Empty also when no box is shown, so comparing with an empty text does not prove that a box is
// there.
std::string ScreenTest::shownBoxText() const {
  MessageBoxLayer* box = shownBox();
  return box && box->GetMessageLabel() ? box->GetMessageLabel()->getString() : std::string();
}

std::string ScreenTest::shownBoxTitle() const {
  MessageBoxLayer* box = shownBox();
  return box && box->GetTitleLabel() ? box->GetTitleLabel()->getString() : std::string();
}

void ScreenTest::waitForBox() {
  // Bounded by time, not frames: the box may wait for a reply of the stand-in server, slow under a loaded ctest -j.
  stepUntil([this] { return m_scene->GetMessageBoxes().GetState() == CGMessageBoxQueue::E_SHOWN; }, 30);
  ASSERT_EQ(m_scene->GetMessageBoxes().GetState(), CGMessageBoxQueue::E_SHOWN) << "no box became answerable";
}

void ScreenTest::waitForBoxesClosed() {
  // At most 240 frames; a queue already idle takes no step at all.
  for (int frame = 0; frame < 240 && m_scene->GetMessageBoxes().GetState() != CGMessageBoxQueue::E_IDLE; ++frame) {
    step();
  }
  ASSERT_EQ(m_scene->GetMessageBoxes().GetState(), CGMessageBoxQueue::E_IDLE);
}

DialogLayer* ScreenTest::shownDialog() const {
  DialogLayer* dialog = m_scene ? m_scene->GetDialogLayer() : nullptr;
  return dialog && dialog->getParent() == m_scene ? dialog : nullptr;
}

TutorialLayer* ScreenTest::shownTutorial() const {
  TutorialLayer* tutorial = m_scene ? m_scene->GetTutorialLayer() : nullptr;
  return tutorial && tutorial->getParent() == m_scene && tutorial->isVisible() ? tutorial : nullptr;
}

namespace {
void useWritableFolderFirst(const std::string& writable) {
  // Replaces the whole list of roots; the order lets a test's file hide a packaged one of the same
  // path.
  zivo::FileUtils::getInstance()->setSearchRoots({writable, resourcePath("")});
}

bool makeParentFolder(const std::string& full) {
  // Cuts at the last slash: "/w/data/a.txt" creates "/w/data".
  return zivo::FileUtils::getInstance()->createDirectories(full.substr(0, full.rfind('/')));
}
}  // namespace

void ScreenTest::addFile(const std::string& path, const std::string& text) {
  // Joined without a separator, so the path is relative to the writable folder.
  const std::string full = writablePath() + path;
  ASSERT_TRUE(makeParentFolder(full));
  ASSERT_TRUE(zivo::FileUtils::getInstance()->writeFile(full, std::vector<char>(text.begin(), text.end())));
  useWritableFolderFirst(writablePath());
}

void ScreenTest::addPicture(const std::string& path, int width, int height) {
  const std::string full = writablePath() + path;
  ASSERT_TRUE(makeParentFolder(full));
  // One opaque colour fills the picture; only its size is the caller's choice.
  ASSERT_TRUE(zivo::ImageFile::save(zivo::Image(width, height, zivo::Color4B(90, 60, 30, 255)), full));
  useWritableFolderFirst(writablePath());
}

}  // namespace testsupport
