/*
 * Supplies the backdrop, the name and gender widgets and the local name check to screens that
 * derive from it. A derived screen calls AddBackdrop and AddNamePad while it builds itself, and
 * its onCreate asks CheckName for the name before sending anything. The gender is not stored in a
 * field of its own: the enabled state of the male button is the only record, written by Choose and
 * read by IsMaleChosen. The widget pointers are not cleared here, except the backdrop's, so the
 * derived screen resets the others when it removes its panel.
 */
#include "account/firstrun/CGRoleNameLayer.h"

#include "account/firstrun/CGCloudBackdrop.h"
#include "account/firstrun/CGRoleNameCheck.h"
#include "core/message/PackageMessageReturn.h"
#include "core/table/CGPlayerRandomName.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"
#include "ui/widget/VqCursorTextField.h"

namespace {

constexpr const char* kFont = "Thonburi";
constexpr float kFontSize = 30;
const zivo::Color3B kCaptionColour(250, 242, 196);

// Returns null when the button cannot be created; the callers test for that, so one missing button
// does not stop the rest of the pad.
CGControlButton* AddButton(zivo::Node* panel, const char* name, const std::string& normal,
                           const std::string& pressed, const std::string& disabled,
                           const zivo::Vec2& position) {
  CGControlButton* button = CGControlButton::CreateWithImages(normal, pressed, disabled);
  if (!button) return nullptr;
  button->setName(name);
  button->setPosition(position);
  panel->addChild(button);
  return button;
}

}  // namespace

bool CGRoleNameLayer::init() {
  if (!CGScreenLayer::init()) return false;
  // The name table is loaded here because AddNamePad draws a random name from it as soon as the
  // pad is built.
  CGPlayerRandomName::Create()->Load();
  return true;
}

void CGRoleNameLayer::AddBackdrop() {
  if (!(m_background = CGCloudBackdrop::create(true))) return;
  addChild(m_background);
  m_background->OnCloudsEnd(this, &CGRoleNameLayer::EndYunAnimation);
}

// Also resets the pointer, so a late EndYunAnimation finds null and a second call does nothing.
void CGRoleNameLayer::RemoveBackdrop() {
  if (m_background) m_background->removeFromParentAndCleanup(true);
  m_background = nullptr;
}

void CGRoleNameLayer::AddCaption(zivo::Node* panel, const char* key, const zivo::Vec2& position) {
  zivo::LabelTTF* caption = zivo::LabelTTF::create(TextString::GetTextString(key), kFont, kFontSize);
  if (!caption) return;
  caption->setColor(kCaptionColour);
  // With the anchor on the right edge, a longer translated caption grows to the left, away from
  // the input field beside it.
  caption->setAnchorPoint(zivo::Vec2(1, 0.5f));
  caption->setPosition(position);
  panel->addChild(caption, 1);
}

// The panel must exist already, as every widget becomes its child and the coordinates are relative
// to it.
void CGRoleNameLayer::AddNamePad(zivo::Node* panel, float nameY, const zivo::Vec2& okPosition) {
  // The third image is the disabled state, which here is the look of the chosen gender, since
  // Choose disables the button that was picked.
  m_maleButton = AddButton(panel, "maleButton", "UI/Common/nan2.png", "UI/Common/nan2.png",
                           "UI/Common/nan1.png", zivo::Vec2(236, 380));
  m_femaleButton = AddButton(panel, "femaleButton", "UI/Common/nv2.png", "UI/Common/nv2.png",
                             "UI/Common/nv1.png", zivo::Vec2(425, 380));
  if (m_maleButton) {
    m_maleButton->addTargetWithActionForControlEvents(this, &CGRoleNameLayer::onClickMale,
                                                      zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  }
  if (m_femaleButton) {
    m_femaleButton->addTargetWithActionForControlEvents(this, &CGRoleNameLayer::onClickFemale,
                                                        zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  }
  AddCaption(panel, "PLAYER_NAME", zivo::Vec2(165, nameY));
  if (zivo::Sprite* field = zivo::Sprite::create("UI/StartMenu/InputBakShort.png")) {
    field->setPosition(329, nameY);
    panel->addChild(field);
  }
  m_nameField = VqCursorTextField::textFieldWithPlaceHolder(
      TextString::GetTextString("INPUT_PLAYER_NAME_TIP"), kFont, kFontSize);
  if (m_nameField) {
    m_nameField->setName("nameField");
    m_nameField->setPosition(329, nameY);
    m_nameField->setDesignedSize(zivo::Size(260, 40));
    // This limit of 24 does not replace the name check: CheckName still refuses more than 8
    // characters.
    m_nameField->setLimitNum(kNameCharacterLimit);
    m_nameField->setColor(zivo::Color3B(0, 0, 0));
    panel->addChild(m_nameField);
  }
  if (CGControlButton* random =
          AddButton(panel, "randomNameButton", "UI/StartMenu/suiji1.png", "UI/StartMenu/suiji2.png",
                    "UI/StartMenu/suiji1.png", zivo::Vec2(491, nameY))) {
    random->setAnchorPoint(zivo::Vec2(0, 0.5f));
    random->addTargetWithActionForControlEvents(this, &CGRoleNameLayer::onRandomName,
                                                zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  }
  if (CGControlButton* ok = AddButton(panel, "okButton", "UI/Common/OKBtn1.png", "UI/Common/OKBtn2.png",
                                      "UI/Common/OKBtn3.png", okPosition)) {
    ok->addTargetWithActionForControlEvents(this, &CGRoleNameLayer::onCreate,
                                            zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  }
  // Has to come last: it sets the state of both buttons and writes into the name field, and would
  // skip whichever of them did not exist yet.
  onClickMale(m_maleButton, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
}

// The chosen button is disabled and the other enabled, so only a change of gender can be tapped.
// Each choice also replaces the name in the field, even one the player typed.
void CGRoleNameLayer::Choose(bool male) {
  if (m_maleButton) m_maleButton->setEnabled(!male);
  if (m_femaleButton) m_femaleButton->setEnabled(male);
  FillRandomName(male);
}

void CGRoleNameLayer::FillRandomName(bool male) {
  const CGPlayerRandomName* names = CGPlayerRandomName::Create();
  if (m_nameField) m_nameField->setString(male ? names->GetRandomMaleName() : names->GetRandomFemaleName());
}

void CGRoleNameLayer::onClickMale(zivo::Ref*, unsigned) { Choose(true); }

void CGRoleNameLayer::onClickFemale(zivo::Ref*, unsigned) { Choose(false); }

void CGRoleNameLayer::onRandomName(zivo::Ref*, unsigned) { FillRandomName(IsMaleChosen()); }

// A missing male button counts as male. After Choose(false) the male button is enabled, so this
// returns false.
bool CGRoleNameLayer::IsMaleChosen() const { return !m_maleButton || !m_maleButton->isEnabled(); }

void CGRoleNameLayer::EndYunAnimation() {
  if (m_background) m_background->RestartClouds();
}

// The name is written to the argument even when it is refused, so callers must go by the result. A
// missing field gives an empty name, which does not pass.
bool CGRoleNameLayer::CheckName(std::string& name) const {
  name = m_nameField ? m_nameField->getString() : "";
  const int code = CGRoleNameCheck::Check(name);
  if (code == 0) return true;
  // The local code is wrapped in a reply object so that a refusal found here is shown by the same
  // scene display that takes server replies.
  PackageMessageReturn refusal;
  refusal.m_iReturnCode = code;
  if (LoginScene* scene = LoginScene::GetRunning()) scene->DefaultMessageError(&refusal);
  return false;
}
