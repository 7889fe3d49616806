#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "engine/base/RefMap.h"

namespace zivo {

class SpriteFrame;

// Sprite frames by name, filled from sprite sheets: a property list whose "frames" dictionary maps each
// frame name to its rectangle in the sheet's texture (see docs/engine.md for the keys). A sheet is read
// once; later adds of the same file keep the frames already held. Main thread only.
class SpriteFrameCache {
 public:
  static constexpr size_t kMaxFramesPerSheet = 4096;

  static SpriteFrameCache* getInstance();

  // The texture is the sheet's "metadata/textureFileName" (beside the plist), else the plist name with
  // ".png". False (after a log line) when the sheet or its texture cannot be read.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  SpriteFrame* spriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFramesFromFile(const std::string& plist);
  // Frames that only the cache holds.
  void removeUnusedSpriteFrames();
  void removeSpriteFrames();
  size_t getFrameCount() const { return m_frames.size(); }

 private:
  SpriteFrameCache() = default;
  bool load(const std::string& plist, const std::string* textureFile);

  RefMap<SpriteFrame> m_frames;
  std::map<std::string, std::set<std::string>> m_framesOfSheet;
};

}  // namespace zivo
