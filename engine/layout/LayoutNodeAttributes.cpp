/*
 * Turns the attribute strings of one XML element into setter calls on a scene node. Two tables map
 * attribute names to setters, and each setter pairs a text parser with a typed call, so a failed
 * cast or parse comes back as false and becomes an error text. Attributes of node kinds run in the
 * order the element lists them, the shared ones in the fixed order of their table. A failure stops
 * the work at once and leaves the node with the values set so far.
 */
#include "engine/layout/LayoutNodeAttributes.h"

#include <tinyxml.h>

#include <functional>
#include <map>

#include "engine/layout/LayoutText.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace zivo {

namespace {

using Setter = std::function<bool(Node*, const std::string&)>;

// Attributes that only choose how the node is made or placed.
bool isStructural(const std::string& name) {
  // These names pass the check for unknown attributes but have no setter. A new attribute of this
  // sort must be added here, or `apply` rejects the layout.
  return name == "class" || name == "z" || name == "tag" || name == "fnt" || name == "charMap";
}

// Accepts any value, because `setter` needs a parser even for plain strings. An empty attribute
// therefore sets an empty string.
bool text(const std::string& in, std::string& out) {
  out = in;
  return true;
}

// A null frame counts as a parse failure, so a missing image ends in the same kind of error as a
// malformed value.
bool imageFrame(const std::string& file, SpriteFrame*& out) {
  out = SpriteFrame::create(file);
  return out != nullptr;
}

// Relies on the shared frame cache, so the sheet that holds the frame has to be loaded before the
// attribute is applied.
bool cachedFrame(const std::string& name, SpriteFrame*& out) {
  out = SpriteFrameCache::getInstance()->spriteFrameByName(name);
  return out != nullptr;
}

// These range helpers can leave a rejected number in `out`: "0" is written, then refused. `setter`
// drops the parsed value on failure, so it does not reach the node.
bool positiveNumber(const std::string& in, float& out) { return LayoutText::number(in, out) && out > 0; }
bool nonNegativeNumber(const std::string& in, float& out) { return LayoutText::number(in, out) && out >= 0; }
bool nonNegativePair(const std::string& in, Vec2& out) {
  return LayoutText::pair(in, out) && out.x >= 0 && out.y >= 0;
}
// The range is tested before the opacity setter narrows the value to uint8_t, where 256 would wrap
// to 0.
bool opacity(const std::string& in, int& out) {
  return LayoutText::integer(in, out) && out >= 0 && out <= 255;
}

// A setter for nodes of kind T: parses the text into a V and hands it to `apply`.
template <class T, class V, class Parse, class Apply>
Setter setter(Parse parse, Apply apply) {
  // Both callables are captured by value because the setter outlives this call in a static table.
  // A node of another kind fails the cast and gives the same false as bad text, so `fontSize` on a
  // plain Sprite is an error, not ignored.
  return [parse, apply](Node* node, const std::string& value) {
    T* typed = dynamic_cast<T*>(node);
    V parsed{};
    if (!typed || !parse(value, parsed)) return false;
    apply(typed, parsed);
    return true;
  };
}

// The properties of node kinds, applied before the common ones; an attribute may serve several kinds.
const std::map<std::string, std::vector<Setter>>& kindSetters() {
  // Allocated once and never freed, so the map stays usable while other statics are destroyed at
  // exit.
  static const auto* setters = new std::map<std::string, std::vector<Setter>>{
      {"image",
       {setter<Sprite, SpriteFrame*>(imageFrame, [](Sprite* n, SpriteFrame* f) { n->setDisplayFrame(f); }),
        setter<Scale9Sprite, SpriteFrame*>(imageFrame,
                                           [](Scale9Sprite* n, SpriteFrame* f) { n->setSpriteFrame(f); })}},
      {"frame",
       {setter<Sprite, SpriteFrame*>(cachedFrame, [](Sprite* n, SpriteFrame* f) { n->setDisplayFrame(f); }),
        setter<Scale9Sprite, SpriteFrame*>(cachedFrame,
                                           [](Scale9Sprite* n, SpriteFrame* f) { n->setSpriteFrame(f); })}},
      {"insets",
       {setter<Scale9Sprite, Rect>(LayoutText::rect,
                                   [](Scale9Sprite* n, const Rect& r) { n->setCapInsets(r); })}},
      {"flipX", {setter<Sprite, bool>(LayoutText::flag, [](Sprite* n, bool f) { n->setFlipX(f); })}},
      {"flipY", {setter<Sprite, bool>(LayoutText::flag, [](Sprite* n, bool f) { n->setFlipY(f); })}},
      {"blend",
       {setter<Sprite, BlendFunc>(LayoutText::blend,
                                  [](Sprite* n, const BlendFunc& b) { n->setBlendFunc(b); }),
        setter<LayerColor, BlendFunc>(LayoutText::blend,
                                      [](LayerColor* n, const BlendFunc& b) { n->setBlendFunc(b); })}},
      {"text",
       {setter<LabelTTF, std::string>(text, [](LabelTTF* n, const std::string& t) { n->setString(t); }),
        setter<LabelBMFont, std::string>(text,
                                         [](LabelBMFont* n, const std::string& t) { n->setString(t); })}},
      {"font",
       {setter<LabelTTF, std::string>(text, [](LabelTTF* n, const std::string& t) { n->setFontName(t); })}},
      {"fontSize",
       {setter<LabelTTF, float>(positiveNumber, [](LabelTTF* n, float s) { n->setFontSize(s); })}},
      {"dimensions",
       {setter<LabelTTF, Vec2>(nonNegativePair,
                               [](LabelTTF* n, const Vec2& d) { n->setDimensions(Size(d.x, d.y)); })}},
      {"width",
       {setter<LabelBMFont, float>(nonNegativeNumber, [](LabelBMFont* n, float w) { n->setWidth(w); })}},
      {"align",
       {setter<LabelTTF, TextHAlignment>(LayoutText::alignment,
                                         [](LabelTTF* n, TextHAlignment a) { n->setHorizontalAlignment(a); }),
        setter<LabelBMFont, TextHAlignment>(LayoutText::alignment,
                                            [](LabelBMFont* n, TextHAlignment a) { n->setAlignment(a); })}},
  };
  return *setters;
}

// The properties of every node, in the order they are applied.
const std::vector<std::pair<std::string, Setter>>& commonSetters() {
  // A vector, not a map, because the order decides which setter has the last word when two touch
  // the same state.
  static const auto* setters = new std::vector<std::pair<std::string, Setter>>{
      {"name", setter<Node, std::string>(text, [](Node* n, const std::string& t) { n->setName(t); })},
      {"ignoreAnchor",
       setter<Node, bool>(LayoutText::flag, [](Node* n, bool f) { n->ignoreAnchorPointForPosition(f); })},
      {"anchor", setter<Node, Vec2>(LayoutText::pair, [](Node* n, const Vec2& a) { n->setAnchorPoint(a); })},
      {"position", setter<Node, Vec2>(LayoutText::pair, [](Node* n, const Vec2& p) { n->setPosition(p); })},
      {"scale", setter<Node, Vec2>(LayoutText::scale,
                                   [](Node* n, const Vec2& s) {
                                     n->setScaleX(s.x);
                                     n->setScaleY(s.y);
                                   })},
      {"rotation", setter<Node, float>(LayoutText::number, [](Node* n, float r) { n->setRotation(r); })},
      {"visible", setter<Node, bool>(LayoutText::flag, [](Node* n, bool v) { n->setVisible(v); })},
      {"color", setter<Node, Color3B>(LayoutText::color, [](Node* n, const Color3B& c) { n->setColor(c); })},
      {"opacity", setter<Node, int>(opacity, [](Node* n, int o) { n->setOpacity(static_cast<uint8_t>(o)); })},
      {"size", setter<Node, Vec2>(nonNegativePair,
                                  [](Node* n, const Vec2& s) { n->setContentSize(Size(s.x, s.y)); })},
  };
  return *setters;
}

// `apply` asks this first, so that a misspelt attribute fails instead of being skipped.
bool known(const std::string& name) {
  if (isStructural(name) || kindSetters().count(name)) return true;
  for (const auto& entry : commonSetters()) {
    if (entry.first == name) return true;
  }
  return false;
}

}  // namespace

