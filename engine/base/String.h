#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Ref.h"

namespace zivo {

// A reference-counted text.
class String : public Ref {
 public:
  static String* create(const std::string& text);

  const std::string& getString() const { return m_text; }
  const char* getCString() const { return m_text.c_str(); }
  size_t length() const { return m_text.size(); }
  // Leading number of the text (0 when there is none), as the C library reads it.
  int intValue() const;
  float floatValue() const;
  double doubleValue() const;
  // "0", "false" and the empty text are false.
  bool boolValue() const;

 private:
  explicit String(std::string text) : m_text(std::move(text)) {}
  std::string m_text;
};

}  // namespace zivo
