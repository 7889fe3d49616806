/*
 * Converts attribute strings to numbers, geometry, colours and enum values. The numeric forms rest
 * on one strict number parser, and lists are split at commas and must have the exact count. Each
 * public parser returns false for text it does not accept and writes its output only on success,
 * so callers can keep defaults in it.
 */
#include "engine/layout/LayoutText.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace zivo {

namespace {
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, ',')) parts.push_back(part);
  // getline yields no last part after a closing comma. Adding it makes "1,2," three parts, so it
  // fails as a pair instead of passing as "1,2".
  if (!text.empty() && text.back() == ',') parts.push_back("");
  return parts;
}

// `out` needs room for `count` values and may be partly filled on failure, so callers pass a local
// array.
bool numbers(const std::string& text, size_t count, float* out) {
  std::vector<std::string> parts = split(text);
  if (parts.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!LayoutText::number(parts[i], out[i])) return false;
  }
  return true;
}
}  // namespace

bool LayoutText::number(const std::string& text, float& out) {
  const char* start = text.c_str();
  while (*start == ' ') ++start;
  char* end = nullptr;
  double value = std::strtod(start, &end);
  if (end == start) return false;
  while (*end == ' ') ++end;
  // Just spaces may follow the number, so "12px" fails at the "p". strtod also accepts "inf" and
  // "nan", which the finite test refuses.
  if (*end != '\0' || !std::isfinite(value) || std::fabs(value) > kMaxMagnitude) return false;
  out = static_cast<float>(value);
  return true;
}

bool LayoutText::integer(const std::string& text, int& out) {
  float value = 0;
  // "3.0" passes as 3 and "3.5" fails. The cast below relies on `kMaxMagnitude` lying within the
  // range of int.
  if (!number(text, value) || value != std::floor(value)) return false;
  out = static_cast<int>(value);
  return true;
}

bool LayoutText::pair(const std::string& text, Vec2& out) {
  float values[2];
  if (!numbers(text, 2, values)) return false;
  out = Vec2(values[0], values[1]);
  return true;
}

bool LayoutText::scale(const std::string& text, Vec2& out) {
  float single = 0;
  // "2" gives 2 for both axes. In "2,3" the comma stops the number parser, so the text goes on to
  // `pair`.
  if (number(text, single)) {
    out = Vec2(single, single);
    return true;
  }
  return pair(text, out);
}

bool LayoutText::color(const std::string& text, Color3B& out) {
  float values[3];
  if (!numbers(text, 3, values)) return false;
  // Checked before the casts, which would otherwise cut 1.5 to 1.
  for (float v : values) {
    if (v < 0 || v > 255 || v != std::floor(v)) return false;
  }
  out = Color3B(static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1]),
                static_cast<uint8_t>(values[2]));
  return true;
}

// Case matters: "True" is refused.
bool LayoutText::flag(const std::string& text, bool& out) {
  if (text == "true" || text == "1") {
    out = true;
  } else if (text == "false" || text == "0") {
    out = false;
  } else {
    return false;
  }
  return true;
}

bool LayoutText::rect(const std::string& text, Rect& out) {
  float values[4];
  if (!numbers(text, 4, values)) return false;
  out = Rect(values[0], values[1], values[2], values[3]);
  return true;
}

bool LayoutText::easing(const std::string& text, EasingType& out) {
  static const struct {
    const char* name;
    EasingType type;
  } kNames[] = {
      {"linear", E_EASE_LINEAR},
      {"instant", E_EASE_INSTANT},
      {"in", E_EASE_IN},
      {"out", E_EASE_OUT},
      {"inout", E_EASE_IN_OUT},
      {"sine-in", E_EASE_SINE_IN},
      {"sine-out", E_EASE_SINE_OUT},
      {"sine-inout", E_EASE_SINE_IN_OUT},
      {"expo-in", E_EASE_EXPONENTIAL_IN},
      {"expo-out", E_EASE_EXPONENTIAL_OUT},
      {"expo-inout", E_EASE_EXPONENTIAL_IN_OUT},
      {"back-in", E_EASE_BACK_IN},
      {"back-out", E_EASE_BACK_OUT},
      {"back-inout", E_EASE_BACK_IN_OUT},
      {"elastic-in", E_EASE_ELASTIC_IN},
      {"elastic-out", E_EASE_ELASTIC_OUT},
      {"elastic-inout", E_EASE_ELASTIC_IN_OUT},
      {"bounce-in", E_EASE_BOUNCE_IN},
      {"bounce-out", E_EASE_BOUNCE_OUT},
      {"bounce-inout", E_EASE_BOUNCE_IN_OUT},
  };
  // An exact match is needed, so "in" cannot be taken for "inout".
  for (const auto& entry : kNames) {
    if (text == entry.name) {
      out = entry.type;
      return true;
    }
  }
  return false;
}

bool LayoutText::alignment(const std::string& text, TextHAlignment& out) {
  if (text == "left") {
    out = E_ALIGN_LEFT;
  } else if (text == "center") {
    out = E_ALIGN_CENTER;
  } else if (text == "right") {
    out = E_ALIGN_RIGHT;
  } else {
    return false;
  }
  return true;
}

bool LayoutText::blend(const std::string& text, BlendFunc& out) {
  if (text == "normal") {
    out = BlendFunc::alphaPremultiplied();
    return true;
  }
  if (text == "additive") {
    out = BlendFunc::additive();
    return true;
  }
  Vec2 factors;
  // Text that is neither name must be two whole factors. The range tests come before the casts, as
  // converting a negative float to unsigned is undefined.
  if (!pair(text, factors) || factors.x < 0 || factors.y < 0 || factors.x != std::floor(factors.x) ||
      factors.y != std::floor(factors.y) || factors.x > 0xFFFF || factors.y > 0xFFFF) {
    return false;
  }
  out = BlendFunc{static_cast<unsigned>(factors.x), static_cast<unsigned>(factors.y)};
  return true;
}

}  // namespace zivo
