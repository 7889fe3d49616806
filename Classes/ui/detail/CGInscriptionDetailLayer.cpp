/*
 * Fills the detail frame for one inscription id. setParam only stores the id, so it has to come
 * before the pop-up enters the stage; onEnter then builds the picture, plates and text from it,
 * and onExit takes them down again. Only the frame from init outlives a stay on the stage.
 */
#include "ui/detail/CGInscriptionDetailLayer.h"

#include <string>

#include "cardbattle/data/CardSkill.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGInscriptionNamePlate.h"
#include "ui/widget/CLabelRichText.h"
#include "ui/widget/InscriptionSprite.h"

bool CGInscriptionDetailLayer::init() { return initFrame("UI/CardDetail/bg3.png"); }

void CGInscriptionDetailLayer::setParam(int id) { m_detailInscriptionId = id; }

void CGInscriptionDetailLayer::setParam(int id, CommonCallBack callBack) {
  // Goes through the virtual one-argument form, so a subclass overriding that also gets ids that
  // come with a callback.
  setParam(id);
  SetCallBack(std::move(callBack));
}

std::string CGInscriptionDetailLayer::Description(int id) {
  if (id == 0) return TextString::GetTextString("INSCRIPTION_RANDOM_DESC");
  // The inscription id doubles as a card skill id. An id without a skill gives an empty text, not
  // an error.
  const cardbattle::CardSkill* skill = cardbattle::CardSkill::GetCardSkill(id);
  return skill ? skill->m_description : std::string();
}

void CGInscriptionDetailLayer::onEnter() {
  CGDetailLayer::onEnter();
  // Dropping first keeps a repeated entry from stacking parts. The background is added before the
  // inscription at the same point, so the picture lies over it.
  Drop(m_background);
  m_background = AddPicture(this, "UI/StrategyMenu/StrategyBG.png", zivo::Vec2(320, 670), "background");
  Drop(m_inscriptionSprite);
  if ((m_inscriptionSprite =
           InscriptionSprite::create(m_detailInscriptionId, 1, InscriptionSprite::E_TYPE_LARGE))) {
    m_inscriptionSprite->setPosition(320, 670);
    m_inscriptionSprite->setName("inscription");
    addChild(m_inscriptionSprite);
  }
  initDetail();
}

void CGInscriptionDetailLayer::onExit() {
  CGDetailLayer::onExit();
  Drop(m_detailNode);
  Drop(m_inscriptionSprite);
  Drop(m_background);
}

void CGInscriptionDetailLayer::initDetail() {
  ResetNode(m_detailNode, "detail");

  if (zivo::LabelTTF* note =
          zivo::LabelTTF::create(TextString::GetTextString("INSCRIPTION_VALID"), kFontName, 27)) {
    note->setAnchorPoint(zivo::Vec2(0, 0.5f));
    note->setPosition(20, 270);
    note->setName("validNote");
    m_detailNode->addChild(note);
  }
  int plateNumber = 0;
  for (const zivo::Vec2& position : {zivo::Vec2(200, 290), zivo::Vec2(60, 260)}) {
    // The number rises before the plate is made, so the second plate is "plate2" even when the
    // first is missing. Each place needs its own plate, as a node has one parent and one position.
    const std::string name = "plate" + std::to_string(++plateNumber);
    if (zivo::Node* plate = CGInscriptionNamePlate::GetSkillNameSprite(m_detailInscriptionId)) {
      plate->setAnchorPoint(zivo::Vec2(0, 0.5f));
      plate->setPosition(position);
      plate->setName(name);
      m_detailNode->addChild(plate);
    }
  }
  if (CLabelRichText* text =
          CLabelRichText::create(Description(m_detailInscriptionId), kFontName, 27, zivo::Size(380, 250))) {
    text->setAnchorPoint(zivo::Vec2(0, 0));
    text->setPosition(105, 0);
    text->setName("description");
    m_detailNode->addChild(text);
  }
  // Shifts the whole block at once: the note at (20, 270) in the node ends up at (90, 370) on the
  // pop-up.
  m_detailNode->setPosition(70, 100);
}
