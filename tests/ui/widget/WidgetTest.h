/*
 * Gives widget tests a small world of their own: painted pictures, a text table and XML game data,
 * written to the test's writable folder and loaded from there. SetUp writes pictures and texts
 * first, then points the search roots at them, then loads the tables, which stay in static state
 * until TearDown releases them. The static helpers read a widget's outcome from its node tree, by
 * name, visibility and picture file. WidgetSceneTest adds a running scene and an EventLog for
 * widgets that must be on stage.
 */
#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/control/Control.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/DrawingTest.h"
#include "support/TestPaths.h"
#include "ui/text/TextString.h"

namespace widgettest {

// Collects the control events a widget sends.
class EventLog : public zivo::Ref {
 public:
  // Keeps the codes in order of arrival and drops the sender, so a log that watches two controls
  // can't tell their events apart.
  void onEvent(zivo::Ref*, unsigned event) { events.push_back(event); }
  void Watch(zivo::Control* control) {
    // The mask has all 32 bits set, so no kind of control event is filtered out.
    control->addTargetWithActionForControlEvents(this, &EventLog::onEvent, 0xFFFFFFFFu);
  }
  std::vector<unsigned> events;
};

// Every picture the widgets name, painted flat in a colour of its own with a darker border, in the test's
// writable folder; the game data of a few cards, strategies and inscriptions; and the widgets' texts.
//   cards: 1 (rare 1, 3 stars max, faction 2, cost 4, prepare 2), 5 (rare 4, faction 9, prepare 12),
//          7 (rare 0, 2 stars max); 1001 has only its small picture.
//   strategies: 1 (rare 1), 2 (rare 2), 3 (rare 0); inscriptions 10 (quality 1), 11 (quality 3),
//          12 (quality 7), 13 (quality 2, no skill).
class WidgetTest : public testsupport::DrawingTest {
 protected:
  struct Picture {
    // Not owned: it has to be a string literal or come from Intern().
    const char* path;
    int width;
    int height;
    bool frame;  // border only
  };

  void SetUp() override {
    DrawingTest::SetUp();
    const std::string root = writablePath();
    zivo::FileUtils* files = zivo::FileUtils::getInstance();
    for (const Picture& picture : Pictures()) {
      std::string path = picture.path;
      // Cuts the path at its last slash, so "card/Standard/1.png" needs the folder
      // "card/Standard". Each listed path must therefore contain a slash.
      ASSERT_TRUE(files->createDirectories(root + path.substr(0, path.rfind('/'))));
      writePicture(path, Paint(picture));
    }
    ASSERT_TRUE(files->createDirectories(root + "fonts"));
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the texts are read.
    std::ofstream(root + TextString::kFileName)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>INSCRIPTION_COUNT</key><string>Owned %d</string>"
           "<key>INSCRIPTION_RANDOM_NAME</key><string>Random</string>"
           "<key>REWARD_ICON_COUNT_UNKNOWN</key><string>X ?</string></dict></plist>";
    // The test's own folder is listed first, ahead of the shared resources.
    files->setSearchRoots({root, testsupport::resourcePath("")});
    // Drops texts an earlier test may have loaded, now that the new file and the search roots are
    // in place.
    TextString::Clear();
    WriteAndLoad(root);
    // The manager is shared by all tests, so the speed is set here instead of being taken as
    // another test left it.
    CGPlayerClientInfoManager::Instance()->m_battleSpeed = 1;
  }

  // Each table that WriteAndLoad() loads has its Release() here; a table added there needs one
  // too, or its rows would reach the next test.
  void TearDown() override {
    cardbattle::CardBaseInfo::Release();
    cardbattle::CardBattleStrategy::Release();
    cardbattle::CardSkill::Release();
    cardbattle::InscriptionBaseInfo::Release();
    TextString::Clear();
    DrawingTest::TearDown();
  }

