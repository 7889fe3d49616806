#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Create.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

// Base of the placeholder nodes that the scene-editor layouts name: an empty sprite that fills itself from
// the game state while the layout is read (in `init`) and may show one content child. A sprite's opacity does
// not reach its children, so each class says which nodes a fade of the layout reaches.
class CGCCBNode : public zivo::Sprite {
 public:
  enum Fade {
    E_FADE_OWN = 0,               // the node itself only (the sprite's own rule)
    E_FADE_CONTENT = 1,           // the content child only, when there is one
    E_FADE_OWN_AND_CONTENT = 2,   // the node and its content child
    E_FADE_OWN_AND_CHILDREN = 3,  // the node and every child
  };

  void setOpacity(uint8_t opacity) override;
  zivo::Node* GetContent() const { return m_content; }
  Fade GetFade() const { return m_fade; }

  // Adds `content` (null: nothing) as the content child at `position`; answers it.
  zivo::Node* SetContent(zivo::Node* content, const zivo::Vec2& position);
  // The picture as the content child, or null (logged) when the file is missing.
  zivo::Sprite* SetPicture(const std::string& path, const zivo::Vec2& position);

 protected:
  explicit CGCCBNode(Fade fade = E_FADE_OWN) : m_fade(fade) {}

 private:
  Fade m_fade;
  zivo::Node* m_content = nullptr;
};

// The `create()` of a placeholder class: construct, `init`, autorelease; null when `init` fails.
template <class Derived, class Base = CGCCBNode>
class CGCCBNodeFor : public Base {
 public:
  static Derived* create() {
    auto* node = new Derived();
    return zivo::finishCreate(node, node->init());
  }

 protected:
  using Base::Base;
};
