#pragma once

#include "ui/screen/CGReturnLayer.h"

class CGControlButton;

// The settings (49), behind the system menu: on/off switches for the background music and the sound effects,
// kept in the settings file, and for the battle's automatic mode, kept as the user-defaults boolean "auto".
// Node names for tests: "musicSwitch", "soundSwitch", "autoSwitch".
class CGConfigLayer : public CGReturnLayer {
 public:
  static constexpr int kScreenId = 49;
  static constexpr const char* kAutoKey = "auto";
  static constexpr const char* kOnImage = "UI/Common/kai1.png";
  static constexpr const char* kOffImage = "UI/Common/guan1.png";
  static constexpr const char* kFontName = "Thonburi";

  static CGConfigLayer* create();
  bool init() override;
  void onEnter() override;

  void UpdateMusic(bool on);
  void UpdateSound(bool on);
  void UpdateAuto(bool on);
  void onClickMusic(zivo::Ref* sender, unsigned event);
  void onClickSound(zivo::Ref* sender, unsigned event);
  void onClickAuto(zivo::Ref* sender, unsigned event);

  CGControlButton* GetMusicSwitch() const { return m_music; }
  CGControlButton* GetSoundSwitch() const { return m_sound; }
  CGControlButton* GetAutoSwitch() const { return m_auto; }

 private:
  CGConfigLayer() : CGReturnLayer(kScreenId, 48, "UI/Title/shezhi.png") {}
  CGControlButton* AddRow(float y, const char* caption, void (CGConfigLayer::*handler)(zivo::Ref*, unsigned),
                          const char* name);
  static void ShowSwitch(CGControlButton* button, bool on);

  CGControlButton* m_music = nullptr;
  CGControlButton* m_sound = nullptr;
  CGControlButton* m_auto = nullptr;
};
