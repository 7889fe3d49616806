/*
 * Builds and drives the on-screen card. The two init paths, from a record and from a battle card,
 * fill a Build, from which BuildFace makes the lasting parts under m_content; ApplyType then
 * shows, hides and places them for the current type. In battle, updateCardValues pulls the values
 * from m_card and so starts number rolls, the shake and the effects. The raise and the shake act
 * on m_content while moves act on the card node, so the two do not disturb each other. Marks hang
 * on the card node and stay when the face is hidden.
 */
#include "ui/widget/CardSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "common/CGTextFormatter.h"
#include "common/GameCommon.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Tweens.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/NodeCamera.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "ui/widget/CGFrameAnimation.h"
#include "ui/widget/CLabelNumberAttack.h"
#include "ui/widget/CLabelNumberHP.h"

namespace {

using zivo::Vec2;

std::string Path(const char* format, int number) { return CGTextFormatter::Format(format, number); }

// Answers null when the image cannot be loaded; Show and Place accept null, so a part without its
// image is simply left out.
zivo::Sprite* AddSprite(zivo::Node* parent, const std::string& image, const Vec2& at, const char* name) {
  zivo::Sprite* sprite = zivo::Sprite::create(image);
  if (sprite == nullptr) return nullptr;
  sprite->setPosition(at);
  sprite->setName(name);
  parent->addChild(sprite);
  return sprite;
}

zivo::LabelBMFont* AddNumberLabel(zivo::Node* parent, int value, const Vec2& at, float scale,
                                  const char* name) {
  zivo::LabelBMFont* label = zivo::LabelBMFont::create(std::to_string(value), CardSprite::kNumberFont);
  if (label == nullptr) return nullptr;
  // The right edge is fixed at the given point, so further digits extend to the left.
  label->setAnchorPoint(Vec2(1, 0.5f));
  label->setPosition(at);
  label->setScale(scale);
  label->setName(name);
  parent->addChild(label);
  return label;
}

void Show(zivo::Node* node, bool visible) {
  if (node != nullptr) node->setVisible(visible);
}

void Place(zivo::Node* node, const Vec2& at, float scale) {
  if (node == nullptr) return;
  node->setPosition(at);
  node->setScale(scale);
}

// Where a part sits in the full card (type 0) and in the field card (type 2), from the centre.
struct Placement {
  Vec2 offset;
  float scale;
};
struct TypePlacement {
  Placement full;
  Placement field;
};
// With a centre of (150, 200) the attack icon sits at (101, 77) on the full card and at (130, 90),
// 1.4 times as large, on the field card.
constexpr TypePlacement kAttackIcon{{{-49, -123}, 1}, {{-20, -110}, 1.4f}};
constexpr TypePlacement kHpIcon{{{-16, -153}, 1}, {{10, -150}, 1.4f}};
constexpr TypePlacement kAttackNumber{{{11, -118}, 0.5f}, {{55, -105}, 0.7f}};
constexpr TypePlacement kHpNumber{{{14, -148}, 0.5f}, {{55, -145}, 0.7f}};
constexpr TypePlacement kBigHpNumber{{{14, -153}, 0.7f}, {{55, -150}, 1}};
constexpr Vec2 kPrepareFull{102, -147};
constexpr Vec2 kPrepareHead{89, 72};
constexpr Vec2 kPrepareBattleBuild{-60, -100};
constexpr Vec2 kNameAt{210, 346};
constexpr Vec2 kInDeckMarkAt{0, 360};
constexpr Vec2 kReasonMarkOffset{22, -30};

struct AfflictionIcon {
  const char* sheet;  // null: the still bomb image
  int frames;
  Vec2 offset;
};
constexpr const char* kBombImage = "Effect/Static/skl_vod.png";
constexpr int kBombKind = 2;
// Indexed by the kind passed to Card::GetAffliction, so the order matters. Entry kBombKind has no
// sheet and uses the still image.
const AfflictionIcon kAfflictionIcons[CardSprite::kAfflictionKinds] = {
    {"iconfire", 5, {0, 10}},       {"iconPoison", 10, {0, 0}},   {nullptr, 0, {-75, 95}},
    {"iconNoAttack", 10, {15, 10}}, {"iconNoMagic", 5, {15, 10}}, {"iconstun", 12, {15, 10}},
    {"HPSDot", 20, {0, 0}},         {"curse", 14, {0, 0}},        {"iconNoSkill", 3, {15, 10}},
};
constexpr float kAfflictionFrameSeconds = 0.05f;
constexpr float kEffectFrameSeconds = 0.1f;
constexpr float kEffectScale = 2;

}  // namespace

