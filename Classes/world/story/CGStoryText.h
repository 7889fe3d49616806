#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Vec2.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

// Labels and pictures of the story screens, each added to a parent at a place with an anchor.
namespace CGStoryText {

constexpr const char* kFontName = "Thonburi";
constexpr const char* kNumberFont = "fonts/number1.fnt";
constexpr float kTitleX = 320;
constexpr float kTitleY = 793;

// A "Thonburi" label; null when it cannot be made.
zivo::LabelTTF* AddLabel(zivo::Node* parent, const std::string& text, float size, const zivo::Color3B& colour,
                         const zivo::Vec2& anchor, float x, float y);
// A "fonts/number1.fnt" label.
zivo::LabelBMFont* AddNumber(zivo::Node* parent, const std::string& text, const zivo::Color3B& colour,
                             const zivo::Vec2& anchor, float x, float y, float scale = 1);
// A picture; null (logged by the engine) when the file is missing.
zivo::Sprite* AddPicture(zivo::Node* parent, const std::string& image, const zivo::Vec2& anchor, float x,
                         float y);
// The title of a level, field or campaign screen: the name in size 48, centred at (320, 793), white, with a
// shadow. Named "titleLabel".
zivo::LabelTTF* AddTitle(zivo::Node* parent, const std::string& name);

}  // namespace CGStoryText
