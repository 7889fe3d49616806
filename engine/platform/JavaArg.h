#pragma once

#include <string>

namespace zivo {

// One argument of a call to a static Java method: an int, a float, a boolean or a text (UTF-8 here, a Java
// string on the other side).
struct JavaArg {
  enum Kind { E_INT, E_FLOAT, E_BOOLEAN, E_STRING };

  static JavaArg Int(int value) { return JavaArg(E_INT, value, 0, false, {}); }
  static JavaArg Float(float value) { return JavaArg(E_FLOAT, 0, value, false, {}); }
  static JavaArg Boolean(bool value) { return JavaArg(E_BOOLEAN, 0, 0, value, {}); }
  static JavaArg String(std::string value) { return JavaArg(E_STRING, 0, 0, false, std::move(value)); }

  // The value as text: "7", "1.5", "true", or the text itself.
  std::string describe() const;

  Kind m_kind;
  int m_int;
  float m_float;
  bool m_boolean;
  std::string m_string;

 private:
  JavaArg(Kind kind, int i, float f, bool b, std::string s)
      : m_kind(kind), m_int(i), m_float(f), m_boolean(b), m_string(std::move(s)) {}
};

}  // namespace zivo
