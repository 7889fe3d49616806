/*
 * Looks up an inscription's name by skill id and builds a node showing that name on a plate. The
 * name comes from the skill table and the colour from the inscription table, so either lookup can
 * fail without the other.
 */
#include "ui/widget/CGInscriptionNamePlate.h"

#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "common/GameCommon.h"
#include "engine/base/Color3B.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "ui/text/TextString.h"

namespace {

// Name colour by inscription rare 0..5.
const zivo::Color3B kRareColors[] = {{255, 255, 255}, {200, 201, 197}, {173, 211, 183},
                                     {175, 211, 255}, {201, 175, 255}, {255, 207, 175}};
// Taken from the array, so the range check in GetSkillNameSprite follows when a colour is added.
constexpr int kRareCount = sizeof(kRareColors) / sizeof(kRareColors[0]);

}  // namespace

std::string CGInscriptionNamePlate::GetInscriptionName(int id) {
  if (id == 0) return TextString::GetTextString("INSCRIPTION_RANDOM_NAME");
  if (const cardbattle::CardSkill* skill = cardbattle::CardSkill::GetCardSkill(id)) return skill->m_name;
  GameCommon::GameLog("inscription skill id %d error", id);
  return std::string();
}

zivo::Node* CGInscriptionNamePlate::GetSkillNameSprite(int id) {
  zivo::Node* plate = zivo::Node::create();
  // Without the picture the node keeps its default size and still carries the name.
  if (zivo::Sprite* picture = zivo::Sprite::create(kPlateImage)) {
    picture->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
    picture->setPosition(0, 0);
    plate->setContentSize(picture->getContentSize());
    plate->addChild(picture);
  }
  const cardbattle::CardSkill* skill = cardbattle::CardSkill::GetCardSkill(id);
  // Id 0 gets no special treatment here, unlike in GetInscriptionName.
  zivo::LabelTTF* name = zivo::LabelTTF::create(skill ? skill->m_name : "??", kFontName, kFontSize);
  if (name == nullptr) return plate;
  name->setPosition(0, 0);
  const cardbattle::InscriptionBaseInfo* info = cardbattle::InscriptionBaseInfo::GetInscriptionBaseInfo(id);
  // A rare outside the table keeps the label's default colour; a rare of 3 gives {175, 211, 255}.
  if (info != nullptr && info->m_rare >= 0 && info->m_rare < kRareCount) name->setColor(kRareColors[info->m_rare]);
  plate->addChild(name);
  return plate;
}
