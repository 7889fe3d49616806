#pragma once

// What the root scene forwards to the animated background of screens 0 and 1; its layer class implements it.
class CGStartBackground {
 public:
  virtual ~CGStartBackground() = default;
  virtual void StartAnimation() = 0;
  virtual void EndAnimation() = 0;
  // True once its first animation has ended.
  virtual bool Animation1IsEnd() = 0;
};
