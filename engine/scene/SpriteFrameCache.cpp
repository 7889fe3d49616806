/*
 * Reads sprite sheets into a map of named frames and remembers which names each sheet brought in.
 * Both add functions go through load, which reads the property list, finds the texture, then
 * checks and stores the frames one by one. The record per sheet stops a second read and tells
 * removeSpriteFramesFromFile what to drop, so code that removes frames must keep the two maps in
 * step where a sheet should become loadable again.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <cstdio>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace zivo {

namespace {

// "{x,y}" and "{{x,y},{w,h}}", the forms of points, sizes and rects in sprite sheets.
bool parsePair(const std::string& text, float& a, float& b) {
  // Catches text after the closing brace: "{3,4} x" converts three items instead of two and is
  // refused. The outputs may already be overwritten when the answer is false.
  char tail = 0;
  return std::sscanf(text.c_str(), " { %f , %f } %c", &a, &b, &tail) == 2;
}

bool parseRect(const std::string& text, Rect& rect) {
  float x, y, w, h;
  char tail = 0;
  if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } } %c", &x, &y, &w, &h, &tail) != 4)
    return false;
  // Assigned only after all four numbers were read, so a failed parse leaves the caller's rect
  // alone.
  rect = Rect(x, y, w, h);
  return true;
}

float number(const Dictionary* d, const char* key) {
  return d->valueForKey(key) ? d->valueForKey(key)->floatValue() : 0;
}

// One frame description in either the plain-number form or the string form.
bool readFrame(const Dictionary* d, Rect& rect, bool& rotated, Vec2& offset, Size& original) {
  rotated = false;
  // The "frame" key selects the string form; without it the plain-number keys are read, and
  // missing ones count as 0.
  if (d->valueForKey("frame")) {
    if (!parseRect(d->stringForKey("frame"), rect)) return false;
    // Defaults for absent keys: a centred frame whose untrimmed size is the rect's own size.
    float ox = 0, oy = 0, sw = rect.size.width, sh = rect.size.height;
    if (d->valueForKey("offset") && !parsePair(d->stringForKey("offset"), ox, oy)) return false;
    if (d->valueForKey("sourceSize") && !parsePair(d->stringForKey("sourceSize"), sw, sh)) return false;
    rotated = d->valueForKey("rotated") && d->valueForKey("rotated")->boolValue();
    offset = Vec2(ox, oy);
    original = Size(sw, sh);
  } else {
    rect = Rect(number(d, "x"), number(d, "y"), number(d, "width"), number(d, "height"));
    offset = Vec2(number(d, "offsetX"), number(d, "offsetY"));
    original = Size(number(d, "originalWidth"), number(d, "originalHeight"));
    if (original.width <= 0 || original.height <= 0) original = rect.size;
  }
  return rect.size.width > 0 && rect.size.height > 0 && original.width > 0 && original.height > 0;
}

// The rect keeps the unrotated size, so a rotated 60 by 30 frame covers 30 by 60 texels. At x =
// 100 in a texture 140 wide it ends at 130 and fits, while unrotated it would end at 160.
bool fitsTexture(const Rect& rect, bool rotated, const Texture2D* texture) {
  float w = rotated ? rect.size.height : rect.size.width;
  float h = rotated ? rect.size.width : rect.size.height;
  return rect.origin.x >= 0 && rect.origin.y >= 0 && rect.origin.x + w <= texture->getPixelsWide() &&
         rect.origin.y + h <= texture->getPixelsHigh();
}

// Keeps the slash, so the result can be put straight before a file name: "ui/menu.plist" gives
// "ui/", and a bare name gives an empty string.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  // Never deleted, so the cache still exists while other static objects are destroyed at exit.
  static SpriteFrameCache* cache = new SpriteFrameCache();
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return load(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  return load(plist, &textureFile);
}

bool SpriteFrameCache::load(const std::string& plist, const std::string* textureFile) {
  // A recorded sheet is not read again, even when another texture file is given.
  if (m_framesOfSheet.count(plist)) return true;
  Dictionary* sheet = PlistReader::readDictionaryFromFile(plist);
  Dictionary* frames = sheet ? sheet->dictionaryForKey("frames") : nullptr;
  if (!frames) {
    log("SpriteFrameCache: %s is no sprite sheet", plist.c_str());
    return false;
  }
  if (frames->count() > kMaxFramesPerSheet) {
    log("SpriteFrameCache: %s has more than %zu frames", plist.c_str(), kMaxFramesPerSheet);
    return false;
  }
  std::string texturePath;
  if (textureFile) {
    texturePath = *textureFile;
  } else if (Dictionary* metadata = sheet->dictionaryForKey("metadata");
             metadata && !metadata->stringForKey("textureFileName").empty()) {
    texturePath = folderOf(plist) + metadata->stringForKey("textureFileName");
  } else {
    // Swaps the extension: "ui/menu.plist" becomes "ui/menu.png".
    size_t dot = plist.find_last_of('.');
    texturePath = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
  }
  Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
  if (!texture) {
    log("SpriteFrameCache: no texture %s for %s", texturePath.c_str(), plist.c_str());
    return false;
  }
  // Recorded only once the texture is there, so a failed load can be tried again. Frames skipped
  // below do not undo the record or the true result.
  std::set<std::string>& names = m_framesOfSheet[plist];
  for (const auto& entry : *frames) {
    auto* description = dynamic_cast<const Dictionary*>(entry.second);
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    if (!description || !readFrame(description, rect, rotated, offset, original) ||
        !fitsTexture(rect, rotated, texture)) {
      log("SpriteFrameCache: frame %s of %s is malformed", entry.first.c_str(), plist.c_str());
      continue;
    }
    // The first holder of a name wins. The name is not listed under this sheet, so removing this
    // sheet leaves that frame in place.
    if (m_frames.contains(entry.first)) continue;
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect, rotated, offset, original), entry.first);
    names.insert(entry.first);
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  m_frames.set(name, frame);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const { return m_frames.get(name); }

// The sheet's record stays, so adding the same sheet again does not bring the frame back while
// that record exists.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { m_frames.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  auto sheet = m_framesOfSheet.find(plist);
  if (sheet == m_framesOfSheet.end()) return;
  for (const std::string& name : sheet->second) removeSpriteFrameByName(name);
  m_framesOfSheet.erase(sheet);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  m_frames.eraseUnused();
  // A sheet whose frames were dropped may be read again.
  for (auto sheet = m_framesOfSheet.begin(); sheet != m_framesOfSheet.end();) {
    bool complete = true;
    // One missing frame is enough to forget the sheet; its surviving frames stay in the cache and
    // are kept when the sheet is read again.
    for (const std::string& name : sheet->second) complete = complete && m_frames.contains(name);
    // erase returns the next iterator, as the erased one can no longer be advanced.
    sheet = complete ? std::next(sheet) : m_framesOfSheet.erase(sheet);
  }
}

void SpriteFrameCache::removeSpriteFrames() {
  m_frames.clear();
  m_framesOfSheet.clear();
}

}  // namespace zivo
