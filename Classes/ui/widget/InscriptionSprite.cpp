/*
 * Assembles one inscription from data looked up by id. init picks the picture and name size by
 * type and the colours by quality, then hangs the parts under one content node. setOpacity walks
 * that node's children, while showCount and setConflictEnabled work through pointers that init
 * fills only for list entries. Those pointers stay null otherwise, which is why the later calls
 * test them.
 */
#include "ui/widget/InscriptionSprite.h"

#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGInscriptionNamePlate.h"

namespace {

struct QualityColors {
  zivo::Color3B text;
  zivo::Color3B outline;
};
// Indexed by quality, so the order of the rows is the meaning. kQualities comes from the table's
// size, and a new row widens the range both colour getters accept.
const QualityColors kQualityColors[] = {
    {{222, 247, 255}, {51, 51, 51}}, {{224, 211, 207}, {51, 51, 51}}, {{181, 219, 192}, {0, 51, 0}},
    {{192, 220, 244}, {0, 0, 102}},  {{232, 221, 255}, {51, 0, 51}},  {{255, 235, 191}, {51, 0, 0}},
};
constexpr int kQualities = sizeof(kQualityColors) / sizeof(kQualityColors[0]);

// The look of each display type: picture, name size.
struct TypeLook {
  const char* pictureFormat;
  const char* pictureName;
  float nameSize;
};
// Indexed by the E_TYPE values 0, 1 and 2; the rows must stay in the order of the enum.
const TypeLook kTypeLooks[] = {
    {"UI/Inscription/glpBak_%d.png", "background", 50},
    {"UI/Inscription/glpBakS_%d.png", "background", 40},
    {"UI/Inscription/icn_shp%d.png", "icon", 20},
};
constexpr float kOutlineWidth = 2;

}  // namespace

InscriptionSprite* InscriptionSprite::create(int id, int count, int type) {
  auto* sprite = new InscriptionSprite();
  return zivo::finishCreate(sprite, sprite->init(id, count, type));
}

zivo::Color3B InscriptionSprite::getWordColor(int quality) {
  return quality >= 0 && quality < kQualities ? kQualityColors[quality].text : zivo::Color3B(0, 0, 0);
}

zivo::Color3B InscriptionSprite::getStorkeColor(int quality) {
  return quality >= 0 && quality < kQualities ? kQualityColors[quality].outline : zivo::Color3B(0, 0, 0);
}

bool InscriptionSprite::init(int id, int count, int type) {
  if (!Control::init()) return false;
  m_id = id;
  m_count = count;
  m_type = type;
  const cardbattle::InscriptionBaseInfo* definition =
      cardbattle::InscriptionBaseInfo::GetInscriptionBaseInfo(id);
  if (definition == nullptr) {
    GameCommon::GameLog("%d inscription id error", id);
    return false;
  }
  // Id 0 is excused from having a skill but still needs a definition, since the check above
  // applies to it too.
  if (id != 0 && cardbattle::CardSkill::GetCardSkill(id) == nullptr) {
    GameCommon::GameLog("inscription skill id %d error", id);
    return false;
  }
  const std::string name = CGInscriptionNamePlate::GetInscriptionName(id);
  const int quality = definition->m_rare;

  m_content = zivo::Node::create();
  m_content->setName("content");
  // A type outside 0..2 borrows the icon look: type 7 reads row 2. m_type still keeps the 7, so
  // such a sprite gets neither count nor conflict tag.
  const TypeLook& look = kTypeLooks[type >= E_TYPE_LARGE && type <= E_TYPE_ICON ? type : E_TYPE_ICON];
  // A quality without pictures (outside 0..5) still shows its name.
  zivo::Sprite* picture = zivo::Sprite::create(CGTextFormatter::Format(look.pictureFormat, quality));
  if (picture != nullptr) {
    picture->setName(look.pictureName);
    picture->setPosition(0, 0);
    m_content->addChild(picture);
  }
  zivo::LabelTTF* label = textAddStroke(name, kFontName, look.nameSize, getWordColor(quality),
                                        getStorkeColor(quality), kOutlineWidth);
  label->setName("name");
  label->setPosition(0, 0);
  m_content->addChild(label);
  if (type == E_TYPE_LIST) {
    // With a count of 0 or less no label is made, and a later showCount(true) has nothing to show.
    if (count > 0) {
      m_countLabel = zivo::LabelTTF::create(
          CGTextFormatter::Format(TextString::GetTextString("INSCRIPTION_COUNT"), count), kFontName, 28);
      m_countLabel->setColor({51, 0, 0});
      m_countLabel->setPosition(0, -45);
      m_countLabel->setName("count");
      m_content->addChild(m_countLabel);
    }
    // Created hidden, because a new entry counts as free of conflict until
    // setConflictEnabled(false).
    if ((m_conflictTag = zivo::Sprite::create("UI/Inscription/tag_samSkl.png"))) {
      m_conflictTag->setPosition(0, 20);
      m_conflictTag->setVisible(false);
      m_conflictTag->setName("conflictTag");
      m_content->addChild(m_conflictTag);
    }
  }
  const zivo::Size size = picture ? picture->getContentSize() : zivo::Size();
  m_content->setContentSize(size);
  m_content->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
  // The content's anchor is its middle, so this position puts its lower left corner, the origin of
  // the parts, in the middle of the control. For a 100 by 60 picture the origin lands at (100 -
  // 50, 60 - 30) = (50, 30), and parts placed at (0, 0) appear centred.
  m_content->setPosition(size.width, size.height);
  setContentSize(size);
  addChild(m_content);
  return true;
}

zivo::LabelTTF* InscriptionSprite::textAddStroke(const std::string& text, const char* fontName,
                                                 float fontSize, const zivo::Color3B& textColor,
                                                 const zivo::Color3B& outlineColor, float width) {
  zivo::LabelTTF* label = zivo::LabelTTF::create(text, fontName, fontSize);
  label->setColor(textColor);
  // Children are placed from the label's lower left corner, so the copies start from its middle.
  // For an 80 by 20 label and width 2 they sit at (40, 12), (40, 8), (38, 10) and (42, 10).
  const zivo::Vec2 centre(label->getContentSize().width / 2, label->getContentSize().height / 2);
  const zivo::Vec2 shifts[] = {{0, width}, {0, -width}, {-width, 0}, {width, 0}};
  for (const zivo::Vec2& shift : shifts) {
    zivo::LabelTTF* copy = zivo::LabelTTF::create(text, fontName, fontSize);
    copy->setColor(outlineColor);
    copy->setPosition(centre + shift);
    // The negative order draws the copy behind its parent label; as a child it also moves with the
    // label.
    label->addChild(copy, -1);
  }
  return label;
}

void InscriptionSprite::setConflictEnabled(bool enabled) {
  SetClickEnabled(enabled);
  setEnabled(enabled);
  if (m_type == E_TYPE_LIST && m_conflictTag != nullptr) m_conflictTag->setVisible(!enabled);
}

void InscriptionSprite::showCount(bool show) {
  if (m_countLabel != nullptr) m_countLabel->setVisible(show);
}

void InscriptionSprite::setOpacity(uint8_t opacity) {
  Control::setOpacity(opacity);
  // The content exists only once init has got past its lookups, so an earlier call stops here.
  if (m_content == nullptr) return;
  for (zivo::Node* child : m_content->getChildren()) child->setOpacity(opacity);
}
