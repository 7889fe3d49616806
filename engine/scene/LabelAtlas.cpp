/*
 * Draws text as a row of equal cells cut from one texture. Both create forms end in the character
 * map initWithString, which takes the texture, stores the cell geometry and passes the text to
 * setString; the property list form only gathers the arguments first. The node holds one reference
 * to the texture until it is destroyed. draw maps a byte to a cell by arithmetic, so nothing is
 * laid out in advance except the content size.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/base/Create.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/platform/PlistReader.h"
#include "engine/render/DrawColor.h"
#include "engine/render/Image.h"
#include "engine/render/QuadDraw.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace zivo {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharacter) {
  auto* label = new LabelAtlas();
  return finishCreate(label, label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharacter));
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& plistFile) {
  auto* label = new LabelAtlas();
  return finishCreate(label, label->initWithString(text, plistFile));
}

LabelAtlas::~LabelAtlas() { releaseAndClear(m_texture); }

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharacter) {
  // Positive cell sizes are a precondition of draw, which divides by them.
  if (!Node::init() || itemWidth <= 0 || itemHeight <= 0 || startCharacter < 0 || startCharacter > 255) {
    return false;
  }
  Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
  if (!texture) return false;
  assignRetained(m_texture, texture);
  m_itemWidth = itemWidth;
  m_itemHeight = itemHeight;
  m_startCharacter = startCharacter;
  setAnchorPoint(Vec2(0, 0));
  // The cell size must be stored before this call, because setString multiplies it by the byte
  // count: 3 bytes of 16 by 20 cells give a content size of 48 by 20.
  setString(text);
  return true;
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& plistFile) {
  Dictionary* description = PlistReader::readDictionaryFromFile(plistFile);
  if (!description) return false;
  std::string image = description->stringForKey("textureFilename");
  const String* width = description->valueForKey("itemWidth");
  const String* height = description->valueForKey("itemHeight");
  const String* first = description->valueForKey("firstChar");
  if (image.empty() || !width || !height || !first) {
    log("LabelAtlas: %s is no character map description", plistFile.c_str());
    return false;
  }
  size_t slash = plistFile.find_last_of('/');
  // "ui/digits.plist" gives "ui/", so the image is sought beside the list; a path without a slash
  // gives no prefix.
  std::string folder = slash == std::string::npos ? "" : plistFile.substr(0, slash + 1);
  return initWithString(text, folder + image, width->intValue(), height->intValue(), first->intValue());
}

void LabelAtlas::setString(const std::string& text) {
  m_text = text;
  setContentSize(Size(static_cast<float>(m_text.size() * m_itemWidth), static_cast<float>(m_itemHeight)));
}

void LabelAtlas::draw(const AffineTransform& nodeToWorld) {
  if (m_text.empty()) return;
  m_texture->markUsed(Director::getInstance()->getTotalTime());
  Renderer* renderer = Director::getInstance()->getRenderer();
  const Image* pixels = renderer->isDrawing() ? m_texture->getImage() : nullptr;
  if (!pixels) {
    renderer->countDraw();
    return;
  }
  // An image narrower than one cell gives 0 columns, which the loop tests before it divides by
  // columns.
  int columns = pixels->getWidth() / m_itemWidth;
  int rows = pixels->getHeight() / m_itemHeight;
  QuadDraw quad;
  quad.texture = pixels;
  quad.color = DrawColor::premultiplied(getDisplayedColor(), getDisplayedOpacity());
  float w = static_cast<float>(m_itemWidth), h = static_cast<float>(m_itemHeight);
  for (size_t i = 0; i < m_text.size(); ++i) {
    // The unsigned cast keeps bytes from 128 up positive where char is signed. With first
    // character 48 and 4 columns, byte 53 is cell 5: column 1, row 1.
    int cell = static_cast<unsigned char>(m_text[i]) - m_startCharacter;
    // Bytes before the first character or past the map's cells show nothing.
    if (cell < 0 || columns < 1 || cell / columns >= rows) continue;
    quad.source = Rect(static_cast<float>(cell % columns) * w, static_cast<float>(cell / columns) * h, w, h);
    quad.rect = Rect(static_cast<float>(i) * w, 0, w, h);
    renderer->drawQuad(quad, nodeToWorld);
  }
}

}  // namespace zivo
