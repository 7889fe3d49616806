/*
 * Creates labels and pictures and hands each one to Place, which anchors it, positions it and
 * attaches it to the parent. A node that could not be created comes back as null and nothing is
 * attached, so callers must test the result before using it.
 */
#include "world/story/CGStoryText.h"

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

namespace CGStoryText {

namespace {

// Templated so that each caller gets its own node type back and can go on styling it without a
// cast. The parent is used unchecked and must not be null.
template <class N>
N* Place(N* node, zivo::Node* parent, const zivo::Vec2& anchor, float x, float y) {
  if (!node) return nullptr;
  node->setAnchorPoint(anchor);
  node->setPosition(x, y);
  parent->addChild(node);
  return node;
}

}  // namespace

zivo::LabelTTF* AddLabel(zivo::Node* parent, const std::string& text, float size, const zivo::Color3B& colour,
                         const zivo::Vec2& anchor, float x, float y) {
  zivo::LabelTTF* label = Place(zivo::LabelTTF::create(text, kFontName, size), parent, anchor, x, y);
  if (label) label->setColor(colour);
  return label;
}

zivo::LabelBMFont* AddNumber(zivo::Node* parent, const std::string& text, const zivo::Color3B& colour,
                             const zivo::Vec2& anchor, float x, float y, float scale) {
  zivo::LabelBMFont* label = Place(zivo::LabelBMFont::create(text, kNumberFont), parent, anchor, x, y);
  // Colour and scale are set after attaching, so a failed label has to leave here.
  if (!label) return nullptr;
  label->setColor(colour);
  label->setScale(scale);
  return label;
}

zivo::Sprite* AddPicture(zivo::Node* parent, const std::string& image, const zivo::Vec2& anchor, float x,
                         float y) {
  return Place(zivo::Sprite::create(image), parent, anchor, x, y);
}

zivo::LabelTTF* AddTitle(zivo::Node* parent, const std::string& name) {
  zivo::LabelTTF* title =
      AddLabel(parent, name, 48, zivo::Color3B::white(), zivo::Vec2(0.5f, 0.5f), kTitleX, kTitleY);
  if (!title) return nullptr;
  title->enableShadow(zivo::Size(1, -1), 1, 0);
  title->setName("titleLabel");
  return title;
}

}  // namespace CGStoryText
