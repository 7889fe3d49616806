/*
 * Runs three switches whose values live outside the layer: music and sound in CGUserConfig, the
 * automatic mode in UserDefault. init builds the rows with the off picture, and onEnter then
 * paints each switch from its stored value. A click reads the stored value again, flips it, stores
 * it and repaints. The layer keeps no copy of a value, so a change made elsewhere shows on the
 * next entry.
 */
#include "account/menu/CGConfigLayer.h"

#include "core/config/CGUserConfig.h"
#include "core/sound/CGSoundManager.h"
#include "engine/base/Create.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/text/TextString.h"
#include "ui/widget/CGControlButton.h"

namespace {

const zivo::Color3B kCaptionColor(78, 45, 4);

// Without a config instance both flags stay true, so both switches show on and a first click turns
// one off.
void CurrentSound(bool& music, bool& sound) {
  music = sound = true;
  if (const CGUserConfig* config = CGUserConfig::GetInstance()) config->GetSound(music, sound);
}

// Music and sound are stored as a pair, so a caller has to pass the current value of the one it
// leaves alone.
void StoreSound(bool music, bool sound) { CGUserConfig::Create()->SetSound(music, sound); }

bool CurrentAuto() { return zivo::UserDefault::getInstance()->getBoolForKey(CGConfigLayer::kAutoKey, false); }

}  // namespace

CGConfigLayer* CGConfigLayer::create() {
  auto* layer = new CGConfigLayer();
  return zivo::finishCreate(layer, layer->init());
}

bool CGConfigLayer::init() {
  if (!CGReturnLayer::init()) return false;
  m_music = AddRow(660, "SETTING_MUSIC_LABEL", &CGConfigLayer::onClickMusic, "musicSwitch");
  m_sound = AddRow(540, "SETTING_SOUND_LABEL", &CGConfigLayer::onClickSound, "soundSwitch");
  m_auto = AddRow(420, "SETTING_AUTO_LABEL", &CGConfigLayer::onClickAuto, "autoSwitch");
  // A row without its button makes init fail, while a missing bar picture or caption only leaves a
  // gap in the row.
  return m_music && m_sound && m_auto;
}

CGControlButton* CGConfigLayer::AddRow(float y, const char* caption,
                                       void (CGConfigLayer::*handler)(zivo::Ref*, unsigned),
                                       const char* name) {
  if (zivo::Sprite* bar = zivo::Sprite::create("UI/BonusMenu/BonusBar.png")) {
    bar->setPosition(320, y);
    addChild(bar);
  }
  if (zivo::LabelTTF* label = zivo::LabelTTF::create(TextString::GetTextString(caption), kFontName, 48)) {
    label->setHorizontalAlignment(zivo::E_ALIGN_LEFT);
    label->setAnchorPoint(zivo::Vec2(0, 0.5f));
    label->setPosition(80, y);
    label->setColor(kCaptionColor);
    addChild(label);
  }
  // The off picture holds the place until onEnter paints the stored value.
  CGControlButton* button = CGControlButton::CreateWithImages(kOffImage, kOffImage, kOffImage);
  if (!button) return nullptr;
  button->setAnchorPoint(zivo::Vec2(0, 0.5f));
  button->setPosition(450, y);
  button->setName(name);
  button->addTargetWithActionForControlEvents(this, handler, zivo::E_CONTROL_EVENT_TOUCH_UP_INSIDE);
  addChild(button);
  return button;
}

void CGConfigLayer::onEnter() {
  CGReturnLayer::onEnter();
  bool music = true;
  bool sound = true;
  CurrentSound(music, sound);
  UpdateMusic(music);
  UpdateSound(sound);
  UpdateAuto(CurrentAuto());
}

// Gives all four control states the same picture, so a press or a disabled button still shows the
// stored value. Each state gets a sprite of its own; if one cannot be created, that state keeps
// its earlier picture.
void CGConfigLayer::ShowSwitch(CGControlButton* button, bool on) {
  if (!button) return;
  const char* image = on ? kOnImage : kOffImage;
  for (zivo::ControlState state : {zivo::E_CONTROL_STATE_NORMAL, zivo::E_CONTROL_STATE_HIGHLIGHTED,
                                   zivo::E_CONTROL_STATE_SELECTED, zivo::E_CONTROL_STATE_DISABLED}) {
    if (zivo::Scale9Sprite* picture = zivo::Scale9Sprite::create(image))
      button->setBackgroundSpriteForState(picture, state);
  }
}

void CGConfigLayer::UpdateMusic(bool on) { ShowSwitch(m_music, on); }
void CGConfigLayer::UpdateSound(bool on) { ShowSwitch(m_sound, on); }
void CGConfigLayer::UpdateAuto(bool on) { ShowSwitch(m_auto, on); }

// Sound is read only to be written back: with music on and sound off, a click stores off and off,
// and the next one on and off.
void CGConfigLayer::onClickMusic(zivo::Ref*, unsigned) {
  bool music = true;
  bool sound = true;
  CurrentSound(music, sound);
  music = !music;
  StoreSound(music, sound);
  UpdateMusic(music);
  // The new value takes effect at once; without a sound manager it is still stored and shown.
  if (CGSoundManager* player = CGSoundManager::GetInstance()) {
    if (music) {
      player->PlayBGM(0, true);
    } else {
      player->StopBGM();
    }
  }
}

void CGConfigLayer::onClickSound(zivo::Ref*, unsigned) {
  bool music = true;
  bool sound = true;
  CurrentSound(music, sound);
  sound = !sound;
  StoreSound(music, sound);
  UpdateSound(sound);
}

// A key not stored yet reads as false, so the first click stores true.
void CGConfigLayer::onClickAuto(zivo::Ref*, unsigned) {
  const bool on = !CurrentAuto();
  zivo::UserDefault::getInstance()->setBoolForKey(kAutoKey, on);
  UpdateAuto(on);
}
