/*
 * Builds a small card icon from a card record by stacking a background, a head picture and a
 * frame. The create overloads narrow down to the one taking a record, which runs InitWithCardInfo.
 * That method chooses the pictures from the card definition, with fallbacks for an unknown card or
 * a missing picture, and IsPressInside later uses the head picture as the touch area.
 */
#include "ui/widget/CGCardSpriteMini.h"

#include "cardbattle/data/CardBaseInfo.h"
#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "ui/widget/CardSprite.h"

namespace {
// Cards that have a small picture without a definition.
bool HasPictureWithoutDefinition(int cardId) { return cardId == 1001 || cardId == 1002; }
}  // namespace

CGCardSpriteMini* CGCardSpriteMini::create(int cardId, bool talkFrame) {
  // An id alone stands for a tradeable card of level 1 with 1 star.
  return create(cardId, 1, 1, true, talkFrame);
}

CGCardSpriteMini* CGCardSpriteMini::create(int cardId, int level, int stars, bool tradeable, bool talkFrame) {
  return create(CardSprite::MakeRecord(cardId, level, stars, tradeable), talkFrame);
}

CGCardSpriteMini* CGCardSpriteMini::create(const cardbattle::CardWareInfo& record, bool talkFrame) {
  auto* mini = new CGCardSpriteMini();
  return zivo::finishCreate(mini, mini->InitWithCardInfo(record, talkFrame));
}

bool CGCardSpriteMini::InitWithCardInfo(const cardbattle::CardWareInfo& record, bool talkFrame) {
  if (!Control::init()) return false;
  m_headBg = zivo::Sprite::create(CardSprite::kHeadBackground);
  if (m_headBg == nullptr) return false;
  // The background gives the control its size, and the centre used for both pictures comes from
  // it, so it has to be made first.
  setContentSize(m_headBg->getContentSize());
  const zivo::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
  m_headBg->setPosition(centre);
  m_headBg->setName("headBg");
  addChild(m_headBg);

  m_wareInfo = record;
  const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(record.m_CardID);
  std::string path = kEmptyCardImage;
  if (definition != nullptr) {
    path = CGTextFormatter::Format(CardSprite::kHeadImageFormat, definition->GetPicID());
  } else if (HasPictureWithoutDefinition(record.m_CardID)) {
    path = CGTextFormatter::Format(CardSprite::kHeadImageFormat, record.m_CardID);
  }
  m_headImage = zivo::Sprite::create(path);
  if (m_headImage == nullptr) {
    GameCommon::GameLog("not find card %s \n", path.c_str());
    // Second fallback, for a path that was chosen but could not be loaded; only if this picture
    // fails too does the whole icon fail.
    m_headImage = zivo::Sprite::create(kEmptyCardImage);
    if (m_headImage == nullptr) return false;
  }
  m_headImage->setPosition(centre);
  m_headImage->setName("headImage");
  addChild(m_headImage);

  // The null test comes first because the rare can be read only from a definition; a card without
  // one gets the talk frame.
  std::string frame = definition == nullptr || talkFrame
                          ? std::string(CardSprite::kTalkFrameImage)
                          : CGTextFormatter::Format(CardSprite::kHeadFrameFormat, definition->GetRare());
  if ((m_frame = zivo::Sprite::create(frame))) {
    // The frame is a child of the head picture, so its centre is measured in that picture's
    // coordinates. A frame that cannot be made is simply left out.
    const zivo::Size& head = m_headImage->getContentSize();
    m_frame->setPosition(head.width / 2, head.height / 2);
    m_frame->setName("headFrame");
    m_headImage->addChild(m_frame);
  }
  return true;
}

bool CGCardSpriteMini::IsPressInside(const zivo::Touch* touch) const {
  return m_headImage != nullptr &&
         m_headImage->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}
