/*
 * Renders a tagged argument as text by reading only the field its kind selects.
 */
#include "engine/platform/JavaArg.h"

#include <cstdio>

namespace zivo {

std::string JavaArg::describe() const {
  switch (m_kind) {
    case E_INT:
      return std::to_string(m_int);
    case E_FLOAT: {
      char text[32];
      // "%g" keeps six significant digits, so 1234567 becomes "1.23457e+06".
      std::snprintf(text, sizeof text, "%g", static_cast<double>(m_float));
      return text;
    }
    case E_BOOLEAN:
      return m_boolean ? "true" : "false";
    case E_STRING:
      return m_string;
  }
  return {};
}

}  // namespace zivo
