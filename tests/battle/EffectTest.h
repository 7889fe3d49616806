#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/GameEffect.h"
#include "battle/GameEffectManager.h"
#include "cardbattle/battle/Card.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/sound/CGSoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/TestPaths.h"
#include "tests/ui/widget/WidgetTest.h"
#include "ui/widget/CardSprite.h"

namespace effecttest {

// The widget test's pictures and card data, the placeholder effect art, the sound manager, a scene on stage
// and an idle effect player at battle speed 1.
class EffectTest : public widgettest::WidgetTest {
 public:
  static constexpr float kFrame = 1.0f / 60;

 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    zivo::FileUtils::getInstance()->addSearchRoot(testsupport::placeholderArtPath());
    CGSoundManager::Create();
    SetSpeed(1);
    Player()->Clear();
    Player()->SetAboveEffectNode(nullptr);
    scene = runScene();
    m_soundsBefore = zivo::AudioEngine::getInstance()->getPlayedEffects().size();
  }

  void TearDown() override {
    Player()->Clear();
    Player()->SetAboveEffectNode(nullptr);
    scene->removeAllChildren();
    step();
    m_cards.clear();
    WidgetTest::TearDown();
  }

  static GameEffectManager* Player() { return GameEffectManager::Instance(); }
  static void SetSpeed(int speed) { CGPlayerClientInfoManager::Instance()->m_battleSpeed = speed; }

  // A plain node of a card's size on the scene.
  zivo::Node* Spot(const zivo::Vec2& at, const zivo::Size& size = zivo::Size(240, 360)) {
    zivo::Node* node = zivo::Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
    node->setPosition(at);
    scene->addChild(node);
    return node;
  }

  // A field card widget of battle card 1 (attack 100, HP 300) on the scene.
  CardSprite* BattleCard(const zivo::Vec2& at = zivo::Vec2(320, 400)) {
    m_cards.push_back(std::make_unique<cardbattle::Card>(1, 1, 2));
    cardbattle::Card* card = m_cards.back().get();
    card->m_state = cardbattle::Card::E_ON_FIELD;
    CardSprite* widget = CardSprite::create(card);
    widget->setCardSpriteType(CardSprite::E_TYPE_FIELD);
    widget->setPosition(at);
    scene->addChild(widget);
    return widget;
  }

  // The effects among a node's children, in drawing order.
  static std::vector<GameEffect*> Effects(zivo::Node* node) {
    std::vector<GameEffect*> effects;
    for (zivo::Node* child : node->getChildren()) {
      if (auto* effect = dynamic_cast<GameEffect*>(child)) effects.push_back(effect);
    }
    return effects;
  }
  static std::vector<std::string> EffectNames(zivo::Node* node) {
    std::vector<std::string> names;
    for (GameEffect* effect : Effects(node)) names.push_back(effect->getName());
    return names;
  }

  // Sound files played since the test began ("PhyAtt.wav").
  std::vector<std::string> Sounds() const {
    const auto& played = zivo::AudioEngine::getInstance()->getPlayedEffects();
    std::vector<std::string> files;
    for (size_t i = m_soundsBefore; i < played.size(); ++i)
      files.push_back(played[i].m_path.substr(played[i].m_path.find_last_of('/') + 1));
    return files;
  }

  // The number (1..) of the sheet frame a sprite shows, 0 for none of the first `frames`.
  static int ShownFrame(const zivo::Sprite* sprite, const std::string& sheet, int frames) {
    for (int i = 1; i <= frames; ++i) {
      const std::string name = sheet + (i < 10 ? "_0" : "_") + std::to_string(i) + ".png";
      if (sprite->isFrameDisplayed(zivo::SpriteFrameCache::getInstance()->spriteFrameByName(name))) return i;
    }
    return 0;
  }

  // The first picture of an effect (its only child for most classes).
  static zivo::Sprite* Picture(zivo::Node* effect, size_t index = 0) {
    size_t seen = 0;
    for (zivo::Node* child : effect->getChildren()) {
      if (auto* sprite = dynamic_cast<zivo::Sprite*>(child)) {
        if (seen++ == index) return sprite;
      }
    }
    return nullptr;
  }

  zivo::Scene* scene = nullptr;

 private:
  std::vector<std::unique_ptr<cardbattle::Card>> m_cards;
  size_t m_soundsBefore = 0;
};

}  // namespace effecttest
