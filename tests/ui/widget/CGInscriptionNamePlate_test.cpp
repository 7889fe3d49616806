/*
 * Checks the name plate of an inscription: a picture with the skill's name on it, coloured by the
 * inscription's rare value. The name comes from the skill table and the colour from the
 * inscription table, both static and looked up by the same id, while the text for id 0 comes from
 * TextString. The fixture fills the tables so that some ids are missing from one or from both.
 * This way each test can tell which table an answer depends on, and what the plate shows when an
 * entry or the picture is lacking.
 */
#include "ui/widget/CGInscriptionNamePlate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "engine/base/Color3B.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "support/DrawingTest.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"
#include "ui/text/TextString.h"

namespace {

// Inscriptions 10..16 of rare 0..6 and the skills behind 10..15 and 17 (16 and 18 have no skill, 17 and 18 no
// inscription definition).
class CGInscriptionNamePlateTest : public testsupport::DrawingTest {
 protected:
  // Everything is written below the writable path first. Only then are the search roots switched
  // and the tables loaded.
  void SetUp() override {
    DrawingTest::SetUp();
    const std::string root = writablePath();
    zivo::FileUtils* files = zivo::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectories(root + "UI/CardDetail"));
    ASSERT_TRUE(files->createDirectories(root + "fonts"));
    writePicture(CGInscriptionNamePlate::kPlateImage, quadrants(8));
    std::ofstream(root + TextString::kFileName)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>INSCRIPTION_RANDOM_NAME</key><string>Random</string></dict></plist>";
    // The test's own root comes first, so its text table and plate picture are found before those
    // of the resources. Clear then drops a text table loaded under the old roots.
    files->setSearchRoots({root, testsupport::resourcePath("")});
    TextString::Clear();

    std::ofstream skills(root + "skills.xml");
    skills << "<Skills>";
    // Leaves out 16, which does get an inscription below, and includes 17, which does not.
    for (int id : {10, 11, 12, 13, 14, 15, 17}) {
      skills << "<Skill ID=\"" << id << "\" Name=\"Skill " << id << "\" Prototype=\"1\" Description=\"d\"/>";
    }
    skills << "</Skills>";
    // A named stream stays open until the end of the function, so it has to be closed here, or
    // LoadXml could read an incomplete file.
    skills.close();
    ASSERT_TRUE(cardbattle::CardSkill::LoadXml(root + "skills.xml"));

    std::ofstream inscriptions(root + "inscriptions.xml");
    inscriptions << "<InscriptionRoot><InscriptionList>";
    // The id is 10 plus the rare value: id 13 has rare 3, and the last one, 16, has rare 6.
    for (int rare = 0; rare <= 6; ++rare) inscriptions << "<Inscription id=\"" << 10 + rare << "\" rare=\"" << rare << "\"/>";
    inscriptions << "</InscriptionList><ConflictSkills/></InscriptionRoot>";
    inscriptions.close();
    ASSERT_EQ(cardbattle::InscriptionBaseInfo::LoadXml(root + "inscriptions.xml"), 1);
  }

  // The tables are static, so they are released here to keep these ids out of later tests.
  void TearDown() override {
    cardbattle::CardSkill::Release();
    cardbattle::InscriptionBaseInfo::Release();
    TextString::Clear();
    DrawingTest::TearDown();
  }

  // Finds the label by its type, because its place among the children depends on whether the
  // picture was found. The result is null if there is no label.
  static zivo::LabelTTF* nameLabel(zivo::Node* plate) {
    for (zivo::Node* child : plate->getChildren()) {
      if (auto* label = dynamic_cast<zivo::LabelTTF*>(child)) return label;
    }
    return nullptr;
  }
};