// What a face is built from: a record, or a battle card.
struct CardSprite::Build {
  int cardId = 0;
  int level = 0;
  int stars = 0;
  int attack = 0;
  // Cut, not rounded, for display: 1999.7 shows as 1999.
  float hp = 0;
  int cost = 0;
  int prepareTurns = 0;
  int inscriptionId = 0;
  // Set for battle cards: the first values also count as the maximum, change labels are made, and
  // the prepare count starts hidden.
  bool battle = false;
};

CardSprite::~CardSprite() {
  // The completion callbacks point at this card, so a manager still held elsewhere must not be
  // left with them.
  if (m_hourglassAnimation) m_hourglassAnimation->setCompletionCallback(nullptr);
  if (m_glintAnimation) m_glintAnimation->setCompletionCallback(nullptr);
}

cardbattle::CardWareInfo CardSprite::MakeRecord(int cardId, int level, int stars, bool tradeable) {
  cardbattle::CardWareInfo record;
  // When MakeInfo answers false, the basic fields are filled in by hand, so a card without a
  // definition can still be drawn from its id, level and stars.
  if (!record.MakeInfo(cardId, level, stars)) {
    record.m_CardID = cardId;
    record.m_Level = level;
    record.m_Stars = stars;
  }
  record.m_tradeable = tradeable ? 1 : 0;
  return record;
}

CardSprite* CardSprite::create(int cardId) { return create(MakeRecord(cardId, 1, 1, true)); }

CardSprite* CardSprite::create(int cardId, int level, int stars, bool tradeable) {
  return create(MakeRecord(cardId, level, stars, tradeable));
}

CardSprite* CardSprite::create(const cardbattle::CardWareInfo& record) {
  auto* sprite = new CardSprite();
  return zivo::finishCreate(sprite, sprite->InitWithCardInfo(record));
}

CardSprite* CardSprite::create(cardbattle::Card* card) {
  auto* sprite = new CardSprite();
  return zivo::finishCreate(sprite, sprite->init(card));
}

bool CardSprite::InitWithCardInfo(const cardbattle::CardWareInfo& record) {
  m_wareInfo = record;
  m_definition = cardbattle::CardBaseInfo::GetCardBaseInfo(record.m_CardID);
  Build build;
  build.cardId = record.m_CardID;
  build.level = record.m_Level;
  build.stars = record.m_Stars;
  build.attack = static_cast<int>(record.m_Attack);
  build.hp = record.m_HP;
  // Without a definition, cost and prepare turns show as 0; attack and HP come from the record
  // either way.
  build.cost = m_definition ? record.GetCost() : 0;
  build.prepareTurns = m_definition ? m_definition->GetPrepareTurns() : 0;
  build.inscriptionId = record.m_inscriptionId;
  return BuildFace(build);
}

bool CardSprite::init(cardbattle::Card* card) {
  if (card == nullptr) return false;
  m_card = card;
  m_definition =
      card->m_baseInfo ? card->m_baseInfo : cardbattle::CardBaseInfo::GetCardBaseInfo(card->m_cardId);
  // Decides whether an active card moves up or down. A card without an owner counts as the own
  // side.
  m_ownSide = card->m_owner == nullptr || card->m_owner->m_side == 1;
  Build build;
  build.cardId = card->m_cardId;
  build.level = card->m_level;
  build.stars = card->m_stars;
  build.attack = card->GetAttackPower();
  build.hp = static_cast<float>(card->m_hp);
  build.cost = card->GetCost();
  build.prepareTurns = card->m_wait;
  build.inscriptionId = card->m_inscriptionId;
  build.battle = true;
  return BuildFace(build);
}

