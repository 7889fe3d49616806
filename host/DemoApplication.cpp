/*
 * Starts a small self-running scene on the host's view. Launching sets up the view, the design
 * size and the frame interval, then hands the scene to the director; from there a repeating action
 * moves the box and a timer logs its position. Going to the background stops the director's
 * animation, and coming back starts it again.
 */
#include "DemoApplication.h"

#include "engine/zivo.h"

namespace {

class DemoScene : public zivo::Scene {
 public:
  static DemoScene* create() {
    auto* scene = new DemoScene();
    return zivo::finishCreate(scene, scene->init());
  }

  bool init() override {
    if (!Scene::init()) return false;
    setName("demo");
    zivo::Size size = zivo::Director::getInstance()->getWinSize();
    addChild(zivo::LayerColor::create(zivo::Color4B(20, 24, 40, 255)), -1);
    zivo::LabelTTF* title = zivo::LabelTTF::create("zivo host", "Thonburi", 36);
    title->setPosition(size.width / 2, size.height * 0.75f);
    addChild(title);
    m_box = zivo::LayerColor::create(zivo::Color4B(230, 180, 40, 255), 80, 80);
    m_box->setPosition(40, size.height / 2 - 40);
    addChild(m_box);
    // The box is 80 wide and starts at x 40, so taking off 160 leaves 40 free on the right as
    // well: at a width of 640 it travels 480, from 40 to 520, and its right edge stops at 600.
    float travel = size.width - 160;
    m_box->runAction(zivo::RepeatForever::create(zivo::Sequence::create(
        zivo::EaseAction::create(zivo::MoveBy::create(1.5f, zivo::Vec2(travel, 0)), zivo::E_EASE_SINE_IN_OUT),
        zivo::EaseAction::create(zivo::MoveBy::create(1.5f, zivo::Vec2(-travel, 0)),
                                 zivo::E_EASE_SINE_IN_OUT))));
    schedule(&DemoScene::execSecond, 1.0f);
    return true;
  }

  void execSecond(float) {
    ++m_seconds;
    zivo::log("demo: %d s, box at x=%.1f", m_seconds, m_box->getPositionX());
  }

 private:
  DemoScene() = default;
  zivo::LayerColor* m_box = nullptr;
  int m_seconds = 0;
};

}  // namespace

bool DemoApplication::applicationDidFinishLaunching() {
  zivo::Director* director = zivo::Director::getInstance();
  zivo::GLView* view = zivo::GLView::getInstance();
  director->setOpenGLView(view);
  // Has to come before the scene is made, because DemoScene::init places everything by the
  // director's window size.
  view->setDesignResolutionSize(640, 960, zivo::E_RESOLUTION_NO_BORDER);
  director->setAnimationInterval(1.0 / 60);
  DemoScene* scene = DemoScene::create();
  if (!scene) return false;
  director->runWithScene(scene);
  return true;
}

void DemoApplication::applicationDidEnterBackground() { zivo::Director::getInstance()->stopAnimation(); }

void DemoApplication::applicationWillEnterForeground() { zivo::Director::getInstance()->startAnimation(); }