  static const std::vector<Picture>& Pictures() {
    // Built on the first call and then kept, so SetUp and PictureSize() read the same list and the
    // sizes can't drift apart.
    static const std::vector<Picture> pictures = [] {
      std::vector<Picture> list = {
          {"card/Standard/1.png", 240, 360, false},
          {"card/Standard/5.png", 240, 360, false},
          {"card/Standard/103.png", 240, 360, false},
          {"card/Name/1.png", 40, 150, false},
          {"card/Small/1.png", 48, 48, false},
          {"card/Small/5.png", 48, 48, false},
          {"card/Small/1001.png", 48, 48, false},
          {"UI/Card/Shadow.png", 240, 30, false},
          {"UI/Card/touxiangBG.png", 50, 50, false},
          {"UI/Card/touxiangTalk.png", 50, 50, true},
          {"UI/Card/Attack.png", 28, 28, false},
          {"UI/Card/HP.png", 28, 28, false},
          {"UI/Card/Cost.png", 28, 28, false},
          {"UI/Card/Prepare.png", 28, 28, false},
          {"UI/Card/LV.png", 28, 20, false},
          {"UI/Card/disable.png", 240, 360, true},
          {"UI/CardDetail/xingxing1.png", 22, 22, false},
          {"UI/CardDetail/xingxing2.png", 22, 22, false},
          {"UI/CardDetail/selected.png", 60, 60, false},
          {"UI/Common/InBattle.png", 90, 36, false},
          {"UI/Common/samecard.png", 120, 44, false},
          {"UI/Common/overcost.png", 120, 44, false},
          {"UI/Common/tag_lckCrd.png", 56, 56, false},
          {"Effect/Static/skl_vod.png", 24, 24, false},
          {"UI/VipMenu/tag_vip.png", 70, 30, false},
          {"UI/VipMenu/tag_vip1.png", 24, 30, false},
          {"UI/VipMenu/tag_vip2.png", 24, 30, false},
          {"strategy/Small/2.png", 50, 50, false},
          {"strategy/Small/5.png", 50, 50, false},
          {"strategy/Small/Rift.png", 50, 50, true},
          {"strategy/Standard/5.png", 100, 100, false},
          {"strategy/XL/5.png", 200, 200, false},
          {"UI/StrategyMenu/disable.png", 220, 150, true},
          {"UI/Inscription/tag_samSkl.png", 90, 36, false},
          {"UI/CardGuide/img_eptCrd.png", 48, 48, false},
          {"UI/Common/treasure.png", 100, 100, false},
          {"ccbPic/icn_hrg.png", 40, 56, false},
          {"ccbPic/sFls.png", 48, 48, false},
      };
      for (const char* name : {"bak", "bak2", "bak3"}) {
        // The same 220 x 150 as UI/StrategyMenu/disable.png above.
        list.push_back({Intern(std::string("strategy/Standard/") + name + ".png"), 220, 150, false});
        list.push_back({Intern(std::string("strategy/XL/") + name + ".png"), 300, 300, false});
      }
      // The numbers stop at 5, while WriteAndLoad() gives inscription 12 the rare value 7, for
      // which no picture of that number exists.
      for (int i = 0; i <= 5; ++i) {
        list.push_back({Intern("UI/Inscription/glpBak_" + std::to_string(i) + ".png"), 300, 200, false});
        list.push_back({Intern("UI/Inscription/glpBakS_" + std::to_string(i) + ".png"), 240, 110, false});
        list.push_back({Intern("UI/Inscription/icn_shp" + std::to_string(i) + ".png"), 96, 96, false});
      }
      // Numbers 0 to 4 include the Rare values of the loaded cards, which are 0, 1 and 4. Card 5
      // has shili 9, and there is no country9.png.
      for (int i = 0; i <= 4; ++i) {
        list.push_back({Intern("UI/Card/touxiang" + std::to_string(i) + ".png"), 50, 50, true});
        list.push_back({Intern("UI/Card/Rare" + std::to_string(i) + ".png"), 40, 40, false});
        list.push_back({Intern("UI/Card/country" + std::to_string(i) + ".png"), 30, 30, false});
      }
      for (const char* name : {"gold", "money", "ticket", "ginseng", "ganoderma", "token"}) {
        list.push_back({Intern(std::string("UI/Common/") + name + ".png"), 100, 100, false});
      }
      return list;
    }();
    return pictures;
  }