bool CardSprite::BuildFace(const Build& build) {
  if (!Control::init()) return false;
  m_content = zivo::Node::create();
  m_content->setName("content");
  addChild(m_content);

  // Without a definition the card id doubles as the picture number and the rarity is 0.
  const int picture = m_definition ? m_definition->GetPicID() : build.cardId;
  const int rare = m_definition ? m_definition->GetRare() : 0;
  m_cardImage = zivo::Sprite::create(Path(kCardImageFormat, picture));
  // Creation fails only if the fallback picture cannot be loaded either, because the card takes
  // its size from this image.
  if (m_cardImage == nullptr) m_cardImage = zivo::Sprite::create(kFallbackCardImage);
  if (m_cardImage == nullptr) {
    GameCommon::GameLog("card %d: no card image", build.cardId);
    return false;
  }
  // Centre() is computed from this size, so it has to be set before any part is placed by an
  // offset from the centre.
  setContentSize(m_cardImage->getContentSize());
  const Vec2 c = Centre();
  m_cardImage->setPosition(c);
  m_cardImage->setName("cardImage");
  m_content->addChild(m_cardImage);

  if ((m_nameImage = AddSprite(m_content, Path(kNameImageFormat, picture), kNameAt, "nameImage"))) {
    m_nameImage->setAnchorPoint(Vec2(0.5f, 1));
    // A card with an id of 800 or more keeps the plain name colour even with an inscription.
    bool inscribed = build.inscriptionId >= 1 && build.cardId < 800;
    m_nameImage->setColor(inscribed ? zivo::Color3B(132, 246, 255) : zivo::Color3B(244, 240, 226));
  }
  m_shadow = AddSprite(m_content, "UI/Card/Shadow.png", Vec2(c.x, 6), "shadow");
  Show(m_shadow, false);
  m_headBg = AddSprite(m_content, kHeadBackground, c, "headBg");
  Place(m_headBg, c, 2);
  m_headImage = AddSprite(m_content, Path(kHeadImageFormat, picture), c, "headImage");
  if (m_headImage == nullptr) m_headImage = AddSprite(m_content, kFallbackHeadImage, c, "headImage");
  Place(m_headImage, c, 2);
  if (m_headImage != nullptr) {
    const zivo::Size& head = m_headImage->getContentSize();
    // A child of the head image, so it is hidden and scaled together with it, and its position is
    // in the image's own coordinates.
    m_headFrame = AddSprite(m_headImage, Path(kHeadFrameFormat, rare), Vec2(head.width / 2, head.height / 2),
                            "headFrame");
  }

  m_attackIcon = AddSprite(m_content, "UI/Card/Attack.png", c, "attackIcon");
  m_hpIcon = AddSprite(m_content, "UI/Card/HP.png", c, "hpIcon");
  m_costIcon = AddSprite(m_content, "UI/Card/Cost.png", c + Vec2(65, -118), "costIcon");
  m_prepareIcon = AddSprite(m_content, "UI/Card/Prepare.png", c + Vec2(72, -150), "prepareIcon");
  m_levelIcon = AddSprite(m_content, "UI/Card/LV.png", c + Vec2(55, -88), "levelIcon");
  ShowRareSprite(true);
  const int country = m_definition ? m_definition->GetCountry() : -1;
  m_countryIcon =
      country >= 0 && country <= 4 ? zivo::Sprite::create(Path("UI/Card/country%d.png", country)) : nullptr;
  // A country outside 0 to 4, or one whose image does not load, gets an empty sprite to fill the
  // slot.
  if (m_countryIcon == nullptr) m_countryIcon = zivo::Sprite::create();
  Place(m_countryIcon, c + Vec2(-83, 140), 1);
  m_countryIcon->setName("countryIcon");
  m_countryIcon->setVisible(false);
  m_content->addChild(m_countryIcon);

  const int maxStars = m_definition ? m_definition->GetMaxStar() : 0;
  // The row runs downwards in steps of 28: y offsets 62, 34, 6 and so on. With 3 stars of 5, the
  // first three get the first image and the last two the second.
  for (int i = 1; i <= maxStars; ++i) {
    const char* image = i <= build.stars ? "UI/CardDetail/xingxing1.png" : "UI/CardDetail/xingxing2.png";
    std::string name = "star" + std::to_string(i);
    if (zivo::Sprite* star = AddSprite(m_content, image, c + Vec2(-95, 62 - 28.0f * (i - 1)), name.c_str())) {
      m_stars.push_back(star);
    }
  }

  // Decided once from the starting HP: the font and the placement stay the same when the HP later
  // crosses kBigHp.
  m_bigHp = static_cast<int>(build.hp) > kBigHp - 1;
  m_attackNumber = CLabelNumberAttack::create(kNumberFont);
  m_hpNumber = CLabelNumberHP::create(m_bigHp ? kBigNumberFont : kNumberFont);
  if (m_attackNumber == nullptr || m_hpNumber == nullptr) {
    GameCommon::GameLog("card %d: no number font", build.cardId);
    return false;
  }
  m_attackNumber->setName("attackNumber");
  m_hpNumber->setName("hpNumber");
  m_content->addChild(m_attackNumber);
  m_content->addChild(m_hpNumber);
  // Set at once, so a new card does not roll up from 0. In battle the same values become the
  // maximum that the colours are compared with.
  m_attackNumber->SetNumber(build.attack, true, build.battle);
  m_hpNumber->SetNumber(static_cast<int>(build.hp), true, build.battle);
  if (build.battle) {
    // The change labels are put on the card node rather than m_content, so they do not shake with
    // the face. A big HP number passes the ordinary font, as its change label would otherwise use
    // the big one.
    m_attackNumber->UseChangeEffect(this, c + Vec2(61, -118), 0.7f, nullptr);
    m_hpNumber->UseChangeEffect(this, c + Vec2(64, -148), 0.7f, m_bigHp ? kNumberFont : nullptr);
  }

  m_costLabel = AddNumberLabel(m_content, build.cost, c + Vec2(105, -115), 0.5f, "costLabel");
  m_prepareLabel = AddNumberLabel(m_content, build.prepareTurns, c + kPrepareFull, 1, "prepareLabel");
  m_levelLabel = AddNumberLabel(m_content, build.level, c + Vec2(107, -82), 0.5f, "levelLabel");
  if (m_costLabel == nullptr || m_prepareLabel == nullptr || m_levelLabel == nullptr) return false;

  // Runs after the parts exist, because the head type uses both number labels directly. The battle
  // settings below must follow it, since for a full card it places and shows the prepare count.
  ApplyType();
  if (build.battle) {
    m_prepareLabel->setPosition(c + kPrepareBattleBuild);
    m_prepareLabel->setVisible(false);
  }
  return true;
}

