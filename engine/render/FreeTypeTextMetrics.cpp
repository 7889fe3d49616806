#include "engine/render/FreeTypeTextMetrics.h"

#include "engine/render/FontFace.h"
#include "engine/scene/Utf8.h"

namespace zivo {

FreeTypeTextMetrics::FreeTypeTextMetrics(std::shared_ptr<FontFace> face) : m_face(std::move(face)) {}

float FreeTypeTextMetrics::advance(const std::string& character, float fontSize) const {
  return m_face->advance(Utf8::codePoint(character), fontSize);
}

float FreeTypeTextMetrics::lineHeight(float fontSize) const { return m_face->lineHeight(fontSize); }

}  // namespace zivo