  // The size a widget picture was painted at.
  static zivo::Size PictureSize(const std::string& path) {
    for (const Picture& picture : Pictures()) {
      // Compares the text of the full relative path, as written in the list, and not the pointers.
      if (path == picture.path)
        return zivo::Size(static_cast<float>(picture.width), static_cast<float>(picture.height));
    }
    // A path that is not in the list gives a default Size and no test failure.
    return zivo::Size();
  }

  // Names of the visible children of a node (not their descendants).
  static std::vector<std::string> VisibleChildren(const zivo::Node* node) {
    std::vector<std::string> names;
    for (const zivo::Node* child : node->getChildren()) {
      // A visible child without a name is left out, so give a node its name before expecting it in
      // this result.
      if (child->isVisible() && !child->getName().empty()) names.push_back(child->getName());
    }
    return names;
  }

  // The picture file of a named sprite, from its folder on ("Card/Rare1.png"), or "<none>".
  static std::string File(zivo::Node* root, const char* name) {
    auto* sprite = dynamic_cast<zivo::Sprite*>(root->findDescendantByName(name));
    if (sprite == nullptr) return "<none>";
    const std::string& path = sprite->getFileName();
    // The inner search finds the last slash, the outer one the slash before it, and + 1 steps past
    // that. "/tmp/UI/Card/Rare1.png" gives "Card/Rare1.png". With a single inner slash the outer
    // search returns npos, which + 1 wraps to 0, so the whole path is returned.
    return path.substr(path.find_last_of('/', path.find_last_of('/') - 1) + 1);
  }

  static bool IsShown(zivo::Node* root, const std::string& name) {
    zivo::Node* node = root->findDescendantByName(name);
    // Asks only the named node; its parents are not checked here.
    return node != nullptr && node->isVisible();
  }

 private:
  // Picture holds a bare pointer, so a composed path needs an owner that lives as long as the
  // static list. Each string sits behind a unique_ptr because a growing vector then moves only the
  // pointers. Strings stored directly would move too, and the c_str() of a short one would dangle.
  static const char* Intern(const std::string& text) {
    static std::vector<std::unique_ptr<std::string>> kept;
    kept.push_back(std::make_unique<std::string>(text));
    return kept.back()->c_str();
  }

  static zivo::Image Paint(const Picture& picture) {
    // FNV-1a over the bytes of the path. The colour depends on the path alone, so it is the same
    // on each run and wherever the entry stands in the list; renaming a picture changes its colour
    // and with it any golden that shows it.
    unsigned hash = 2166136261u;
    for (const char* c = picture.path; *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
    // Each channel takes other bits of the hash and lies between 60 and 239, so it fits a byte.
    // The border, at a third of that, is 20 to 79 and stays darker than the inside.
    const uint8_t r = 60 + hash % 180, g = 60 + (hash >> 8) % 180, b = 60 + (hash >> 16) % 180;
    zivo::Image image(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Two pixels wide on each side.
        const bool border = x < 2 || y < 2 || x >= picture.width - 2 || y >= picture.height - 2;
        if (border) {
          image.setPixel(x, y, zivo::Color4B(r / 3, g / 3, b / 3, 255));
        } else if (picture.frame) {
          // With alpha 60 of 255 the inside is only a tint, so what lies beneath a frame can still
          // be seen.
          image.setPixel(x, y, zivo::Color4B(r, g, b, 60));
        } else {
          image.setPixel(x, y, zivo::Color4B(r, g, b, 255));
        }
      }
    }
    return image;
  }