zivo::Vec2 CardSprite::Centre() const {
  return Vec2(getContentSize().width / 2, getContentSize().height / 2);
}

void CardSprite::setCardSpriteType(int type) {
  // Repeating the current type is skipped, as ApplyType on a full card would drop the hourglass
  // and show the prepare count again.
  if (type == m_type) return;
  m_type = type;
  ApplyType();
}

void CardSprite::ApplyType() {
  const bool full = m_type == E_TYPE_FULL;
  const bool head = m_type == E_TYPE_HEAD;
  // The parts shared by the full and the field card; the head shows its own picture instead.
  const bool face = !head;
  Show(m_shadow, face && m_showShadow);
  Show(m_cardImage, face);
  Show(m_nameImage, face);
  Show(m_attackIcon, face);
  Show(m_hpIcon, face);
  for (zivo::Sprite* star : m_stars) star->setVisible(face);
  Show(m_attackNumber, face);
  Show(m_hpNumber, face);
  Show(m_costIcon, full);
  Show(m_prepareIcon, full);
  Show(m_levelIcon, full);
  Show(m_rareBadge, full);
  Show(m_costLabel, full);
  Show(m_levelLabel, full);
  Show(m_headBg, head);
  Show(m_headImage, head);
  Show(m_countryIcon, !full && !head);
  const Vec2 c = Centre();
  if (full) {
    ShowPrepareSprite(false);
    Place(m_prepareLabel, c + kPrepareFull, 1);
    Show(m_prepareLabel, true);
  } else if (head) {
    // The change labels are children of the card, not of the numbers, so hiding the numbers does
    // not hide them and the effect is cleared separately.
    m_attackNumber->clearEffect();
    m_hpNumber->clearEffect();
    Place(m_prepareLabel, c + kPrepareHead, 0.8f);
    Show(m_prepareLabel, false);
  } else {
    Show(m_prepareLabel, false);
  }
  PlaceNumbers();
}

void CardSprite::PlaceNumbers() {
  // Types other than full use the field placement. The head does too, though its icons and numbers
  // are hidden.
  const bool field = m_type != E_TYPE_FULL;
  const Vec2 c = Centre();
  auto place = [&](zivo::Node* node, const TypePlacement& where) {
    const Placement& p = field ? where.field : where.full;
    Place(node, c + p.offset, p.scale);
  };
  place(m_attackIcon, kAttackIcon);
  place(m_hpIcon, kHpIcon);
  place(m_attackNumber, kAttackNumber);
  place(m_hpNumber, m_bigHp ? kBigHpNumber : kHpNumber);
}

