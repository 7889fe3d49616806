#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "cardbattle/data/StrategyExp.h"
#include "cardbattle/records/CardInfo.h"
#include "engine/base/Create.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Sprite.h"
#include "support/ScreenTest.h"
#include "support/TestPaths.h"
#include "ui/ccb/CGDrawnCardsHost.h"
#include "ui/ccb/CGLayoutAnchors.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "ui/screen/CGScreenLayer.h"

namespace gamedatatest {

// A screen with four anchor slots, for the login (1), starter card (38) and player creation (47) ids.
class AnchorScreen : public CGScreenLayer, public CGLayoutAnchorHost {
 public:
  static AnchorScreen* create() { return zivo::finishCreate(new AnchorScreen(), true); }
  CGLayoutAnchors& GetLayoutAnchors() override { return m_anchors; }

 private:
  CGLayoutAnchors m_anchors{4};
};

// The card purchase result screen (10): the drawn cards and the taps on them.
class DrawnCardsScreen : public CGScreenLayer, public CGDrawnCardsHost {
 public:
  static DrawnCardsScreen* create() { return zivo::finishCreate(new DrawnCardsScreen(), true); }
  const std::vector<cardbattle::CardInfo>& GetDrawnCards() const override { return cards; }
  void onCardClicked(zivo::Ref* sender, unsigned) override { clicked.push_back(sender); }

