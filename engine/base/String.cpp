/*
 * Builds autoreleased strings and reparses their text at each numeric or boolean query, so a
 * caller keeping one must retain it.
 */
#include "engine/base/String.h"

#include <cstdlib>

namespace zivo {

String* String::create(const std::string& text) {
  auto* s = new String(text);
  s->autorelease();
  return s;
}

int String::intValue() const { return static_cast<int>(std::strtol(m_text.c_str(), nullptr, 10)); }

float String::floatValue() const { return std::strtof(m_text.c_str(), nullptr); }

double String::doubleValue() const { return std::strtod(m_text.c_str(), nullptr); }

// Case and spaces count: "False" and "0.0" are true.
bool String::boolValue() const { return !(m_text.empty() || m_text == "0" || m_text == "false"); }

}  // namespace zivo