void CardSprite::setShowCardImage(bool show) {
  m_content->setVisible(show);
  // Resets the parts to what the type prescribes: on a full card, a prepare count hidden through
  // setShowPrepareTurns comes back.
  if (show) ApplyType();
}

// ---- marks

void CardSprite::RemoveNode(zivo::Node*& slot) {
  // The slot is a reference to the caller's pointer. Clearing it tells later updates that the part
  // is gone and may be made anew.
  if (slot == nullptr) return;
  slot->removeFromParent();
  slot = nullptr;
}

void CardSprite::Select(bool selected) {
  m_selected = selected;
  const zivo::Size& size = getContentSize();
  m_selectedMark.Set(selected, this, "UI/CardDetail/selected.png", Vec2(size.width * 3 / 4, size.height / 2),
                     true, "selectedMark");
}

void CardSprite::setCardEnabled(bool enabled, int reason) {
  m_cardEnabled = enabled;
  SetClickEnabled(enabled);
  if (enabled) {
    m_disabledMask.Remove();
    m_reasonMark.Remove();
    return;
  }
  const Vec2 c = Centre();
  m_disabledMask.Add(this, "UI/Card/disable.png", c, false, "disabledMask");
  // The low 16 bits hold the reason, the high 16 bits a number for it: (3 << 16) |
  // E_REASON_OVER_COST writes 3 on the mark. Going through unsigned keeps the top bit from being
  // taken as a sign. Reasons without a case add no mark to the mask.
  switch (reason & 0xFFFF) {
    case E_REASON_IN_DECK:
      if (zivo::Sprite* mark =
              m_reasonMark.Add(this, "UI/Common/InBattle.png", kInDeckMarkAt, true, "reasonMark")) {
        mark->setAnchorPoint(Vec2(0, 1));
      }
      break;
    case E_REASON_SAME_CARD:
      m_reasonMark.Add(this, "UI/Common/samecard.png", c + kReasonMarkOffset, true, "reasonMark");
      break;
    case E_REASON_OVER_COST:
      if (zivo::Sprite* mark =
              m_reasonMark.Add(this, "UI/Common/overcost.png", c + kReasonMarkOffset, true, "reasonMark")) {
        int over = static_cast<int>(static_cast<unsigned>(reason) >> 16);
        if (zivo::LabelBMFont* number = zivo::LabelBMFont::create(std::to_string(over), kBigNumberFont)) {
          number->setAnchorPoint(Vec2(0.5f, 0));
          number->setPosition(80, 2);
          number->setScale(0.6f);
          number->setColor({255, 204, 0});
          number->setName("overCost");
          mark->addChild(number);
        }
      }
      break;
    default:
      break;
  }
}

void CardSprite::setCardIndeck(bool inDeck) {
  if (zivo::Sprite* mark =
          m_inDeckMark.Set(inDeck, this, "UI/Common/InBattle.png", kInDeckMarkAt, true, "inDeckMark")) {
    mark->setAnchorPoint(Vec2(0, 1));
  }
}

void CardSprite::setCardLock(bool locked) {
  m_lockMark.Set(locked, this, "UI/Common/tag_lckCrd.png", Centre(), true, "lockMark");
}

void CardSprite::setShowShadow(bool show) {
  // Remembered because ApplyType consults it at the next type change.
  m_showShadow = show;
  Show(m_shadow, show);
}

void CardSprite::setShowSmallBorder(bool small) {
  m_smallBorder = small;
  if (small || m_headFrame == nullptr) return;
  if (zivo::Texture2D* talk = zivo::TextureCache::getInstance()->addImage(kTalkFrameImage)) {
    m_headFrame->setTexture(talk);
    // The rectangle has to follow the new texture, as the one of the old frame would cut it
    // wrongly if the sizes differ.
    m_headFrame->setTextureRect(zivo::Rect(zivo::Vec2(), talk->getContentSize()));
  }
}

// ---- rarity badge and hourglass

void CardSprite::DropAnimated(zivo::Node*& node, Zivo2dPtr<zivo::LayoutAnimationManager>& animation) {
  // The callback is cleared first, so a manager that is still held elsewhere cannot call back
  // about a node that is gone.
  if (animation) animation->setCompletionCallback(nullptr);
  animation = nullptr;
  RemoveNode(node);
}

