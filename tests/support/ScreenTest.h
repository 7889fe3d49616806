#pragma once

#include <string>

#include "support/EngineTest.h"

class DialogLayer;
class LoginScene;
class MessageBoxLayer;
class TutorialLayer;

namespace testsupport {

// Base of screen tests: the engine fixture plus the root scene. Screens, the hub frame and the start
// background are registered in CGScreenFactories by the test (all registrations, the script bridge and the
// text table are reset around each test). Frames are stepped explicitly; the scene's first frame enters
// screen 0.
//
//   CGScreenFactories::SetScreen(4, &CGScreenFactories::Make<CGMyScreen>);
//   LoginScene* scene = runRootScene();
//   scene->EnterLayer(-1, 4, nullptr, false);
//   step(2);                                   // a switch without transitions takes two frames
//   tapNamed("okButton");
//   EXPECT_EQ(shownBoxText(), "...");
class ScreenTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the root scene, runs it and steps one frame; it is then on stage.
  LoginScene* runRootScene();
  LoginScene* rootScene() const { return m_scene; }

  // Taps the first visible node of that name under the scene; fails the test when there is none.
  void tapNamed(const std::string& name);
  zivo::Node* named(const std::string& name) const;

  // The message box layer while a box is shown, growing or shrinking; else null.
  MessageBoxLayer* shownBox() const;
  std::string shownBoxText() const;
  std::string shownBoxTitle() const;
  // Steps the frames until the box on show can be answered (its growth has ended).
  void waitForBox();
  // Steps the frames until no box is shown or animating.
  void waitForBoxesClosed();

  // The overlays while they are attached to the scene (the tutorial also only while visible); else null.
  DialogLayer* shownDialog() const;
  TutorialLayer* shownTutorial() const;
  // Files of the test's writable folder, found before the packaged resources: a text file, and a plain
  // picture of a size (PNG or JPEG by its extension) for images the packaged resources lack.
  void addFile(const std::string& path, const std::string& text);
  void addPicture(const std::string& path, int width, int height);

 private:
  LoginScene* m_scene = nullptr;
  std::string m_savedGameWritablePath;
};

}  // namespace testsupport
