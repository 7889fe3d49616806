/*
 * Fills two layout placeholders with pictures picked by ids from the player's client info: the
 * name of the mother card and the bless inscription. The ids are read once, in init. When no card
 * definition or inscription is found, init still succeeds and adds no picture.
 */
#include "ui/ccb/CGCCBBlessNodes.h"

#include "cardbattle/data/CardBaseInfo.h"
#include "common/CGTextFormatter.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "ui/widget/InscriptionSprite.h"

namespace {
constexpr float kBlessScale = 0.925f;
}

bool CGCCBCardBlessName::init() {
  if (!CGCCBNode::init()) return false;
  setPosition(0, 0);
  const int cardId = CGPlayerClientInfoManager::Instance()->m_composeMotherCard.m_CardID;
  if (const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(cardId)) {
    if (zivo::Sprite* name = SetPicture(CGTextFormatter::Format(kNameFormat, definition->GetPicID()),
                                        zivo::Vec2(-124, -237))) {
      name->setScale(kBlessScale);
    }
  }
  return true;
}

// Hands the colour on to the picture as well as the node itself; there may be no content when init
// found no card.
void CGCCBCardBlessName::setColor(const zivo::Color3B& color) {
  zivo::Sprite::setColor(color);
  if (GetContent() != nullptr) GetContent()->setColor(color);
}

bool CGCCBCardBlessInscription::init() {
  if (!CGCCBNode::init()) return false;
  const int id = CGPlayerClientInfoManager::Instance()->m_blessInscriptionId;
  if (InscriptionSprite* inscription = InscriptionSprite::create(id, 1, InscriptionSprite::E_TYPE_LARGE)) {
    inscription->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
    inscription->setScale(kBlessScale);
    SetContent(inscription, zivo::Vec2(0, 0));
  }
  return true;
}