void CardSprite::ShowRareSprite(bool show) {
  if (!show) {
    // DropAnimated takes a reference to a Node pointer, which a Sprite pointer cannot bind to; so
    // a copy is passed and the member is cleared by hand.
    zivo::Node* badge = m_rareBadge;
    DropAnimated(badge, m_glintAnimation);
    m_rareBadge = nullptr;
    return;
  }
  // An existing badge is just shown again. The check on m_content covers calls made before the
  // face is built.
  if (m_rareBadge == nullptr && m_content != nullptr) {
    const cardbattle::CardBaseInfo* definition = m_definition;
    int rare = definition ? definition->GetRare() : 0;
    const Vec2 c = Centre();
    m_rareBadge = AddSprite(m_content, Path("UI/Card/Rare%d.png", rare), c + Vec2(-73, 120), "rareBadge");
    if (m_rareBadge != nullptr && rare == cardbattle::CardBaseInfo::E_RARE_S) {
      zivo::LayoutReader* reader =
          zivo::LayoutReader::create(zivo::NodeLoaderLibrary::createWithStandardLoaders());
      if (zivo::Node* glint = reader->readNodeGraphFromFile(kGlintLayout, this)) {
        const zivo::Size& badge = m_rareBadge->getContentSize();
        glint->setPosition(badge.width / 2, badge.height / 2);
        glint->setName("glint");
        // As a child of the badge, the glint is hidden and removed along with it.
        m_rareBadge->addChild(glint);
        m_glintAnimation = reader->getAnimationManager();
        // PlayGlint is its own completion callback: the call below starts the first run, and the
        // end of a run starts the next.
        m_glintAnimation->setCompletionCallback(this, &CardSprite::PlayGlint);
        PlayGlint();
      }
    }
  }
  Show(m_rareBadge, true);
}

void CardSprite::PlayGlint() {
  // The argument lies between 2 and 5.999: a remainder of 1500, for instance, gives 3.5. The
  // random part keeps several cards from glinting in step.
  if (m_glintAnimation)
    m_glintAnimation->runAutoPlaySequence(2 + static_cast<float>(lrand48() % 4000) / 1000);
}

void CardSprite::ShowPrepareSprite(bool show) {
  if (!show) {
    // The hourglass is removed, not hidden, so showing it again reads the layout anew.
    DropAnimated(m_hourglass, m_hourglassAnimation);
    return;
  }
  if (m_hourglass == nullptr && m_content != nullptr) {
    zivo::LayoutReader* reader =
        zivo::LayoutReader::create(zivo::NodeLoaderLibrary::createWithStandardLoaders());
    if (zivo::Node* hourglass = reader->readNodeGraphFromFile(kHourglassLayout, m_content)) {
      Place(hourglass, Centre() + Vec2(135, 210), 1.3f);
      hourglass->setName("hourglass");
      m_content->addChild(hourglass);
      m_hourglass = hourglass;
      m_hourglassAnimation = reader->getAnimationManager();
      m_hourglassAnimation->setCompletionCallback(this, &CardSprite::EndSandClockAnimation);
    }
  }
  Show(m_hourglass, true);
}

void CardSprite::setShowPrepareTurns(bool show, bool withHourglass) {
  Show(m_prepareLabel, show);
  // Without the flag the hourglass stays as it is, shown or not.
  if (withHourglass) ShowPrepareSprite(show);
}

void CardSprite::startSandClockAnimation() {
  if (m_hourglassAnimation) m_hourglassAnimation->runAutoPlaySequence();
}

void CardSprite::EndSandClockAnimation() {
  // The count is refreshed when the hourglass animation completes, so the number changes after the
  // turn and not at its start.
  if (m_hourglass != nullptr) UpdatePrepareTurns();
}

void CardSprite::UpdatePrepareTurns() {
  if (m_card == nullptr || m_prepareLabel == nullptr) return;
  // The cap applies to the text alone; m_wait keeps its value.
  m_prepareLabel->setString(std::to_string(std::min(m_card->m_wait, kMaxShownPrepareTurns)));
}

// ---- battle board

void CardSprite::updateCardValues(bool immediate) {
  if (m_card == nullptr) return;
  // A head shows no numbers, so it needs neither a roll nor a shake.
  if (m_type == E_TYPE_HEAD) immediate = true;
  // The last argument leaves the maximum from the build in place, so the colours keep comparing
  // with the starting values.
  m_attackNumber->SetNumber(m_card->GetAttackPower(), immediate, false);
  int hpChange = m_hpNumber->SetNumber(m_card->m_hp, immediate, false);
  // SetNumber answers new minus old: going from 30 to 22 gives -8 and shakes the card, while
  // healing does not.
  if (hpChange < 0 && !immediate) playSwingEffect();
  Show(m_prepareLabel, m_card->m_state == cardbattle::Card::E_IN_HAND);
  updateCardIcons();
}

