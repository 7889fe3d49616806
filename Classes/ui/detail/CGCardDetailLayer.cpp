/*
 * Fills a card detail pop-up from the card that setParam stores. onEnter builds the card picture,
 * faction, labels, hidden star pad and skill list, and onExit drops them, so each showing starts
 * afresh. The star button toggles the pad, and a tap on one of the pad's rows rebuilds the star
 * button and the skill list for that star count without changing the stored card. Closing reports
 * to a native callback or else to a script handler. setParam has to come before onEnter, because
 * storing a card does not refresh parts already built.
 */
#include "ui/detail/CGCardDetailLayer.h"

#include <algorithm>
#include <string>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardSkill.h"
#include "common/CGTextFormatter.h"
#include "core/app/CGScriptBridge.h"
#include "core/platform/AccessPlatForm.h"
#include "engine/control/ScrollView.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/CGInscriptionNamePlate.h"
#include "ui/widget/CLabelRichText.h"
#include "ui/widget/CardSprite.h"

namespace {

constexpr const char* kStarOn = "UI/CardDetail/xingxing1.png";
constexpr const char* kStarOff = "UI/CardDetail/xingxing2.png";
constexpr const char* kStarButtonClosed = "UI/CardDetail/jinengxuanze1.png";
constexpr const char* kStarButtonOpen = "UI/CardDetail/jinengxuanze2.png";
constexpr const char* kScreenshot = "screenshot.jpg";

// x of the first of n stars: `even` or `odd` minus `step` for every second star.
float FirstStarX(int n, float even, float odd, float step) {
  // The integer division moves the row one step left for every two stars. With 81, 69 and 25, four
  // stars start at 81 - 50 = 31 and five at 69 - 50 = 19, so both rows are centred at about 69.
  return (n % 2 == 0 ? even : odd) - step * (n / 2);
}

// The first `lit` of the n stars use the lit picture. Positions come from j, so a star that cannot
// be created leaves a gap and does not shift the others.
void AddStars(zivo::Node* host, int n, int lit, float firstX, float step, float y, float scale, int z) {
  for (int j = 1; j <= n; ++j) {
    zivo::Sprite* star = zivo::Sprite::create(j <= lit ? kStarOn : kStarOff);
    if (star == nullptr) continue;
    star->setPosition(firstX + step * (j - 1), y);
    star->setScale(scale);
    star->setName("star" + std::to_string(j));
    host->addChild(star, z);
  }
}

zivo::LabelTTF* MakeLabel(const std::string& text, float size, zivo::TextHAlignment alignment) {
  zivo::LabelTTF* label = zivo::LabelTTF::create(text, CGCardDetailLayer::kFontName, size);
  if (label != nullptr) label->setHorizontalAlignment(alignment);
  return label;
}

}  // namespace

CGCardDetailLayer* CGCardDetailLayer::create() {
  auto* popup = new CGCardDetailLayer();
  return zivo::finishCreate(popup, popup->init());
}

// A pop-up destroyed without having been closed may still hold its script handler, so it is given
// back here; after a close through the handler the id is 0 and nothing happens.
CGCardDetailLayer::~CGCardDetailLayer() { ReleaseScriptHandler(); }

bool CGCardDetailLayer::init() {
  if (!initFrame("UI/CardDetail/bg2.png")) return false;
  // On other platforms m_shareButton stays null, which is why MoveShareButton and HideShareButton
  // check it.
  if (AccessPlatForm::IsZerbix()) {
    m_shareButton =
        AddButton("UI/ShopMenu/btn_shareL1.png", "UI/ShopMenu/btn_shareL2.png", zivo::Vec2(314, 54), this,
                  &CGCardDetailLayer::onShare, "UI/ShopMenu/btn_shareL3.png");
    if (m_shareButton != nullptr) m_shareButton->setName("shareButton");
  }
  return true;
}

// ---- parameters

void CGCardDetailLayer::setParam(void* ware) {
  // The cast is unchecked, so the caller must pass a CardWareInfo; null keeps the card stored
  // before.
  if (ware != nullptr) m_cardInfo = *static_cast<const cardbattle::CardWareInfo*>(ware);
}

