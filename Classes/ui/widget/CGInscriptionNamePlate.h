#pragma once

#include <string>

namespace zivo {
class Node;
}

// The inscription's name and its name plate, for the card detail and bless screens. They need the text table and
// the engine, so they live beside the widgets rather than with the inscription definitions.
class CGInscriptionNamePlate {
 public:
  static constexpr const char* kPlateImage = "UI/CardDetail/jinengditu.png";
  static constexpr const char* kFontName = "Thonburi";
  static constexpr float kFontSize = 28;

  // For id 0 (an inscription yet to be chosen at random) the text of "INSCRIPTION_RANDOM_NAME"; else the name of
  // skill `id`; empty (logged) when there is no such skill.
  static std::string GetInscriptionName(int id);
  // A new autoreleased node with the plate picture centred on its origin (the node takes the picture's size) and
  // above it the skill name ("??" without a skill definition), coloured by the inscription's rare.
  static zivo::Node* GetSkillNameSprite(int id);
};
