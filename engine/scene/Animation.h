#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace zivo {

class SpriteFrame;

// Frames shown one after the other, each for a number of delay units (1 when added; add a frame again to
// show it longer). The frames are retained.
class Animation : public Ref {
 public:
  struct Frame {
    SpriteFrame* spriteFrame;
    float delayUnits;
  };

  static Animation* create();
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
  ~Animation() override;

  void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
  // The whole image as a frame; false (after a log line) when it cannot be loaded.
  bool addSpriteFrameWithFileName(const std::string& filename);
  // A frame of the sprite-frame cache; false when the cache has no such frame.
  bool addSpriteFrameWithFrameName(const std::string& frameName);

  const std::vector<Frame>& getFrames() const { return m_frames; }
  void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds > 0 ? seconds : 0; }
  float getDelayPerUnit() const { return m_delayPerUnit; }
  float getTotalDelayUnits() const { return m_totalDelayUnits; }
  // Seconds of one run.
  float getDuration() const { return m_totalDelayUnits * m_delayPerUnit; }
  void setLoops(unsigned loops) { m_loops = loops; }
  unsigned getLoops() const { return m_loops; }
  // Whether the sprite shows its frame from before when the animation ends.
  void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
  bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

 private:
  Animation() = default;

  std::vector<Frame> m_frames;
  float m_delayPerUnit = 0;
  float m_totalDelayUnits = 0;
  unsigned m_loops = 1;
  bool m_restoreOriginalFrame = false;
};

}  // namespace zivo
