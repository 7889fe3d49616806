#pragma once

#include <string>

#include "core/app/Zivo2dPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace zivo {
class LabelBMFont;
}

// A bitmap-font number that rolls to a new value over kRollFrames frames instead of jumping, and can float a
// label with the difference beside it (UseChangeEffect). The label is right-aligned at the node's origin.
class CLabelNumber : public zivo::Node {
 public:
  static constexpr int kRollFrames = 60;
  // Frames longer than this take two roll steps, so a roll keeps its length in time.
  static constexpr float kCatchUpFrameTime = 0.033f;
  static constexpr int kChangeLabelZOrder = 500;
  static constexpr float kChangeOffsetX = -50;
  static constexpr float kChangeStartScale = 1.2f;

  static CLabelNumber* create(const char* fontFile);
  ~CLabelNumber() override;

  virtual void exec(float dt);
  virtual void ShowChangeNumber(int delta);
  virtual bool initWithFontFile(const char* fontFile);
  virtual void updateColor() {}
  virtual void clearEffect();
  void setOpacity(uint8_t opacity) override;
  void onExit() override;

  // Answers the change (new value - previous value, 0 when unchanged). Negative values show 0.
  int SetNumber(int value, bool immediate, bool asMaximum);
  // The floating change label: made once in `parent` at z 500 (font: the number's unless given).
  void UseChangeEffect(zivo::Node* parent, const zivo::Vec2& position, float scale, const char* fontFile);

  int GetNumber() const { return m_number; }
  int GetMaxNumber() const { return m_maxNumber; }
  float GetShowNumber() const { return m_showNumber; }
  int GetRollFrames() const { return m_rollFrames; }
  zivo::LabelBMFont* GetLabel() const { return m_label; }
  zivo::LabelBMFont* GetChangeLabel() const { return m_changeLabel.get(); }

 protected:
  CLabelNumber();
  template <class T>
  static T* CreateAs(const char* fontFile) {
    auto* label = new T();
    if (label->initWithFontFile(fontFile)) {
      label->autorelease();
      return label;
    }
    label->release();
    return nullptr;
  }
  // The change label's text and colour for a change; nothing when there was no previous value or no label.
  void ShowChange(int delta, const zivo::Color3B& gain, const zivo::Color3B& loss);
  // One roll frame; answers the frames left after the step, or -1 when not rolling.
  int RollStep(float dt);
  // Rising motion of the change label over `span` frames, `framesLeft` being the frames still to roll.
  void RaiseChangeLabel(int framesLeft, float span);

  int m_number = 0;
  int m_maxNumber = 0;
  float m_showNumber = 0;
  int m_rollFrames = 0;
  float m_rollStep = 0;
  zivo::Vec2 m_changePos;
  float m_changeScale = kChangeStartScale;
  zivo::LabelBMFont* m_label = nullptr;
  Zivo2dPtr<zivo::LabelBMFont> m_changeLabel;
  std::string m_changeFont;
};