void CardSprite::updateCardIcons() {
  if (m_card == nullptr) return;
  for (int kind = 0; kind < kAfflictionKinds; ++kind) UpdateAffliction(kind, m_card->GetAffliction(kind));
  // The break times match the animations at 0.1 seconds a frame: 4 frames last 0.4 and 11 last
  // 1.1. A change to a frame count needs its time changed too.
  UpdateLoopEffect(m_stealthEffect, m_stealthBreak, m_card->m_stealth, "skl_snk", 1, "skl_snk", 4, 0.4f,
                   "stealth");
  UpdateLoopEffect(m_shieldEffect, m_shieldBreak, m_card->m_shield, "skl_shield_2", 17, "skl_shield_3", 11,
                   1.1f, "shield");
}

void CardSprite::UpdateAffliction(int kind, int value) {
  // A reference into the array, so that assigning icon below fills the slot itself.
  zivo::Node*& icon = m_afflictionIcons[kind];
  const AfflictionIcon& look = kAfflictionIcons[kind];
  if (value < 1) {
    RemoveNode(icon);
    if (kind == kBombKind && m_bombCount != nullptr) {
      m_bombCount->removeFromParent();
      m_bombCount = nullptr;
    }
    return;
  }
  const Vec2 c = Centre();
  // An icon already there is kept, so its animation does not restart at every update. If creation
  // fails, the slot stays null and the next update tries again.
  if (icon == nullptr) {
    zivo::Sprite* sprite = look.sheet ? CGFrameAnimation::FromSheet(look.sheet, look.frames,
                                                                    kAfflictionFrameSeconds, true, false)
                                      : zivo::Sprite::create(kBombImage);
    if (sprite != nullptr) {
      Place(sprite, c + look.offset, kEffectScale);
      sprite->setName("affliction" + std::to_string(kind));
      m_content->addChild(sprite);
      icon = sprite;
    }
  }
  if (kind != kBombKind) return;
  if (m_bombCount == nullptr) {
    if ((m_bombCount = zivo::LabelBMFont::create("", kNumberFont))) {
      m_bombCount->setAnchorPoint(Vec2(1, 0.5f));
      m_bombCount->setColor({255, 51, 0});
      m_bombCount->setPosition(c + Vec2(-55, 80));
      m_bombCount->setName("bombCount");
      m_content->addChild(m_bombCount, 1);
    }
  }
  // Shows the last two decimal digits of the value: 305 gives 5.
  if (m_bombCount != nullptr) m_bombCount->setString(std::to_string(value % 100));
}

void CardSprite::UpdateLoopEffect(zivo::Node*& running, zivo::Node*& breaking, int count,
                                  const char* loopName, int loopFrames, const char* breakName,
                                  int breakFrames, float breakSeconds, const char* name) {
  const Vec2 c = Centre();
  // Reacts to crossing 1, not to the amount: 0 to 2 starts the loop, 2 to 1 changes nothing, and 1
  // to 0 plays the break.
  if (count >= 1 && running == nullptr) {
    if (zivo::Sprite* effect =
            CGFrameAnimation::FromSheet(loopName, loopFrames, kEffectFrameSeconds, true, false)) {
      Place(effect, c, kEffectScale);
      effect->setName(name);
      m_content->addChild(effect);
      running = effect;
    }
  } else if (count < 1 && running != nullptr) {
    RemoveNode(running);
    // A break animation from an earlier round may still be playing, so its slot is emptied before
    // the new one takes it.
    RemoveNode(breaking);
    if (zivo::Sprite* effect =
            CGFrameAnimation::FromSheet(breakName, breakFrames, kEffectFrameSeconds, false, false)) {
      Place(effect, c, kEffectScale);
      effect->setName(std::string(name) + "Break");
      m_content->addChild(effect);
      breaking = effect;
      zivo::Node** slot = &breaking;
      scheduleOnce(
          [slot, effect](float) {
            // The timer removes just the effect it was made for: if the slot has been emptied or
            // holds a newer break by then, it does nothing.
            if (*slot == effect) RemoveNode(*slot);
          },
          std::string(name) + "BreakEnd", breakSeconds);
    }
  }
}