void CGCardDetailLayer::setParam(void* ware, CommonCallBack callBack) {
  setParam(ware);
  SetCallBack(std::move(callBack));
}

void CGCardDetailLayer::setParam(const cardbattle::CardInfo* card, CommonCallBack callBack) {
  if (card != nullptr) m_cardInfo = *card;
  SetCallBack(std::move(callBack));
}

void CGCardDetailLayer::setParam(const cardbattle::CardWareInfo* ware, CommonCallBack callBack) {
  if (ware != nullptr) m_cardInfo = *ware;
  SetCallBack(std::move(callBack));
}

void CGCardDetailLayer::setParam_lua(void* ware, int handler) {
  setParam(ware);
  // The native callback is cleared because onBtnClose would prefer it to the handler. The previous
  // handler must be released before its id is overwritten, or nothing could release it later.
  m_callBack.reset();
  ReleaseScriptHandler();
  // Zero stands for no handler, so negative ids are stored as 0 too.
  m_scriptHandler = handler > 0 ? handler : 0;
}

void CGCardDetailLayer::ReleaseScriptHandler() {
  const int handler = m_scriptHandler;
  // The field is zeroed before the release, so a second call finds 0 and does not release the same
  // handler twice.
  m_scriptHandler = 0;
  if (handler == 0) return;
  if (CGScriptBridge* bridge = CGScriptBridge::Get()) bridge->ReleaseHandler(handler);
}

// ---- buttons

void CGCardDetailLayer::onBtnClose(zivo::Ref*, unsigned) {
  if (m_callBack.isSet()) {
    CallBack(0);
    return;
  }
  // The id leaves the field before the script runs, so another close or the destructor finds 0 in
  // the meantime. Only the local copy is used for the call and the release that follows it.
  const int handler = m_scriptHandler;
  m_scriptHandler = 0;
  if (handler == 0) return;
  if (CGScriptBridge* bridge = CGScriptBridge::Get()) {
    bridge->CallHandler(handler, 0);
    bridge->ReleaseHandler(handler);
  }
}

void CGCardDetailLayer::onShare(zivo::Ref*, unsigned) {
  LoginScene* scene = LoginScene::GetRunning();
  if (scene == nullptr) return;
  // The share layer gets the writable path plus this same file name, so both uses of kScreenshot
  // must stay in step.
  scene->SaveScreen(kScreenshot);
  scene->ShowShareLayer(TextString::GetTextString("SHARE_CONTENT_CARD"),
                        zivo::FileUtils::getInstance()->getWritablePath() + kScreenshot);
}

void CGCardDetailLayer::onBtnSkill(zivo::Ref*, unsigned) {
  if (m_skillPad != nullptr) SetSkillPadVisible(!m_skillPad->isVisible());
}

void CGCardDetailLayer::onBtnSkillSelect(zivo::Ref* sender, unsigned) {
  SetSkillPadVisible(false);
  auto* button = dynamic_cast<zivo::Node*>(sender);
  if (const cardbattle::CardBaseInfo* definition =
          cardbattle::CardBaseInfo::GetCardBaseInfo(m_cardInfo.m_CardID)) {
    // The tag is the star count that InitCardSkillPad gave the row, so the third row shows the
    // skills at 3 stars. ShowCardSkill does not rebuild the pad, so the tapped button is not
    // dropped in the middle of its own event.
    if (button != nullptr) ShowCardSkill(*definition, button->getTag(), m_cardInfo.m_inscriptionId);
  }
}

void CGCardDetailLayer::SetSkillPadVisible(bool visible) {
  if (m_skillPad != nullptr) m_skillPad->setVisible(visible);
  if (m_starButton == nullptr) return;
  const char* image = visible ? kStarButtonOpen : kStarButtonClosed;
  // Each state gets a sprite of its own; if the image cannot be created, that state keeps its
  // present background.
  for (zivo::ControlState state :
       {zivo::E_CONTROL_STATE_NORMAL, zivo::E_CONTROL_STATE_HIGHLIGHTED, zivo::E_CONTROL_STATE_SELECTED}) {
    if (zivo::Scale9Sprite* background = zivo::Scale9Sprite::create(image))
      m_starButton->setBackgroundSpriteForState(background, state);
  }
}