bool LayoutNodeAttributes::apply(Node* node, const TiXmlElement& element, std::string& error) {
  // This pass checks every name but applies just the kind attributes. Checking and applying are
  // interleaved, so an unknown name late in the element is found after earlier attributes have
  // changed the node.
  for (const TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
    if (!known(a->NameTStr())) {
      error = "unknown attribute " + a->NameTStr();
      return false;
    }
    auto kind = kindSetters().find(a->NameTStr());
    if (kind == kindSetters().end()) continue;
    bool applied = false;
    // The setter is called before `applied` is read, so `||` cannot skip it and each setter gets
    // its turn. One success is enough: for `text` on a LabelBMFont the LabelTTF setter fails, the
    // next one succeeds and the result is true.
    for (const Setter& set : kind->second) applied = set(node, a->ValueStr()) || applied;
    if (!applied) {
      error = "bad " + a->NameTStr() + " \"" + a->ValueStr() + "\"";
      return false;
    }
  }
  for (const auto& entry : commonSetters()) {
    // An absent attribute gives null and leaves the node's own value alone. A present but empty
    // one is still parsed, so an empty `position` is an error.
    const std::string* value = element.Attribute(entry.first);
    if (value && !entry.second(node, *value)) {
      error = "bad " + entry.first + " \"" + *value + "\"";
      return false;
    }
  }
  return true;
}

bool LayoutNodeAttributes::placement(const TiXmlElement& element, int& zOrder, int& tag, std::string& error) {
  // The defaults go in first and the integer parser writes only on success, so an absent attribute
  // leaves its default for the caller.
  zOrder = 0;
  tag = Node::kInvalidTag;
  const std::string* z = element.Attribute(std::string("z"));
  const std::string* t = element.Attribute(std::string("tag"));
  if (z && !LayoutText::integer(*z, zOrder)) {
    error = "bad z \"" + *z + "\"";
    return false;
  }
  if (t && !LayoutText::integer(*t, tag)) {
    error = "bad tag \"" + *t + "\"";
    return false;
  }
  return true;
}

}  // namespace zivo