  // Returns void because ASSERT_* needs that. A failed check leaves only this function and SetUp
  // goes on, but googletest then skips the test body.
  static void WriteAndLoad(const std::string& root) {
    std::ofstream cards(root + "cards.xml");
    cards << "<CardBaseInfo>"
             "<Card ID=\"1\" shili=\"2\" Name=\"Ember Rider\" Rare=\"1\" AT=\"100\" HP=\"300\" APL=\"10\" "
             "HPL=\"20\" "
             "Pre=\"2\" cost=\"4\" maxstar=\"3\" picID=\"0\"/>"
             "<Card ID=\"5\" shili=\"9\" Name=\"Storm Queen\" Rare=\"4\" AT=\"500\" HP=\"900\" APL=\"0\" "
             "HPL=\"0\" "
             "Pre=\"12\" cost=\"7\" maxstar=\"5\" picID=\"0\"/>"
             "<Card ID=\"7\" shili=\"0\" Name=\"Old Guard\" Rare=\"0\" AT=\"50\" HP=\"200\" APL=\"0\" "
             "HPL=\"0\" "
             "Pre=\"1\" cost=\"2\" maxstar=\"2\" picID=\"0\"/>"
             "</CardBaseInfo>";
    // Closing flushes the buffered text; without it the loader could read a partial file.
    cards.close();
    ASSERT_EQ(cardbattle::CardBaseInfo::LoadXml(root + "cards.xml"), 1);
    std::ofstream strategies(root + "strategies.xml");
    strategies << "<StrategyList>"
                  "<Strategy ID=\"1\" Name=\"Volley\" Prototype=\"1\" Pre=\"3\" Rare=\"1\" param=\"1\"/>"
                  "<Strategy ID=\"2\" Name=\"Mending\" Prototype=\"2\" Pre=\"3\" Rare=\"2\" param=\"2\"/>"
                  "<Strategy ID=\"3\" Name=\"Silence\" Prototype=\"3\" Pre=\"2\" Rare=\"0\" param=\"1\"/>"
                  "</StrategyList>";
    strategies.close();
    ASSERT_TRUE(cardbattle::CardBattleStrategy::LoadXml(root + "strategies.xml"));
    std::ofstream skills(root + "skills.xml");
    skills << "<Skills>";
    // The skills carry the ids of inscriptions 10 to 12. Id 13 is left out, which makes that
    // inscription the one without a skill.
    for (int id : {10, 11, 12}) {
      skills << "<Skill ID=\"" << id << "\" Name=\"Rune " << id << "\" Prototype=\"1\" Description=\"d\"/>";
    }
    skills << "</Skills>";
    skills.close();
    ASSERT_TRUE(cardbattle::CardSkill::LoadXml(root + "skills.xml"));
    std::ofstream inscriptions(root + "inscriptions.xml");
    inscriptions << "<InscriptionRoot><InscriptionList>"
                    "<Inscription id=\"0\" rare=\"0\"/><Inscription id=\"10\" rare=\"1\"/>"
                    "<Inscription id=\"11\" rare=\"3\"/><Inscription id=\"12\" rare=\"7\"/>"
                    "<Inscription id=\"13\" rare=\"2\"/>"
                    "</InscriptionList><ConflictSkills/></InscriptionRoot>";
    inscriptions.close();
    ASSERT_EQ(cardbattle::InscriptionBaseInfo::LoadXml(root + "inscriptions.xml"), 1);
  }
};

// A widget test with a scene on stage and an event log, both cleared after the test.
class WidgetSceneTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    scene = runScene();
    // The fixture owns the reference that comes with new and gives it back with release() in
    // TearDown.
    log = new EventLog();
  }
  void TearDown() override {
    // The widgets report to the log, so they leave first. The step lets the engine run a frame
    // after their removal, and only then is the log released.
    scene->removeAllChildren();
    step();
    log->release();
    WidgetTest::TearDown();
  }
  zivo::Scene* scene = nullptr;
  EventLog* log = nullptr;
};

}  // namespace widgettest