bool CGCardDetailLayer::touchBegan(zivo::Touch*) {
  // A touch that gets as far as the layer closes an open star pad, and the answer is true either
  // way.
  if (m_skillPad != nullptr && m_skillPad->isVisible()) SetSkillPadVisible(false);
  return true;
}

// ---- stage

void CGCardDetailLayer::onEnter() {
  CGDetailLayer::onEnter();
  initCardDetail(m_cardInfo);
}

void CGCardDetailLayer::onExit() {
  CGDetailLayer::onExit();
  // The share button is left out because init builds it just once; dropping it here would leave a
  // later showing without it.
  Drop(m_starButton);
  Drop(m_skillList);
  Drop(m_skillPad);
  Drop(m_cardSprite);
  Drop(m_factionSprite);
  Drop(m_nameLabel);
  Drop(m_tradeLabel);
  Drop(m_descLabel);
}

void CGCardDetailLayer::MoveShareButton(const zivo::Vec2& position) {
  if (m_shareButton != nullptr) m_shareButton->setPosition(position);
}

void CGCardDetailLayer::HideShareButton() {
  if (m_shareButton != nullptr) m_shareButton->setVisible(false);
}

// ---- filling

void CGCardDetailLayer::initCardDetail(const cardbattle::CardWareInfo& card) {
  const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(card.m_CardID);
  // An unknown card id returns before anything is dropped or built, so the parts stay as they
  // were.
  if (definition == nullptr) return;

  // Here and below, each part is dropped before it is built again, so filling twice does not stack
  // two copies.
  Drop(m_cardSprite);
  if ((m_cardSprite = CardSprite::create(card))) {
    m_cardSprite->setPosition(452, 635);
    m_cardSprite->setName("card");
    addChild(m_cardSprite);
  }

  Drop(m_factionSprite);
  const int faction = definition->GetCountry();
  // Only 0 to 4 are turned into a file name; a card with another value gets no faction sprite.
  if (faction >= 0 && faction <= 4 &&
      (m_factionSprite = zivo::Sprite::create(CGTextFormatter::Format("UI/Card/country%d.png", faction)))) {
    m_factionSprite->setAnchorPoint(zivo::Vec2(0, 0));
    m_factionSprite->setPosition(555, 785);
    m_factionSprite->setName("faction");
    addChild(m_factionSprite);
  }

  Drop(m_nameLabel);
  if ((m_nameLabel = MakeLabel(definition->GetName(), 36, zivo::E_ALIGN_LEFT))) {
    m_nameLabel->setAnchorPoint(zivo::Vec2(0, 0));
    m_nameLabel->setPosition(55, 691);
    m_nameLabel->setName("name");
    m_dialog->addChild(m_nameLabel);
  }

  Drop(m_tradeLabel);
  // Both conditions are needed: a card with m_tradeable 0 gets the note at rarity 3 but not at
  // rarity 2.
  if (card.m_tradeable == 0 && definition->GetRare() > 2 &&
      (m_tradeLabel = MakeLabel(TextString::GetTextString("CANNOT_TRADE"), 28, zivo::E_ALIGN_LEFT))) {
    m_tradeLabel->setAnchorPoint(zivo::Vec2(0, 0));
    m_tradeLabel->setColor(zivo::Color3B(243, 58, 28));
    m_tradeLabel->setPosition(180, 691);
    m_tradeLabel->setName("tradeNote");
    m_dialog->addChild(m_tradeLabel);
  }

  Drop(m_descLabel);
  // The text is laid out in a box of 251 by 191 anchored at its top left, so y 677 is the upper
  // edge and a short description starts at the same height as a long one.
  if ((m_descLabel = zivo::LabelTTF::create(definition->GetDesc(), kFontName, 24, zivo::Size(251, 191),
                                            zivo::E_ALIGN_LEFT, zivo::E_VALIGN_TOP))) {
    m_descLabel->setAnchorPoint(zivo::Vec2(0, 1));
    m_descLabel->setPosition(57, 677);
    m_descLabel->setName("description");
    m_dialog->addChild(m_descLabel);
  }

  InitCardSkillPad(*definition);
  ShowCardSkill(*definition, card.m_Stars, card.m_inscriptionId);
}