float CardSprite::BattleSpeed() const {
  // Held at 1 or more, because durations are divided by it: a setting of 0 must neither divide by
  // zero nor stretch them.
  return static_cast<float>(std::max(1, CGPlayerClientInfoManager::Instance()->m_battleSpeed));
}

void CardSprite::setCardActiveState(bool active) {
  // A running shake has to stop first, or its remaining moves would overwrite the raised position.
  m_content->stopAllActions();
  m_content->setPosition(active ? Vec2(0, m_ownSide ? kRaise : -kRaise) : Vec2());
}

void CardSprite::playSwingEffect() {
  // The shake ends at y 0, so it would pull a raised card back down; such a card is not shaken.
  if (std::fabs(m_content->getPositionY()) > 0.1f) return;
  // The whole shake takes 0.2 seconds at speed 1 and 0.1 at speed 2.
  const float speed = BattleSpeed();
  m_content->runAction(zivo::Sequence::create(zivo::MoveTo::create(0.05f / speed, Vec2(-10, 0)),
                                              zivo::MoveTo::create(0.1f / speed, Vec2(10, 0)),
                                              zivo::MoveTo::create(0.05f / speed, Vec2(0, 0))));
}

void CardSprite::stopSwingEffect() {
  m_content->stopAllActions();
  m_content->setPosition(Vec2());
}

void CardSprite::RunActionMoveTo(const Vec2& target, float delay, bool visibleAfter, bool fieldAfter) {
  // Kept in members because EndMove takes no arguments; a later call replaces them.
  m_visibleAfterMove = visibleAfter;
  m_fieldAfterMove = fieldAfter;
  // Battle speed shortens the move but not the delay before it. A negative delay counts as 0.
  runAction(zivo::Sequence::create(zivo::DelayTime::create(std::max(0.0f, delay)),
                                   zivo::MoveTo::create(kMoveSeconds / BattleSpeed(), target),
                                   zivo::CallFunc::create(this, &CardSprite::EndMove)));
}

void CardSprite::EndMove() {
  setVisible(m_visibleAfterMove);
  // The state is checked again on arrival, since the card may have left the field during the delay
  // and the move.
  if (m_fieldAfterMove && m_card != nullptr && m_card->m_state == cardbattle::Card::E_ON_FIELD) {
    setCardSpriteType(E_TYPE_FIELD);
  }
}

// ---- turning, opacity, touches, stage

void CardSprite::SetRotateX(float degrees) {
  // The camera eye moves on a circle around the card: 0 degrees puts it at (0, 0, z), 90 at (0, z,
  // 0), where the card is seen edge-on.
  const float a = degrees * static_cast<float>(M_PI) / 180;
  const float z = zivo::NodeCamera::kStandardEyeDistance;
  getCamera()->setEye(0, std::sin(a) * z, std::cos(a) * z);
}

void CardSprite::SetRotateY(float degrees) {
  const float a = degrees * static_cast<float>(M_PI) / 180;
  const float z = zivo::NodeCamera::kStandardEyeDistance;
  // Sets the whole eye position, so turns about x and y do not add up: the last call wins.
  getCamera()->setEye(std::sin(a) * z, 0, std::cos(a) * z);
}

void CardSprite::setOpacity(uint8_t opacity) {
  Control::setOpacity(opacity);
  // Opacity may be set before BuildFace has made the content node.
  if (m_content == nullptr) return;
  for (zivo::Node* child : m_content->getChildren()) child->setOpacity(opacity);
}

bool CardSprite::IsPressInside(const zivo::Touch* touch) const {
  // Tests the picture that the current type displays. Converting into the space of its parent
  // takes the raise and the shake of m_content into account.
  const zivo::Node* part = m_type == E_TYPE_HEAD ? m_headImage : m_cardImage;
  if (part == nullptr || part->getParent() == nullptr) return false;
  return part->getBoundingBox().containsPoint(part->getParent()->convertToNodeSpace(touch->getLocation()));
}

void CardSprite::onExit() {
  // Both animated parts go, along with the callbacks into this card. Entering the stage again does
  // not bring them back by itself: ShowRareSprite and ShowPrepareSprite have to be called with
  // true.
  ShowPrepareSprite(false);
  ShowRareSprite(false);
  Control::onExit();
}
