/*
 * Draws an image as up to nine quads, so that a sprite can stretch while its corners keep their
 * size as long as they fit. The create functions turn a file, frame or frame name into a
 * SpriteFrame and pass it to initWithSpriteFrame, which sets the frame before the insets because
 * default insets come from the frame's original size. On each draw, Spans cuts both axes into
 * matching source and target lengths, and the grid loop pairs them cell by cell.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Renderer.h"
#include "engine/render/DrawColor.h"
#include "engine/render/QuadDraw.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"

namespace zivo {

namespace {

// Three spans of one axis: the two caps keep their size, the middle takes the rest; caps that do not fit
// shrink in proportion.
struct Spans {
  float source[3];
  float target[3];

  // With whole 90 and insets of 30 and 30, a preferred 200 gives targets 30, 140, 30. A preferred
  // 40 is less than the caps' 60, so both shrink by 40/60 and the targets are 20, 0, 20.
  Spans(float whole, float capStart, float capMiddle, float preferred) {
    float start = std::clamp(capStart, 0.0f, whole);
    // The upper bound is what start left over, so the three sources add up to whole. The whole
    // must not be negative, as std::clamp needs ordered bounds.
    float middle = std::clamp(capMiddle, 0.0f, whole - start);
    float end = whole - start - middle;
    source[0] = start, source[1] = middle, source[2] = end;
    float caps = start + end;
    float shrink = caps > preferred && caps > 0 ? preferred / caps : 1;
    target[0] = start * shrink;
    target[2] = end * shrink;
    target[1] = std::max(0.0f, preferred - target[0] - target[2]);
  }
};

}  // namespace

Scale9Sprite* Scale9Sprite::create() {
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename) {
  return createWithSpriteFrame(SpriteFrame::create(filename), Rect());
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& rect, const Rect& capInsets) {
  // An empty rect stands for the whole image, so callers can give insets without knowing the
  // image's size.
  bool wholeImage = rect.size.width <= 0 || rect.size.height <= 0;
  return createWithSpriteFrame(
      wholeImage ? SpriteFrame::create(filename) : SpriteFrame::create(filename, rect), capInsets);
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& filename) {
  return createWithSpriteFrame(SpriteFrame::create(filename), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) return nullptr;
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
  if (!frame) log("Scale9Sprite: no sprite frame named %s", frameName.c_str());
  return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite::~Scale9Sprite() { releaseAndClear(m_frame); }

bool Scale9Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  // The qualified call runs this class's init even when a subclass overrides it.
  if (!frame || !Scale9Sprite::init()) return false;
  setSpriteFrame(frame);
  setCapInsets(capInsets);
  return true;
}

// Resets the content size to the frame's original size, so a preferred size has to be set
// afterwards; the insets stay as they were.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  assignRetained(m_frame, frame);
  m_originalSize = frame->getOriginalSize();
  setContentSize(m_originalSize);
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
  if (insets.size.width > 0 && insets.size.height > 0) {
    m_capInsets = insets;
  } else {
    m_capInsets = Rect(m_originalSize.width / 3, m_originalSize.height / 3, m_originalSize.width / 3,
                       m_originalSize.height / 3);
  }
}

void Scale9Sprite::draw(const AffineTransform& nodeToWorld) {
  if (!m_frame) return;
  Texture2D* texture = m_frame->getTexture();
  // Marked before the drawing check, so the texture counts as used even when the draw is only
  // counted.
  texture->markUsed(Director::getInstance()->getTotalTime());
  Renderer* renderer = Director::getInstance()->getRenderer();
  const Image* pixels = renderer->isDrawing() ? texture->getImage() : nullptr;
  if (!pixels) {
    renderer->countDraw();
    return;
  }
  // The frame is cut in its own orientation, top-left origin; rows are drawn from the top down.
  const Rect& frame = m_frame->getRect();
  Size preferred = getContentSize();
  Spans columns(frame.size.width, m_capInsets.origin.x, m_capInsets.size.width, preferred.width);
  Spans rows(frame.size.height, m_capInsets.origin.y, m_capInsets.size.height, preferred.height);
  QuadDraw quad;
  quad.texture = pixels;
  quad.rotated = m_frame->isRotated();
  quad.color = DrawColor::premultiplied(getDisplayedColor(), getDisplayedOpacity());
  float sourceY = 0, targetTop = preferred.height;
  for (int row = 0; row < 3; ++row) {
    float sourceX = 0, targetX = 0;
    for (int column = 0; column < 3; ++column) {
      float w = columns.source[column], h = rows.source[row];
      // Empty cells are skipped, but the offsets below still advance past them.
      if (w > 0 && h > 0 && columns.target[column] > 0 && rows.target[row] > 0) {
        // A rotated frame lies turned in the texture: its x runs down, its y runs right to left.
        quad.source = quad.rotated ? Rect(frame.origin.x + frame.size.height - sourceY - h,
                                          frame.origin.y + sourceX, w, h)
                                   : Rect(frame.origin.x + sourceX, frame.origin.y + sourceY, w, h);
        // The rect starts at its lower edge: with a preferred height of 100 and row targets 30,
        // 40, 30, y is 70, then 30, then 0.
        quad.rect = Rect(targetX, targetTop - rows.target[row], columns.target[column], rows.target[row]);
        renderer->drawQuad(quad, nodeToWorld);
      }
      sourceX += w;
      targetX += columns.target[column];
    }
    sourceY += rows.source[row];
    targetTop -= rows.target[row];
  }
}

}  // namespace zivo