TEST_F(CGInscriptionNamePlateTest, NameOfRandomKnownAndMissingInscription) {
  testsupport::LogCapture log;
  EXPECT_EQ(CGInscriptionNamePlate::GetInscriptionName(0), "Random");
  EXPECT_EQ(CGInscriptionNamePlate::GetInscriptionName(12), "Skill 12");
  EXPECT_EQ(CGInscriptionNamePlate::GetInscriptionName(17), "Skill 17") << "the skill is enough";
  // Must stand before the lookup of 18, since the capture keeps collecting and that lookup does
  // log an error.
  EXPECT_FALSE(log.contains("inscription skill id"));
  EXPECT_EQ(CGInscriptionNamePlate::GetInscriptionName(18), "");
  EXPECT_TRUE(log.contains("inscription skill id 18 error"));
}

TEST_F(CGInscriptionNamePlateTest, PlateHoldsCentredPictureUnderTheName) {
  zivo::Node* plate = CGInscriptionNamePlate::GetSkillNameSprite(13);
  ASSERT_NE(plate, nullptr);
  ASSERT_EQ(plate->getChildren().size(), 2u);
  auto* picture = dynamic_cast<zivo::Sprite*>(plate->getChildren().front());
  ASSERT_NE(picture, nullptr) << "the picture first, the name above it";
  // With its anchor in the middle and its position at (0, 0), the picture is centred on the
  // plate's origin. The name sits at the same point, so placing the plate places its centre.
  EXPECT_EQ(picture->getAnchorPoint(), zivo::Vec2(0.5f, 0.5f));
  EXPECT_EQ(picture->getPosition(), zivo::Vec2(0, 0));
  EXPECT_EQ(plate->getContentSize().width, picture->getContentSize().width);
  EXPECT_EQ(plate->getContentSize().height, picture->getContentSize().height);
  zivo::LabelTTF* name = nameLabel(plate);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name, plate->getChildren().back());
  EXPECT_EQ(name->getString(), "Skill 13");
  EXPECT_EQ(name->getFontName(), "Thonburi");
  EXPECT_EQ(name->getFontSize(), 28);
  EXPECT_EQ(name->getPosition(), zivo::Vec2(0, 0));
}

TEST_F(CGInscriptionNamePlateTest, NameColourFollowsTheRare) {
  // Taken from a fresh label with the same font and size, so the test does not depend on which
  // colour a label starts with.
  const zivo::Color3B defaultColour = zivo::LabelTTF::create("", "Thonburi", 28)->getColor();
  struct Case {
    int id;
    const char* text;
    zivo::Color3B colour;
  } cases[] = {
      {10, "Skill 10", {255, 255, 255}}, {11, "Skill 11", {200, 201, 197}}, {12, "Skill 12", {173, 211, 183}},
      {13, "Skill 13", {175, 211, 255}}, {14, "Skill 14", {201, 175, 255}}, {15, "Skill 15", {255, 207, 175}},
      {16, "??", defaultColour},         {17, "Skill 17", defaultColour},   {18, "??", defaultColour},
  };
  for (const Case& c : cases) {
    zivo::LabelTTF* name = nameLabel(CGInscriptionNamePlate::GetSkillNameSprite(c.id));
    ASSERT_NE(name, nullptr) << c.id;
    EXPECT_EQ(name->getString(), c.text) << c.id;
    const zivo::Color3B& colour = name->getColor();
    EXPECT_TRUE(colour.r == c.colour.r && colour.g == c.colour.g && colour.b == c.colour.b) << c.id;
  }
}

TEST_F(CGInscriptionNamePlateTest, WithoutThePictureThePlateStillNamesTheSkill) {
  // Only the files go out of reach. The skill table was loaded in SetUp and stays in memory, so
  // the name is still found and the label becomes the plate's only child.
  zivo::FileUtils::getInstance()->setSearchRoots({testsupport::resourcePath("")});
  zivo::Node* plate = CGInscriptionNamePlate::GetSkillNameSprite(11);
  ASSERT_NE(plate, nullptr);
  ASSERT_EQ(plate->getChildren().size(), 1u);
  EXPECT_EQ(nameLabel(plate)->getString(), "Skill 11");
}

}  // namespace