  std::vector<cardbattle::CardInfo> cards;
  std::vector<zivo::Ref*> clicked;
};

// A screen test with the root scene on stage, the packaged resources and the placeholder art, and the game
// data of a few cards, skills, strategies and inscriptions:
//   cards (descriptions "About <name>."): 1 "Ember Rider" (faction 2, rare 1, 3 stars: skills 10 | 10 20 |
//          10 20 30),
//          5 "Storm Queen" (faction 9, rare 4, 5 stars, skill 20 at every stage),
//          7 "Old Guard" (faction 0, rare 3, 2 stars, skill 30), 9 (rare 0, no stars, no skills);
//   skills 10, 20, 30 and the inscription skill 2000; inscriptions 2000 (rare 1) and 2001 (no skill);
//   strategies 1 "Volley" (grow type 1: 150, 300 per level; level 3 is the highest) and 3 "Silence".
class GameDataScreenTest : public testsupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    zivo::FileUtils::getInstance()->setSearchRoots(
        {writablePath(), testsupport::resourcePath(""), std::string(GAME_BINARY_DIR) + "/placeholder-art/"});
    WriteAndLoad();
    // The name picture of card 1, which the placeholder art does not paint.
    zivo::Image name(40, 150);
    ASSERT_TRUE(zivo::FileUtils::getInstance()->createDirectories(writablePath() + "card/Name"));
    ASSERT_TRUE(zivo::ImageFile::save(name, writablePath() + "card/Name/1.png"));
    CGPlayerClientInfoManager::Instance()->m_battleSpeed = 1;
  }
  void TearDown() override {
    ScreenTest::TearDown();
    cardbattle::CardBaseInfo::Release();
    cardbattle::CardBattleStrategy::Release();
    cardbattle::CardSkill::Release();
    cardbattle::InscriptionBaseInfo::Release();
  }

  // The screens whose placeholders the layouts fill, registered at their ids.
  void RegisterHostScreens() {
    for (int id : {1, 38, 47}) CGScreenFactories::SetScreen(id, &CGScreenFactories::Make<AnchorScreen>);
    CGScreenFactories::SetScreen(CGDrawnCardsHost::kScreenId, &CGScreenFactories::Make<DrawnCardsScreen>);
  }

  // The file of a sprite from the resource folder on ("LevelMenu/tag_new.png"), or "<none>".
  static std::string File(const zivo::Node* node) {
    auto* sprite = dynamic_cast<const zivo::Sprite*>(node);
    if (sprite == nullptr) return "<none>";
    const std::string& path = sprite->getFileName();
    const size_t second = path.find_last_of('/', path.find_last_of('/') - 1);
    return second == std::string::npos ? path : path.substr(second + 1);
  }

 private:
  void Write(const char* name, const std::string& text) { std::ofstream(writablePath() + name) << text; }
  void WriteAndLoad() {
    const std::string root = writablePath();
    auto card = [](int id, int faction, const char* name, int rare, int stars,
                   const std::vector<std::vector<int>>& stages) {
      std::string xml = "<Card ID=\"" + std::to_string(id) + "\" shili=\"" + std::to_string(faction) +
                        "\" Name=\"" + name + "\" desc=\"About " + name + ".\" Rare=\"" +
                        std::to_string(rare) +
                        "\" AT=\"100\" HP=\"300\" APL=\"1\" HPL=\"1\" Pre=\"2\" cost=\"4\" Prefession=\"0\" "
                        "growexp=\"1\" gold=\"1\" exp=\"1\" maxstar=\"" +
                        std::to_string(stars) + "\" picID=\"0\">";
      for (size_t stage = 0; stage < stages.size(); ++stage) {
        const std::string tag = "Skills_" + std::to_string(stage + 1);
        xml += "<" + tag + ">";
        for (int skill : stages[stage]) xml += "<Skill ID=\"" + std::to_string(skill) + "\"/>";
        xml += "</" + tag + ">";
      }
      return xml + "</Card>";
    };
    Write("cards.xml", "<CardBaseInfo>" + card(1, 2, "Ember Rider", 1, 3, {{10}, {10, 20}, {10, 20, 30}}) +
                           card(5, 9, "Storm Queen", 4, 5, {{20}, {20}, {20}, {20}, {20}}) +
                           card(7, 0, "Old Guard", 3, 2, {{30}, {30}}) + card(9, 1, "Plain", 0, 0, {}) +
                           "</CardBaseInfo>");
    ASSERT_EQ(cardbattle::CardBaseInfo::LoadXml(root + "cards.xml"), 1);
    Write("skills.xml",
          "<CardSkill>"
          "<Skill ID=\"10\" Name=\"Firebolt\" Prototype=\"1\" Description=\"Hurls a bolt.\"/>"
          "<Skill ID=\"20\" Name=\"Arrow Rain\" Prototype=\"2\" Description=\"Arrows fall.\"/>"
          "<Skill ID=\"30\" Name=\"Ember\" Prototype=\"3\" Description=\"Scorches.\"/>"
          "<Skill ID=\"2000\" Name=\"Rune of Might\" Prototype=\"1\" Description=\"Might of the rune.\"/>"
          "</CardSkill>");
    ASSERT_TRUE(cardbattle::CardSkill::LoadXml(root + "skills.xml"));
    Write("inscriptions.xml",
          "<InscriptionRoot><InscriptionList><Inscription id=\"0\" rare=\"0\"/>"
          "<Inscription id=\"2000\" rare=\"1\" section=\"1\"/><Inscription id=\"2001\" rare=\"2\" "
          "section=\"2\"/>"
          "</InscriptionList><ConflictSkills/></InscriptionRoot>");
    ASSERT_EQ(cardbattle::InscriptionBaseInfo::LoadXml(root + "inscriptions.xml"), 1);
    Write(
        "strategies.xml",
        "<StrategyList>"
        "<Strategy ID=\"1\" Name=\"Volley\" Prototype=\"1\" Pre=\"3\" Rare=\"1\" param=\"1\" growexp=\"1\" "
        "Description=\"Deals damage to every enemy card.\"/>"
        "<Strategy ID=\"3\" Name=\"Silence\" Prototype=\"3\" Pre=\"2\" Rare=\"0\" param=\"1\" growexp=\"1\" "
        "Description=\"Silences.\"/>"
        "</StrategyList>");
    ASSERT_TRUE(cardbattle::CardBattleStrategy::LoadXml(root + "strategies.xml"));
    Write("strategyexp.xml",
          "<StrategyExp><GrowType type=\"1\"><Level exp=\"0\"/><Level exp=\"150\"/><Level exp=\"300\"/>"
          "</GrowType></StrategyExp>");
    ASSERT_EQ(cardbattle::StrategyExp::Create()->Load(root + "strategyexp.xml"), 1);
  }
};

}  // namespace gamedatatest