void CGCardDetailLayer::InitCardSkillPad(const cardbattle::CardBaseInfo& definition) {
  Drop(m_skillPad);
  const int n = std::max(definition.GetMaxStar(), 0);
  // The height follows the number of rows, 52 for each plus 35: five stars give 52 * 5 + 35 = 295.
  m_skillPad = zivo::Sprite::create("UI/CardDetail/jinengjiesuodise.png",
                                    zivo::Rect(0, 0, 244, static_cast<float>(52 * n + 35)));
  if (m_skillPad == nullptr) return;
  m_skillPad->setAnchorPoint(zivo::Vec2(0, 0));
  m_skillPad->setPosition(47, 441);
  m_skillPad->setVisible(false);
  m_skillPad->setName("skillPad");
  m_dialog->addChild(m_skillPad);
  // Depends on the maximum n and not on the row, so the stars of all rows line up in columns.
  const float firstX = FirstStarX(n, 81, 69, 25);
  for (int i = 1; i <= n; ++i) {
    CGControlButton* button =
        CGControlButton::CreateWithImages("UI/CardDetail/xingxingdi.png", "UI/CardDetail/xingxingdi2.png");
    if (button == nullptr) continue;
    // The first row sits at y 53 and the third at 52 * 2 + 53 = 157.
    button->setPosition(122, static_cast<float>(52 * (i - 1) + 53));
    button->setTag(i);
    button->setName("starLevel" + std::to_string(i));
    button->setTouchPriority(kButtonPriority);
    button->addTargetWithActionForControlEvents(this, &CGCardDetailLayer::onBtnSkillSelect,
                                                zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    AddStars(button, n, i, firstX, 25, 19, 0.85f, 0);
    const std::string key = CGTextFormatter::Format("SKILL_STAR%d_WORD", i);
    if (zivo::LabelTTF* label = MakeLabel(TextString::GetTextString(key.c_str()), 20, zivo::E_ALIGN_CENTER)) {
      label->setPosition(172, 19);
      label->setName("starText");
      button->addChild(label);
    }
    m_skillPad->addChild(button);
  }
}

void CGCardDetailLayer::ShowCardSkill(const cardbattle::CardBaseInfo& definition, int stars,
                                      int inscriptionId) {
  const int n = std::max(definition.GetMaxStar(), 0);
  // Clamps to 1..n, and the lower bound wins: with n = 5, 7 stars show as 5 and 0 as 1, while n =
  // 0 still gives 1.
  const int shown = std::max(1, std::min(stars, n));
  m_shownStars = shown;

  Drop(m_starButton);
  // The closed image fits because the pad is hidden whenever this runs: it has just been built
  // hidden, or onBtnSkillSelect has hidden it.
  if ((m_starButton = CGControlButton::CreateWithImages(kStarButtonClosed, kStarButtonClosed))) {
    m_starButton->setPosition(169, 436);
    m_starButton->setTouchPriority(kButtonPriority);
    m_starButton->setName("starButton");
    m_starButton->addTargetWithActionForControlEvents(this, &CGCardDetailLayer::onBtnSkill,
                                                      zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
    AddStars(m_starButton, n, shown, FirstStarX(n, 104, 88, 28), 28, 32, 1, 1);
    m_dialog->addChild(m_starButton);
  }

  Drop(m_skillList);
  const std::vector<int> skills = definition.GetSkills(shown);
  // Counts the ids before they are looked up, so an id without a definition leaves spare room at
  // the end of the list. The height below never drops under the window's own.
  const int rows = static_cast<int>(skills.size()) + (inscriptionId != 0 ? 1 : 0);
  const float height = std::max(kListHeight, kRowHeight * static_cast<float>(rows) + 8);
  m_skillList = zivo::ScrollView::create(zivo::Size(kListWidth, kListHeight));
  if (m_skillList == nullptr) return;
  m_skillList->setContentSize(zivo::Size(kListWidth, height));
  m_skillList->setAnchorPoint(zivo::Vec2(0, 0));
  m_skillList->setPosition(12, 95);
  m_skillList->setTouchPriority(kButtonPriority);
  m_skillList->setDirection(zivo::ScrollView::E_DIRECTION_VERTICAL);
  m_skillList->setClippingToBounds(true);
  m_skillList->setName("skillList");
  AddSkillRows(m_skillList->getContainer(), skills, inscriptionId, height);
  // The offset is zero or negative and brings the top of the content to the top of the window:
  // content 100 taller than the window gets -100, so the first row shows at the start.
  m_skillList->setContentOffset(zivo::Vec2(0, kListHeight - height), false);
  m_dialog->addChild(m_skillList);
}

void CGCardDetailLayer::AddSkillRows(zivo::Node* content, const std::vector<int>& skills, int inscriptionId,
                                     float height) {
  // Counts the rows really placed, downwards from the top of the content; row r has its upper edge
  // at height - r * kRowHeight.
  int row = 0;
  for (int skillId : skills) {
    const cardbattle::CardSkill* skill = cardbattle::CardSkill::GetCardSkill(skillId);
    // The row is not advanced here, so the next skill closes the gap.
    if (skill == nullptr) continue;
    const float top = height - kRowHeight * static_cast<float>(row);
    const std::string suffix = std::to_string(row);
    if (zivo::Sprite* plate = zivo::Sprite::create("UI/CardDetail/jinengditu.png")) {
      plate->setAnchorPoint(zivo::Vec2(0, 0));
      plate->setScaleX(1.1f);
      plate->setScaleY(1.2f);
      // The plate is anchored at its lower left and stretched by 1.2, so a plate 50 high goes to
      // top - 60 and its upper edge meets the top of the row.
      plate->setPosition(6, top - 1.2f * plate->getContentSize().height);
      plate->setName("skillPlate" + suffix);
      content->addChild(plate);
    }
    if (zivo::LabelTTF* name = MakeLabel(skill->m_name, 30, zivo::E_ALIGN_LEFT)) {
      name->setAnchorPoint(zivo::Vec2(0, 0));
      name->setPosition(14, top - 8 - name->getContentSize().height);
      name->setName("skillName" + suffix);
      content->addChild(name);
    }
    if (CLabelRichText* text =
            CLabelRichText::create(skill->m_description, kFontName, 30, zivo::Size(488, 93))) {
      text->setAnchorPoint(zivo::Vec2(0, 0));
      // 101 is the box height of 93 plus a margin of 8, which puts the upper edge of the text
      // level with that of the name.
      text->setPosition(105, top - 101);
      text->setName("skillText" + suffix);
      content->addChild(text);
    }
    ++row;
  }
  // An id of 0 means no inscription. Otherwise its row follows the last skill placed, as `row`
  // carries on from the loop.
  const cardbattle::CardSkill* inscription =
      inscriptionId != 0 ? cardbattle::CardSkill::GetCardSkill(inscriptionId) : nullptr;
  if (inscription == nullptr) return;
  const float top = height - kRowHeight * static_cast<float>(row);
  if (zivo::Node* plate = CGInscriptionNamePlate::GetSkillNameSprite(inscriptionId)) {
    const zivo::Size& size = plate->getContentSize();
    plate->setAnchorPoint(zivo::Vec2(0, 0));
    plate->setScaleX(1.1f);
    plate->setScaleY(1.2f);
    // The factors are half of the scales 1.1 and 1.2, so a plate of 100 by 50 is put at x 61 and y
    // top - 30.
    plate->setPosition(0.55f * size.width + 6, top - 0.6f * size.height);
    plate->setName("inscriptionPlate");
    content->addChild(plate);
  }
  if (CLabelRichText* text =
          CLabelRichText::create(inscription->m_description, kFontName, 30, zivo::Size(488, 93))) {
    text->setAnchorPoint(zivo::Vec2(0, 0));
    text->setPosition(105, top - 101);
    text->setName("inscriptionText");
    content->addChild(text);
  }
}
