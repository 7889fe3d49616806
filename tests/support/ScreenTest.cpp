#include "support/ScreenTest.h"

#include "core/app/CGScriptBridge.h"
#include "engine/scene/LabelTTF.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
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
}

void ScreenTest::TearDown() {
  m_scene = nullptr;
  EngineTest::TearDown();
  resetShared();
}

LoginScene* ScreenTest::runRootScene() {
  m_scene = LoginScene::create();
  runScene(m_scene);
  return m_scene;
}

zivo::Node* ScreenTest::named(const std::string& name) const { return m_scene ? findByName(m_scene, name) : nullptr; }

void ScreenTest::tapNamed(const std::string& name) {
  zivo::Node* node = named(name);
  ASSERT_NE(node, nullptr) << "no node named " << name;
  tapNode(node);
}

MessageBoxLayer* ScreenTest::shownBox() const {
  if (!m_scene) return nullptr;
  MessageBoxLayer* layer = m_scene->GetMessageBoxLayer();
  return layer && layer->getParent() == m_scene ? layer : nullptr;
}

std::string ScreenTest::shownBoxText() const {
  MessageBoxLayer* box = shownBox();
  return box && box->GetMessageLabel() ? box->GetMessageLabel()->getString() : std::string();
}

std::string ScreenTest::shownBoxTitle() const {
  MessageBoxLayer* box = shownBox();
  return box && box->GetTitleLabel() ? box->GetTitleLabel()->getString() : std::string();
}

void ScreenTest::waitForBox() {
  for (int frame = 0; frame < 120 && m_scene->GetMessageBoxes().GetState() != CGMessageBoxQueue::E_SHOWN; ++frame) {
    step();
  }
  ASSERT_EQ(m_scene->GetMessageBoxes().GetState(), CGMessageBoxQueue::E_SHOWN) << "no box became answerable";
}

void ScreenTest::waitForBoxesClosed() {
  for (int frame = 0; frame < 240 && m_scene->GetMessageBoxes().GetState() != CGMessageBoxQueue::E_IDLE; ++frame) {
    step();
  }
  ASSERT_EQ(m_scene->GetMessageBoxes().GetState(), CGMessageBoxQueue::E_IDLE);
}

}  // namespace testsupport
